#pragma once

#include "Base/Subscriptions.h"
#include "Game/Pets/Eggs/EggReward.h"
#include "Game/Popups/Popup.h"

namespace Game {

class PetRewardCard;
class APetStatViewController;
class PetView;
class RarityBackdrop;
class RewardSummary;

// One pet, full screen. It plays egg rewards that come without a chest, pet by pet, and then sums them up; or it
// browses the pets, with their deck buttons.
class Popup_Pet : public Popup {
public:
    enum class RewardStatus { Showing, EggGaugeFill, Waiting, Hiding, Summary, Ended };

    static inline Base::Event<PetRarity> onRarityDisplay;
    static inline Base::Event<> onEggGaugeFilled;
    static inline Base::Event<> onPetLevelUpgraded;
    static inline Base::Event<PetData&> onPetSwitch;  // the player has yet to choose whose place it takes

    // Each snapshot is the pet of the reward at the same place, as it was before.
    void PlayEggsRewards(std::vector<EggReward> rewards, std::vector<PetData::Snapshot> snapshots);
    void Continue();
    void LevelUp();
    void TryClose() { CloseButtonClicked(); }

    // Popup_Pet.Inventory.cpp
    void DisplayInventoryPet(Base::Ref<PetData> pet);
    void GoToPreviousPet();
    void GoToNextPet();
    void GoToPreviousInventoryPet();
    void GoToNextInventoryPet();
    void OnObtainButtonClicked();
    void OnAssignButtonClicked();
    void OnUnassignButtonClicked();
    void OnSwitchButtonClicked();
    void ScrollRectPetRotationChanged();

    PopupTypeEnum GetPopupTypeEnum() const override { return PopupTypeEnum::Popup_Pet; }
    void ShowPopup(bool forceAnimation) override;
    bool RenderAhead() override { return RenderTemplateImagesAhead(); }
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
    void RefreshPet();
    void UpdateBaseInfos();
    void SetInventoryControlsVisible(bool visible);
    void RefreshDeckButtonsVisibility();
    void OnPetChanged(const PetData& pet);

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<PetView> petView;
    Engine::Ref<Engine::SceneObject> petAnchor;  // what the view hangs from, tilted to suit the screen's shape
    // Degrees about X by the screen's width over its height.
    Base::Curve petAnchorXRotationByScreenRatio = Base::Curve::Linear(0, 0, 1, 1);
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
    Engine::Ref<Engine::SceneObject> inventoryControls;
    std::vector<Engine::Ref<Engine::SceneObject>> deckButtons;  // by Popup_PetDetails::DeckButtonsStatus
    Engine::Ref<Engine::ScrollView> petRotationScrollRect;
    float petRotationDragFactor = 1;

    Base::Ref<PetData> petData;  // none while no pet is on display
    std::vector<EggReward> eggRewards;
    std::vector<PetData::Snapshot> petSnapshots;
    int currentSnapshotID = -1;
    RewardStatus rewardStatus = RewardStatus::Showing;
    bool rewardDisplay = false;
    Engine::RoutineHandle nextState;
    Base::Subscriptions subscriptions;

    DESCRIBE(Popup_Pet, Popup, animator, petView, petAnchor, petAnchorXRotationByScreenRatio, backdrop, card, summary,
             petNumber, petDescription, _petStats, ribbonNew, levelUpButton, buttonContinue, tapToContinue, ambientDots,
             burstFVXPetName, rewardStatus, Continue, LevelUp, TryClose, inventoryControls, deckButtons,
             petRotationScrollRect, petRotationDragFactor, GoToPreviousPet, GoToNextPet, GoToPreviousInventoryPet,
             GoToNextInventoryPet, OnObtainButtonClicked, OnAssignButtonClicked, OnUnassignButtonClicked,
             OnSwitchButtonClicked, ScrollRectPetRotationChanged)
};

}  // namespace Game
