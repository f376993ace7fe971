#pragma once

#include "Base/Subscriptions.h"
#include "Engine/Scene/Behaviour.h"
#include "Game/Pets/Eggs/EggReward.h"
#include "Game/Pets/PetEvents.h"

namespace Game {

class MetaRewardsContainer;
class Popup;

// Turns what the player is granted into the popups that show it. New pets wait in a list until no popup is open.
class PetsPopupSystem : public Engine::Behaviour {
public:
    using Rewards = std::vector<EggReward>;
    using Snapshots = std::vector<PetData::Snapshot>;

    // Chests count from 1; 0 is none.
    void PlayEggsRewards(Rewards rewards, Snapshots snapshots, int eggChestIndex = 0);
    // Whatever the switches say, and without a level-up button.
    static void OnFTUEDailyDealPurchased(Rewards rewards, Snapshots snapshots);

    bool HasPetUnlocksInWaitingList() const { return !m_UnlockedPetDatasWaitingList.empty(); }
    PetDatas GetPetUnlocksInWaitingListCopy() const { return m_UnlockedPetDatasWaitingList; }
    void PlayUnlockPetFlowFromWaitingList();
    void CancelPlayUnlockPetFlow();
    static void PlayUnlockPetFlow(PetDatas pets);

    // Around the grant of a pack: its new pets hatch first, and then its eggs are shown from the old gauges.
    void BeginPetPackReveal(const MetaRewardsContainer& pack);
    void EndPetPackReveal();
    // Just before an event's offer unlocks the pet or gives it eggs, in the same frame.
    void OnAboutToPurchaseTLEPet(int petID, int eggQuantity);

private:
    void OnEnable() override;
    void OnDisable() override;

    void SetShouldPlayPetUnlockVisuals(const PetEvents::SetVisualsShouldPlayPetUnlock& message);
    void SetShouldPlayEggsRewards(const PetEvents::SetVisualsShouldPlayEggsRewards& message);
    void SetBothSwitches(bool isOn);
    void OnPetFrameClicked(PetData& pet);
    void OnPetUnlocked(PetData& pet);
    void OnPopupClosing(Popup& popup);
    void PlayPackEggs();
    Engine::Routine PlayPackEggsNextFrame();
    Engine::Routine AutoPlayUnlocks();
    Engine::Routine RevealOffer(Base::Ref<PetData> pet, int eggQuantity);

    bool m_ShouldPlayPetUnlockVisuals = true;
    bool m_ShouldPlayEggsRewards = true;
    PetDatas m_UnlockedPetDatasWaitingList;
    EggsRewardsWithSnapshots packEggs;
    PetDatas packUnlocks;
    Engine::RoutineHandle autoPlay;
    Base::Subscriptions subscriptions;

    DESCRIBE(PetsPopupSystem, Engine::Behaviour, HasPetUnlocksInWaitingList)
};

}  // namespace Game
