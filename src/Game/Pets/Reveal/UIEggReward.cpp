/*
 * Shows an earned egg with effects that grow with its pet's rarity. Init stores the reward, and
 * Show reveals it and announces it to listeners. While enabled, it follows a phase shared through
 * GameManager, which slides the glow.
 */
#include "Game/Pets/Reveal/UIEggReward.h"

#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Core/GameManager.h"

namespace Game {

REGISTER(UIEggReward)

void UIEggReward::OnEnable() {
    GameManager::onUIGlowPositionUpdated.Add(this, &UIEggReward::OnUIGlowPositionUpdated);
}

void UIEggReward::OnDisable() {
    GameManager::onUIGlowPositionUpdated.RemoveAll(this);
}

void UIEggReward::OnUIGlowPositionUpdated(float phase) {
    // The glow keeps a height of one parent and moves down as the phase grows: at 0.25 it spans
    // 0.75 to 1.75.
    if (isVisible)
        glowRect->SetAnchors({0, 1 - phase}, {1, 2 - phase});
}

void UIEggReward::Init(const EggReward& eggReward) {
    reward = eggReward;
    eggImage->SetSprite(eggReward.petData->EggIcon());
    eggCount->SetText(fmt::format("x{}", eggReward.eggCount));
}

void UIEggReward::Show() {
    isVisible = true;
    canvasGroup->alpha = 1;
    // Without an Init there is no reward, and the egg shows as a common one.
    SetVFXVisibility(reward ? reward->petData->GetRarity() : PetRarity::Common);
    burstVFX->Play();
    onEggRewardShow.Raise(reward, burstAnchor->Position());
}

void UIEggReward::Hide() {
    isVisible = false;
    canvasGroup->alpha = 0;
    SetVFXVisibility(PetRarity::Common);
    burstVFX->StopAndClear();
}

void UIEggReward::SetVFXVisibility(PetRarity rarity) {
    // The comparisons rely on the enum rising from common to legendary.
    glowRect->Owner().SetActive(rarity >= PetRarity::Rare);
    godraysGroup->SetActive(rarity >= PetRarity::Legendary);
    if (rarity >= PetRarity::Epic)
        sparklesVFX->Play();
    else
        sparklesVFX->StopAndClear();
}

}  // namespace Game
