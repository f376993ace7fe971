/*
 * Drives how the chest looks: which model is shown, which animator state plays and which particles
 * go with that state.
 */
#include "Game/Pets/Reveal/Chest.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Scene/SceneObject.h"

namespace Game {

REGISTER(Chest)

void Chest::SetVisibility(bool visible) {
    view->SetActive(visible);
}

void Chest::DisplayChest(ChestType chestType) {
    // The meshes must stand in the order of ChestType, since the enum's value picks the one left
    // on.
    for (size_t index = 0; index < chestMeshes.size(); ++index)
        chestMeshes[index]->SetActive(index == static_cast<size_t>(chestType));
}

Chest::ChestType Chest::TypeOfChest(int chest) {
    // A plain cast would not do: chest 3 is Golden, whose value is 1. Other numbers fall back to
    // Normal.
    switch (chest) {
    case 2: return ChestType::Purple;
    case 3: return ChestType::Golden;
    default: return ChestType::Normal;
    }
}

void Chest::PlayAnim(ChestAnim chestAnim) {
    // The enumerator's name is the state's name, so the two must be renamed together.
    animator->Play(Base::EnumName(chestAnim));
    switch (chestAnim) {
    case ChestAnim::Landing:
    case ChestAnim::Idle:
    case ChestAnim::Opening: return StopAllVFX();
    case ChestAnim::Open: return PlayRewardBurst();
    case ChestAnim::Idle_Opened: return dotsVFX->Play();
    case ChestAnim::Close: return dotsVFX->Stop();
    }
}

void Chest::StopAllVFX() {
    StopClearDotsVFX();
    rewardBurstVFX->StopAndClear();
}

void Chest::PlayCloseBurst() {
    closeBurstVFX->Play();
}

void Chest::PlayRewardBurst() {
    dotsVFX->Play();
    rewardBurstVFX->Play();
}

void Chest::StopClearDotsVFX() {
    dotsVFX->StopAndClear();
}

}  // namespace Game
