/*
 * Declares the tutorial's dialog box and the small inline parts of its logic. Reports from play
 * arrive through public On... methods or private handlers, and many of them do no more than hand
 * one fixed step to Finish. The step itself is kept per object in ftueState, while what is on show
 * is kept in a static, so other code can ask about it without holding the box. Changes go out
 * through three static events. Text keys, scene references and layout numbers are listed in
 * DESCRIBE; the running state is not.
 */
#pragma once

#include "Base/BigInteger.h"
#include "Base/Color.h"
#include "Base/Curve.h"
#include "Base/Event.h"
#include "Engine/Scene/Behaviour.h"
#include "Game/Data/Player/FTUEState.h"
#include "QZR/Localization/LocalizationEvents.h"

namespace Game {

// These types appear below only as references, so a declaration is enough and their headers stay
// out of everything that includes this one.
class CollectibleItem;
class PlayerStat;
class WorldManager;

// The tutorial: it holds the step, moves it on as the player does things, and shows what to do next in a box at the
// bottom of the screen. The rest of the game follows it through FTUE's events. See docs/tutorial.md.
class UIDialogBox : public Engine::Behaviour {
public:
    // The static queries below sort these values into groups. PetArtLock counts as displaying,
    // blocking and guide speaking; PetArt as displaying and guide speaking; SimpleGauge and Simple
    // only as displaying. A new value counts as displaying by default, but must be added by hand
    // to the other two queries.
    enum class Display {
        None,
        PetArt,      // the guide speaks
        PetArtLock,  // the same, over a dark cover that takes all touches: a forced step
        SimpleGauge,
        Simple,
    };

    static constexpr const char* UPGRADE_RUNE_KEY = "UPGRADE_RUNE_KEY";

    // The events are static, so a listener can subscribe before a box exists and its subscription
    // is not tied to one box.
    static inline Base::Event<Display> onDialogBoxDisplayChanged;
    static inline Base::Event<> onFTUEGiftBoxButtonPressed;
    static inline Base::Event<FTUEState> onFTUEForcedStep;

    static Display CurrentDisplay() { return currentDisplay; }
    static bool IsDisplayingSomething() { return currentDisplay != Display::None; }
    static bool IsBlockingTouch() { return currentDisplay == Display::PetArtLock; }
    // Built on IsBlockingTouch so that the forced form is included: with PetArtLock the first test
    // fails and the second one holds.
    static bool IsGuideSpeaking() { return currentDisplay == Display::PetArt || IsBlockingTouch(); }
    static bool IsInRuneFTUE() { return isInRuneFTUE; }
    static bool IsInMetagoalFTUE();
    // Either half of the ending is enough. The rune half is a flag kept here, while the milestones
    // half is worked out by IsInMetagoalFTUE.
    static bool IsInFTUEEnd() { return isInRuneFTUE || IsInMetagoalFTUE(); }
    static bool IsFirstEggWorld();

    // ---- Steps ------------------------------------------------------------------------------------------------------
    // With `gameLoad` the step is only shown: nothing is announced or saved.
    void SetFTUEState(FTUEState newState, bool gameLoad);
    void GoToNextFTUEState();
    void GoToPreviousFTUEState();
    // Catches up with a player who is at a later tier than the step expects.
    void CheckTier();
    // Only passes the press on to listeners; the step is not moved here. That is left to
    // OnGiftBoxRewardCollected, which comes with the reward and not with the press.
    void FTUEGiftBoxButtonPressed() { onFTUEGiftBoxButtonPressed.Raise(); }

    // ---- Display ----------------------------------------------------------------------------------------------------
    void RefreshDisplay();
    void SetDisplay(Display display, const std::string& text);
    void Fill(float fill);
    void ToggleBackground(bool enable);
    void SetBlocksRaycasts(bool blocks);

    // ---- Ending: after the first time travel, a rune to upgrade and then the milestones to look at -----------------
    void StartUpgradeRuneFTUE();
    // Static, unlike StartUpgradeRuneFTUE, so this half of the ending can be started without a box
    // at hand. The same goes for reading and setting the rune's done mark below.
    static void StartMetagoalFTUE();
    static bool UpgradeRuneDone();
    static void SetUpgradeRuneDone(bool done);

