#pragma once

#include "Base/Subscriptions.h"
#include "Game/Pets/Eggs/EggReward.h"
#include "Game/Popups/Popup.h"

namespace Game {

class Chest;
class ChestOpeningRewardCounter;
class PetRewardCard;
class PetView;
class RewardSummary;

// A chest lands and gives its eggs pet by pet; then the pets that it unlocked hatch, and all is summed up. The rewards
// are granted already. It cannot be closed before the summary.
class Popup_EggChestOpening : public Popup {
public:
    enum class RewardStatus {
        ChestAppear,
        ChestIdle,
        ChestRewardSpit,
        Burst,
        BurstOverIdle,
        Hide,
        FadeOutSummary,
        TransistionToUnlockFlow,
        TriggerUnlockFlow,
        Summary,
        Ended
    };

    static inline Base::Event<PetRarity> onRarityDisplay;
    static inline Base::Event<> onEggGaugeFilled;
    static inline Base::Event<> onCancelBurst;
    // From where on the canvas, how many eggs, to what, and their picture.
    static inline Base::Event<Base::Vec3, int, Engine::Ref<Engine::SceneObject>, Engine::Ref<Engine::Sprite>>
        onChestEggBurst;
    // Any screen that has shown a reward may raise it, for the new pets that wait.
    static inline Base::Event<> onTriggerPetUnlockFlow;
    // The developer's skip-all: the new pets that wait are dropped.
    static inline Base::Event<> onTriggerCancelPetUnlockFlow;

    // Chests count from 1.
    void PlayEggsRewards(std::vector<EggReward> rewards, std::vector<PetData::Snapshot> snapshots, int eggRewardIndex);
    void Continue();
    void TryClose() { CloseButtonClicked(); }
    // A developer's control, behind a button that is hidden at creation and that nothing shows: straight to the
    // summary, with no pet hatching.
    void SkippAll();
    int GetNbEggRewards() const { return static_cast<int>(eggRewards.size()); }
    int GetNbPetUnlocks() const { return static_cast<int>(petUnlocks.size()); }
    int GetTotalRewards() const { return GetNbEggRewards() + GetNbPetUnlocks(); }

    PopupTypeEnum GetPopupTypeEnum() const override { return PopupTypeEnum::Popup_EggChestOpening; }
    void FirstInit() override;
    void ShowPopup(bool forceAnimation) override;
    void EndShowPopup() override;
    void HidePopup() override;
    bool CanClosePopupFromCloseButton() const override;

private:
    void Update() override;

    // For the clips.
    void TriggerBurst();
    void TriggerStars();
    void ActivePet();
    void DeactivePet();
    void ActivateGiftBox();
    void DeactivateGiftBox();

    void ResetPopUpToFirstState();
    void OnPopUpHasFinishedOpening();
    void StartChest();
    void TriggerSummary();
    void OnPetSwitch();
    void OnSwitchStatusChanged(bool isSwitching);
    bool HasMoreSnapshots() const { return currentSnapshotID + 1 < std::ssize(petSnapshots); }
    void UpdateCounter(int nextReward);
    void ShowContinue(bool visible);
    void SetLegendaryVFXVisibility(bool visible);
    void ChangeEggMat(const PetData& pet);

    // Popup_EggChestOpening.States.cpp
    void SetRewardStatus(RewardStatus status);
    void SetRewardStatusAfter(float seconds, RewardStatus status);
    Engine::Routine CoSetRewardStatus(float seconds, RewardStatus status);
    Engine::Routine PlayClipAfter(float seconds, std::string clip);
    // Gives its length.
    float PlayClip(std::string_view clip);
    RewardStatus StatusAfterHide() const;
    void EnterChestAppear();
    void EnterChestIdle();
    void EnterChestRewardSpit();
    void EnterBurst();
    void EnterBurstOverIdle();
    void EnterHide();
    void FadeWhite(const Base::Curve& curve, RewardStatus next);
    void EnterTriggerUnlockFlow();
    void EnterSummary();

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<PetView> petView;
    Engine::Ref<Engine::SceneObject> petAnchor;
    float petAnchorYOffset = 180;  // from the anchor up to where the eggs burst out, in canvas units
    Engine::Ref<Engine::SceneObject> eggBurstTarget;
    Engine::Ref<Chest> chest;
    Engine::Ref<Engine::MeshRenderer> eggMeshRenderer;
    Engine::Ref<Engine::MeshRenderer> eggOutlineRenderer;
    Engine::Ref<ChestOpeningRewardCounter> rewardCounter;
    Engine::Ref<PetRewardCard> card;
    Engine::Ref<RewardSummary> summary;
    Engine::Ref<Engine::SceneObject> buttonContinue;
    Engine::Ref<Engine::SceneObject> tapToContinue;
    Engine::Ref<Engine::SceneObject> CheatSkippAllButton;

    Engine::Ref<Engine::CanvasGroup> godRaysCanvasGroup;
    std::vector<Engine::Ref<Engine::Image>> godrayRarity;
    std::vector<Base::Color> colorRarity;
    Base::Curve godraysFadeIn;
    Base::Curve godraysFadeOut;
    Engine::Ref<Engine::CanvasGroup> whiteFadeCanvasGroup;
    Base::Curve whiteFadeIn;
    Base::Curve whiteFadeOut;
    float timingOffset = 0;

    Engine::Ref<Engine::CanvasGroup> panelEdgeGlowCanvasGroup;
    Engine::Ref<Engine::Image> edgeGlow;
    Engine::Ref<Engine::ParticleSystem> edgeGlowVFX;
    Base::Curve legendaryOverlayFadeInCurve;
    Base::Curve legendaryOverlayFadeOutCurve;
    float edgeGlowWaveAmplitude = 0.2f;
    float edgeGlowWaveSpeed = 8;
    Engine::Ref<Engine::ParticleSystem> legendaryStarsVFX;
    Engine::Ref<Engine::ParticleSystem> burstFVXEggBurst;

    RewardStatus rewardStatus = RewardStatus::ChestAppear;
    std::vector<EggReward> eggRewards;
    std::vector<PetData::Snapshot> petSnapshots;
    PetDatas petUnlocks;
    int currentSnapshotID = -1;
    Base::Ref<PetData> currentPetData;
    bool rewardDisplay = false;
    bool animatePopUp = false;  // the chest starts when the popup has opened
    Base::Subscriptions subscriptions;
    Engine::RoutineHandle nextState;
    Engine::RoutineHandle delayedClip;
    Engine::RoutineHandle whiteFade;
    Engine::RoutineHandle edgeFade;
    Engine::RoutineHandle godRaysFade;

    DESCRIBE(Popup_EggChestOpening, Popup, animator, petView, petAnchor, petAnchorYOffset, eggBurstTarget, chest,
             eggMeshRenderer, eggOutlineRenderer, rewardCounter, card, summary, buttonContinue, tapToContinue,
             CheatSkippAllButton, godRaysCanvasGroup, godrayRarity, colorRarity, godraysFadeIn, godraysFadeOut,
             whiteFadeCanvasGroup, whiteFadeIn, whiteFadeOut, timingOffset, panelEdgeGlowCanvasGroup, edgeGlow,
             edgeGlowVFX, legendaryOverlayFadeInCurve, legendaryOverlayFadeOutCurve, edgeGlowWaveAmplitude,
             edgeGlowWaveSpeed, legendaryStarsVFX, burstFVXEggBurst, rewardStatus, Continue, TryClose, SkippAll,
             TriggerBurst, TriggerStars, ActivePet, DeactivePet, ActivateGiftBox, DeactivateGiftBox)
};

}  // namespace Game
