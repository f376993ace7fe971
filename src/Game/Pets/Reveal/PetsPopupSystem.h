#pragma once

#include "Base/Subscriptions.h"
#include "Engine/Scene/Behaviour.h"
#include "Game/Pets/PetEvents.h"
#include "Game/Pets/PetTypes.h"

namespace Game {

// Turns what the player is granted into the popups that show it. New pets wait in a list until no popup is open.
class PetsPopupSystem : public Engine::Behaviour {
public:
    bool HasPetUnlocksInWaitingList() const { return !m_UnlockedPetDatasWaitingList.empty(); }
    PetDatas GetPetUnlocksInWaitingListCopy() const { return m_UnlockedPetDatasWaitingList; }
    void PlayUnlockPetFlowFromWaitingList();
    void CancelPlayUnlockPetFlow();
    static void PlayUnlockPetFlow(PetDatas pets);

private:
    void OnEnable() override;
    void OnDisable() override;

    void SetShouldPlayPetUnlockVisuals(const PetEvents::SetVisualsShouldPlayPetUnlock& message);
    void OnPetUnlocked(PetData& pet);
    Engine::Routine AutoPlayUnlocks();

    bool m_ShouldPlayPetUnlockVisuals = true;
    PetDatas m_UnlockedPetDatasWaitingList;
    Engine::RoutineHandle autoPlay;
    Base::Subscriptions subscriptions;

    DESCRIBE(PetsPopupSystem, Engine::Behaviour, HasPetUnlocksInWaitingList)
};

}  // namespace Game
