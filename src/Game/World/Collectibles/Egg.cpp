/*
 * Lays a pet's egg on a cell, dresses it for that pet, and pays out when it is collected. The same
 * egg is laid again and again, so InitEgg and Show clear what the last use left behind.
 * CollectibleItem's CoCollect drives the collection through Collect, HandleCollectAnimation and
 * EndCollect, and m_UnlockPet decides in the first and last of them between an egg and an unlock.
 */
#include "Game/World/Collectibles/Egg.h"

#include "Base/Log.h"
#include "Base/Random.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Core/GameManager.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Effects/World/VFX_LegendaryPet.h"
#include "Game/Pets/PetData.h"
#include "Game/Pets/PetEvents.h"
#include "Game/Pets/PetGameData.h"
#include "Game/Pets/Reveal/PetsPopupSystem.h"
#include "Game/Pets/Reveal/RevealSteps.h"
#include "Hollowpine/Extensions/BehaviourExtensions.h"

namespace Game {

namespace {

constexpr float kSecondsBeforeShine = 0.5f;
constexpr float kCollectClipSeconds = 2.133f;

}  // namespace

REGISTER(Egg)

void Egg::InitEgg(Base::Ref<PetData> pet, int x, int y) {
    m_UnlockPet = false;
    if (!pet)
        return Hide();
    spot = {x, y};
    Owner().SetLocalPosition({x, Owner().LocalPosition().y, y});
    view->SetLocalEulerAngles({0, 90 * Base::Random::Range(0, 4), 0});
    Show();
    // Must follow Show, which stops any running shine and would cancel this one.
    Shine();
    SetPetData(std::move(pet));
    viewAnimator->speed = 1;
}

void Egg::SetPetData(Base::Ref<PetData> pet) {
    petData = std::move(pet);
    if (!petData)
        return;
    Reveal::DressEgg(*petData, *eggMeshRenderer, *eggOutlineRenderer);
    ShowLegendaryVFX();
}

void Egg::ShowLegendaryVFX() {
    // The last pet's effect may still be running, so all are stopped before one is chosen.
    for (const auto& effect : legendaryVFX)
        effect->Stop(true);
    if (petData->GetRarity() == PetRarity::Legendary)
        legendaryVFX.at(FamilyIndex(petData->GetPetGameData().category))->Play();
}

void Egg::Show() {
    CollectibleItem::Show();
    Hollowpine::DestroyCoroutine(this, spawnShine);
    Hollowpine::DestroyCoroutine(this, collecting);
    surpriseVFX->Play();
}

void Egg::Shine() {
    Hollowpine::StopAndStartCoroutine(this, spawnShine, CoShine());
}

Engine::Routine Egg::CoShine() {
    co_await Seconds(kSecondsBeforeShine);
    shineVFX->Play();
    onEggShine.Raise();
}

void Egg::Collect() {
    if (m_UnlockPet) {
        // Unlock runs between the two messages with the visuals' own unlock play turned off;
        // EndCollect starts the unlock flow instead.
        QZR::MessageBus::Send(PetEvents::SetVisualsShouldPlayPetUnlock(false));
        petData->Unlock();
        QZR::MessageBus::Send(PetEvents::SetVisualsShouldPlayPetUnlock(true));
    } else if (petData->IsUnlocked()) {
        if (GameManager::Instance()->piggyBankEnabled)
            PlayerData::Instance()->IncreasePiggyBankEggsCollected();
        petData->AddEggs(1, "world_egg");
    } else {
        Base::Log::Error("Can't collect an egg for a locked Pet (ID: {}).", petData->ID());
    }
}

Engine::Routine Egg::HandleCollectAnimation() {
    co_await CollectibleItem::HandleCollectAnimation();
    surpriseVFX->StopAndClear();
    viewAnimator->speed = speedFactor;
    viewAnimator->SetTrigger("collect");
    // The wait follows the animator's speed: at a factor of 2 the clip takes 2.133 / 2, about 1.07
    // seconds. The factor divides, so it must stay above zero.
    co_await Seconds(kCollectClipSeconds / speedFactor);
}

// Those who hear of the collection may lay this egg anew, so what it held is read first.
void Egg::EndCollect() {
    const PetDatas hatching = m_UnlockPet ? PetDatas{petData} : PetDatas{};
    CollectibleItem::EndCollect();
    // For an ordinary egg the list is empty.
    PetsPopupSystem::PlayUnlockPetFlow(hatching);
}

}  // namespace Game