    // ---- What other features report. Each counts only in the step that asks for it ---------------------------------
    void OnGiftBoxRewardCollected() { Finish(FTUEState::CollectGiftBox); }
    void OnDailyDealPurchased() { Finish(FTUEState::DailyDeal); }
    void OnAllTempBoostsEnabled() { Finish(FTUEState::ActivateTempBoost); }
    void OnAchievementRewardCollected() { Finish(FTUEState::ClaimAchievement); }

    void Check() const override;

private:
    // Static state outlives the object: a box created later finds the last value here, not None,
    // unless something has reset it. It is also shared, so two boxes alive together would
    // overwrite each other's value.
    static inline Display currentDisplay = Display::None;
    static inline bool isInRuneFTUE = false;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Start() override;
    void Update() override;

    void OnGameLoaded();
    void RepairUnfinishedTutorial();
    void OnPlayerDataDeleted();
    void OnUpdateFTUEState(int state);
    void OnBlocksDestroyedChanged();
    void OnTierCountChanged();
    void OnPlayerStatUpgraded(const PlayerStat& stat, int levelCount, bool isAuto, const std::string& source);
    void OnCollectibleStartCollect(CollectibleItem& item);
    // Same pattern as the public reports above, but private, as these are handlers of the box
    // itself and not calls for other features to make.
    void OnPetAddedToDeck() { Finish(FTUEState::AssignCompanion); }
    void OnPetLevelUpgraded() { Finish(FTUEState::LevelUpPet); }
    // Goes straight to Complete instead of through Finish, so this line asks for no particular
    // step: a time travel ends the step sequence from wherever it stands. Passing false makes it a
    // real change, not the mere showing used on load.
    void OnTimeTravel() { SetFTUEState(FTUEState::Complete, false); }
    void OnTimeTravelStarted();
    void OnPageShown(int pageIndex);
    void OnWorldCreated(WorldManager& world);
    void OnLocalizationChanged();
    void Finish(FTUEState step);
    bool IsStepForced() const;
    bool StandsAsideForTheStone() const;
    static void TopUpGold(const Base::BigInteger& least);

    void ShowStep();
    // Takes two keys because a request can be worded in two ways, plain and forced. They match the
    // keyID pairs below in which the second name ends in Force.
    void ShowRequest(const std::string& key, const std::string& forceKey);
    void ShowGoal(const std::string& key, std::string_view placeholder);
    void AffordForcedUpgrade() const;
    void RefreshGauge();
    void ReplayDisplay();
    void HideAtOnce();
    void CloseCompletionBox();
    float SimpleFrameYPos(bool isBoss) const;
    void SetSimpleFrameYPos(float y);
    Engine::Routine ChangeDisplay();
    Engine::Routine ArmContinuePrompt();
    Engine::Routine MoveSimpleFrame(float targetY);
    Engine::Routine ClearDisplayOnceHidden();

    Engine::Routine RunRuneTutorial();
    void StopRuneTutorial();
    void OnRuneTutorialPageChanged(int pageIndex);
    void OnRuneLevelChanged();
    void EndRuneTutorial();

    // For scripts, which cannot read a static.
    Display Shown() const { return currentDisplay; }

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Image> background;
    Engine::Ref<Engine::RectTransform> framesRectAnchor;
    Engine::Ref<Engine::SceneObject> framePetArt;
    Engine::Ref<Engine::RectTransform> frameSimple;
    Engine::Ref<Engine::Label> guidelinePetArt;
    Engine::Ref<Engine::Label> guidelineSimple;
    Engine::Ref<Engine::RectTransform> guidelineSimpleRect;
    Engine::Ref<Engine::Label> tapToContinueText;
    Engine::Ref<Engine::SceneObject> gaugeBackground;
    Engine::Ref<Engine::RectTransform> gaugeFillRect;
    // These stand in, over the cover, for what a forced step asks to be pressed.
    Engine::Ref<Engine::Button> ftueGiftBoxButton;
    Engine::Ref<Engine::SceneObject> ftueTempBoosts;
    Engine::Ref<Engine::SceneObject> ftueButtonStatistics;

