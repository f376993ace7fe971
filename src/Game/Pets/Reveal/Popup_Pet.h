#pragma once

#include "Game/Pets/Eggs/EggReward.h"
#include "Game/Popups/Popup.h"

namespace Game {

class PetRewardCard;
class APetStatViewController;
class PetView;
class RarityBackdrop;
class RewardSummary;

// Plays egg rewards that come without a chest, pet by pet and full screen, and then sums them up.
class Popup_Pet : public Popup {
public:
    enum class RewardStatus { Showing, EggGaugeFill, Waiting, Hiding, Summary, Ended };

    static inline Base::Event<PetRarity> onRarityDisplay;
    static inline Base::Event<> onEggGaugeFilled;
    static inline Base::Event<> onPetLevelUpgraded;

    // Each snapshot is the pet of the reward at the same place, as it was before.
    void PlayEggsRewards(std::vector<EggReward> rewards, std::vector<PetData::Snapshot> snapshots);
    void Continue();
    void LevelUp();
    void TryClose() { CloseButtonClicked(); }

    PopupTypeEnum GetPopupTypeEnum() const override { return PopupTypeEnum::Popup_Pet; }
    void ShowPopup(bool forceAnimation) override;
    void HidePopup() override;

    bool ftueHideEmphasis = false;  // keeps the level-up button away

private:
    void SetRewardStatus(RewardStatus status);
    void SetRewardStatusAfter(float seconds, RewardStatus status);
    Engine::Routine CoSetRewardStatus(float seconds, RewardStatus status);
    RewardStatus StatusAfterShowing() const;
    RewardStatus StatusAfterHiding() const;
    void DisplayPetSnapshot(int index);
    void EnterEggGaugeFill();
    void EnterWaiting();
    void EnterHiding();
    void ShowSummary(float normalizedTime);
    void RefreshLevelUpButton();
    void RefreshStats();

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<PetView> petView;
    Engine::Ref<RarityBackdrop> backdrop;
    Engine::Ref<PetRewardCard> card;
    Engine::Ref<RewardSummary> summary;
    Engine::Ref<Engine::Label> petNumber;
    Engine::Ref<Engine::Label> petDescription;
    std::vector<Engine::Ref<APetStatViewController>> _petStats;
    Engine::Ref<Engine::SceneObject> ribbonNew;
    Engine::Ref<Engine::SceneObject> levelUpButton;
    Engine::Ref<Engine::SceneObject> buttonContinue;
    Engine::Ref<Engine::SceneObject> tapToContinue;
    Engine::Ref<Engine::ParticleSystem> ambientDots;
    Engine::Ref<Engine::ParticleSystem> burstFVXPetName;

    Base::Ref<PetData> petData;  // none while no reward is on display
    std::vector<EggReward> eggRewards;
    std::vector<PetData::Snapshot> petSnapshots;
    int currentSnapshotID = -1;
    RewardStatus rewardStatus = RewardStatus::Showing;
    bool rewardDisplay = false;
    Engine::RoutineHandle nextState;

    DESCRIBE(Popup_Pet, Popup, animator, petView, backdrop, card, summary, petNumber, petDescription, _petStats,
             ribbonNew, levelUpButton, buttonContinue, tapToContinue, ambientDots, burstFVXPetName, rewardStatus,
             Continue, LevelUp, TryClose)
};

}  // namespace Game
