#include "Game/Pets/Reveal/PetsPopupSystem.h"

#include "Game/Core/GameManager.h"
#include "Game/Pets/PetData.h"
#include "Game/Pets/Reveal/Popup_PetUnlockFlow.h"
#include "Game/Popups/PopupManager.h"
#include "Hollowpine/Extensions/BehaviourExtensions.h"

namespace Game {

REGISTER(PetsPopupSystem)

void PetsPopupSystem::OnEnable() {
    subscriptions.Add(PetData::onPetUnlocked, this, &PetsPopupSystem::OnPetUnlocked);
    QZR::MessageBus::Subscribe<PetEvents::SetVisualsShouldPlayPetUnlock>(
        {this, &PetsPopupSystem::SetShouldPlayPetUnlockVisuals});
}

void PetsPopupSystem::OnDisable() {
    subscriptions.Clear();
    QZR::MessageBus::UnSubscribe(this);
}

void PetsPopupSystem::SetShouldPlayPetUnlockVisuals(const PetEvents::SetVisualsShouldPlayPetUnlock& message) {
    m_ShouldPlayPetUnlockVisuals = message.m_PlayVisuals;
}

void PetsPopupSystem::OnPetUnlocked(PetData& pet) {
    if (!m_ShouldPlayPetUnlockVisuals || GameManager::IsSimulation())
        return;
    m_UnlockedPetDatasWaitingList.emplace_back(pet);
    Hollowpine::StopAndStartCoroutine(this, autoPlay, AutoPlayUnlocks());
}

// The first wait gathers all the pets of one frame into one flow.
Engine::Routine PetsPopupSystem::AutoPlayUnlocks() {
    do
        co_await NextFrame();
    while (PopupManager::Instance()->AnyPopupVisible());
    PlayUnlockPetFlowFromWaitingList();
}

void PetsPopupSystem::PlayUnlockPetFlowFromWaitingList() {
    Hollowpine::DestroyCoroutine(this, autoPlay);
    PlayUnlockPetFlow(std::exchange(m_UnlockedPetDatasWaitingList, {}));
}

void PetsPopupSystem::CancelPlayUnlockPetFlow() {
    Hollowpine::DestroyCoroutine(this, autoPlay);
    m_UnlockedPetDatasWaitingList.clear();
}

void PetsPopupSystem::PlayUnlockPetFlow(PetDatas pets) {
    if (!pets.empty())
        PopupManager::Instance()->OpenPopup<Popup_PetUnlockFlow>().PlayUnlockFlow(std::move(pets), false);
}

}  // namespace Game