    int simpleFrameDefaultYPos = 0;
    int simpleFrameBossYPos = 0;
    // A straight line from (0, 0) to (1, 1), so half of the time gives half of the way. It is
    // listed in DESCRIBE along with the two heights above.
    Base::Curve simpleFrameAnimCurve = Base::Curve::Linear(0, 0, 1, 1);
    int HUDButtonsLeftOffset = 128;
    float guidelineSimpleRectGaugeMaxAnchor = 0.7f;
    Base::Color tapToContinueColor{1, 0, 1, 1};
    float hide_duration = 0.75f;

    std::string keyIDTapToContinue, keyIDWelcome, keyIDDestroyBlocks, keyIDDefeatFirstBoss, keyIDReachTier;
    std::string keyIDPurchaseUpgrade, keyIDPurchaseUpgradeForce;
    std::string keyIDFindEgg, keyIDCollectEgg;
    std::string keyIDAssignPet, keyIDAssignPetForce;
    std::string keyIDUpgradePet, keyIDUpgradePetForce;
    std::string keyIDGiftBox, keyIDGiftBoxForce;
    std::string keyIDDailyDeal, keyIDDailyDealForce;
    std::string keyIDLevelUpPet, keyIDLevelUpPetForce;
    std::string keyIDTempBoost, keyIDTempBoostForce;
    std::string keyIDClaimAchievement, keyIDClaimAchievementForce;
    std::string keyIDTimeTravel, keyIDTimeTravelSimple;
    std::string keyIDFTUEComplete, keyIDUpgradeRune;

    // A new box stands at the first greeting until SetFTUEState or loaded data says otherwise.
    FTUEState ftueState = FTUEState::Welcome;
    bool initialized = false;
    bool tapToContinue = false;
    bool timeTravelMenuCheck = false;  // the time-travel page has been opened in its step
    // Each handle follows one routine, so one can be stopped or restarted while the others run on.
    // Sharing a handle would make the start of one routine lose track of another.
    Engine::RoutineHandle displayChange;
    Engine::RoutineHandle continuePrompt;
    Engine::RoutineHandle frameMove;
    Engine::RoutineHandle displayClearing;
    QZR::LocalizationEvents eventSystem;

    // Every keyID field is listed here, so a new one belongs both above and in this list.
    // FTUEGiftBoxButtonPressed and Shown are the only methods in it; Shown exists because the
    // static currentDisplay cannot be listed for scripts.
    DESCRIBE(UIDialogBox, Engine::Behaviour, animator, canvasGroup, background, framesRectAnchor, framePetArt,
             frameSimple, guidelinePetArt, guidelineSimple, guidelineSimpleRect, tapToContinueText, gaugeBackground,
             gaugeFillRect, ftueGiftBoxButton, ftueTempBoosts, ftueButtonStatistics, simpleFrameDefaultYPos,
             simpleFrameBossYPos, simpleFrameAnimCurve, HUDButtonsLeftOffset, guidelineSimpleRectGaugeMaxAnchor,
             tapToContinueColor, hide_duration, keyIDTapToContinue, keyIDWelcome, keyIDDestroyBlocks,
             keyIDDefeatFirstBoss, keyIDReachTier, keyIDPurchaseUpgrade, keyIDPurchaseUpgradeForce, keyIDFindEgg,
             keyIDCollectEgg, keyIDAssignPet, keyIDAssignPetForce, keyIDUpgradePet, keyIDUpgradePetForce, keyIDGiftBox,
             keyIDGiftBoxForce, keyIDDailyDeal, keyIDDailyDealForce, keyIDLevelUpPet, keyIDLevelUpPetForce,
             keyIDTempBoost, keyIDTempBoostForce, keyIDClaimAchievement, keyIDClaimAchievementForce, keyIDTimeTravel,
             keyIDTimeTravelSimple, keyIDFTUEComplete, keyIDUpgradeRune, FTUEGiftBoxButtonPressed, Shown)
};

}  // namespace Game
