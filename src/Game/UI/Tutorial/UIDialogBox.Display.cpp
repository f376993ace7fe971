#include "Game/UI/Tutorial/UIDialogBox.h"

#include "Base/Maths.h"
#include "Base/Text.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Time.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Core/GameManager.h"
#include "Game/Data/Design/GameProgressionData.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/PlayerStat.h"
#include "Game/Data/Statistics/StatisticsData.h"
#include "Game/Data/WorldData.h"
#include "Game/UI/Pages/BottomBarSlot.h"
#include "Game/UI/Tutorial/TutorialRules.h"
#include "QZR/Localization/Localization.h"

namespace Game {

using enum FTUEState;

namespace {

constexpr float kCompleteTopOffset = -320;
constexpr float kContinueDelay = 2;
constexpr float kBlinkRate = 3;

std::string Localize(const std::string& key) {
    return QZR::Localization::Localize(key);
}

// Empty for a step without a gauge.
std::optional<int> GoalOf(FTUEState step) {
    return TutorialRules::Goal(step, DesignData().GetGameProgression()->timeTravelTier);
}

}  // namespace

// Hands the box's text keys to RequireKnownKey, so that an unknown one comes to light here and not
// when its step is reached. A new key belongs in this list too.
void UIDialogBox::Check() const {
    for (const std::string& key : {keyIDTapToContinue,
                                   keyIDWelcome,
                                   keyIDDestroyBlocks,
                                   keyIDDefeatFirstBoss,
                                   keyIDReachTier,
                                   keyIDPurchaseUpgrade,
                                   keyIDPurchaseUpgradeForce,
                                   keyIDFindEgg,
                                   keyIDCollectEgg,
                                   keyIDAssignPet,
                                   keyIDAssignPetForce,
                                   keyIDUpgradePet,
                                   keyIDUpgradePetForce,
                                   keyIDGiftBox,
                                   keyIDGiftBoxForce,
                                   keyIDDailyDeal,
                                   keyIDDailyDealForce,
                                   keyIDLevelUpPet,
                                   keyIDLevelUpPetForce,
                                   keyIDTempBoost,
                                   keyIDTempBoostForce,
                                   keyIDClaimAchievement,
                                   keyIDClaimAchievementForce,
                                   keyIDTimeTravel,
                                   keyIDTimeTravelSimple,
                                   keyIDFTUEComplete,
                                   keyIDUpgradeRune})
        QZR::Localization::RequireKnownKey(key);
}

void UIDialogBox::RefreshDisplay() {
    // A prompt still waiting out its delay would otherwise arm the tap on the new display.
    continuePrompt.Stop();
    const bool isForced = IsStepForced();
    ftueGiftBoxButton->Owner().SetActive(isForced && ftueState == CollectGiftBox);
    ftueTempBoosts->SetActive(isForced && ftueState == ActivateTempBoost);
    ftueButtonStatistics->SetActive(isForced && ftueState == ClaimAchievement);

    const float left = ftueState == ClaimAchievement ? static_cast<float>(HUDButtonsLeftOffset) : 0;
    const float top = ftueState == Complete ? kCompleteTopOffset : 0;
    // The untouched minimum y and maximum x are read back and passed in again, because the setter
    // takes whole corners.
    framesRectAnchor->SetOffsets({left, framesRectAnchor->OffsetMin().y}, {framesRectAnchor->OffsetMax().x, top});

    ShowStep();
    if (isForced)
        AffordForcedUpgrade();
}

void UIDialogBox::ShowStep() {
    switch (ftueState) {
    case Welcome:
        SetDisplay(Display::PetArtLock, Localize(keyIDWelcome));
        // The prompt has to start after SetDisplay, which clears tapToContinue.
        return RestartRoutine(continuePrompt, ArmContinuePrompt());
    case DestroyBlocks: return ShowGoal(keyIDDestroyBlocks, "%blocks%");
    case PurchaseUpgrade: return ShowRequest(keyIDPurchaseUpgrade, keyIDPurchaseUpgradeForce);
    case Defeat1Boss: return SetDisplay(Display::Simple, Localize(keyIDDefeatFirstBoss));
    case FindEgg:
        if (IsFirstEggWorld())
            return SetDisplay(Display::PetArt, Localize(keyIDCollectEgg));
        return SetDisplay(Display::Simple, Localize(keyIDFindEgg));
    case AssignCompanion: return ShowRequest(keyIDAssignPet, keyIDAssignPetForce);
    case UpgradeCompanion: return ShowRequest(keyIDUpgradePet, keyIDUpgradePetForce);
    case CollectGiftBox: return ShowRequest(keyIDGiftBox, keyIDGiftBoxForce);
    case DailyDeal: return ShowRequest(keyIDDailyDeal, keyIDDailyDealForce);
    case LevelUpPet: return ShowRequest(keyIDLevelUpPet, keyIDLevelUpPetForce);
    case ActivateTempBoost: return ShowRequest(keyIDTempBoost, keyIDTempBoostForce);
    case ClaimAchievement: return ShowRequest(keyIDClaimAchievement, keyIDClaimAchievementForce);
    case ReachTier3:
    case ReachTier4:
    case ReachTier6:
    case ReachTier8:
    case ReachTimeTravelTier: return ShowGoal(keyIDReachTier, "%tier%");
    case PerformTimeTravel:
        // The short line is enough once the time travel page has been opened, or while the stone
        // has the word.
        if (timeTravelMenuCheck || StandsAsideForTheStone())
            return SetDisplay(Display::Simple, Localize(keyIDTimeTravelSimple));
        return SetDisplay(Display::PetArt, Localize(keyIDTimeTravel));
    case Complete:
        // CloseCompletionBox gives the slots back after the player's tap; in the rune tutorial
        // StopRuneTutorial unlocks the pages.
        BottomBarSlot::LockAll();
        SetDisplay(Display::PetArtLock, Localize(keyIDFTUEComplete));
        // The rune tutorial takes this box's place, and has its own way out.
        if (!isInRuneFTUE)
            RestartRoutine(continuePrompt, ArmContinuePrompt());
        return;
    }
}

// The stone has its own line, which nothing may cover. The box keeps the step's line meanwhile, so that the screen
// is not free for the popups' queue until the next step's box is up.
bool UIDialogBox::StandsAsideForTheStone() const {
    return ftueState == PerformTimeTravel && PlayerData::Instance()->IsTimeTravel();
}

// The forced variant uses the guide with the cover, the plain one leaves the game playable behind
// the box.
void UIDialogBox::ShowRequest(const std::string& key, const std::string& forceKey) {
    if (IsStepForced())
        SetDisplay(Display::PetArtLock, Localize(forceKey));
    else
        SetDisplay(Display::PetArt, Localize(key));
}

void UIDialogBox::ShowGoal(const std::string& key, std::string_view placeholder) {
    // The goal is read without a check, so this is for steps that TutorialRules::Goal knows. At
    // ReachTier6, "%tier%" becomes "6".
    SetDisplay(Display::SimpleGauge, Base::Replace(Localize(key), placeholder, std::to_string(*GoalOf(ftueState))));
    RefreshGauge();
}

// Behind the cover no gold can be earned.
void UIDialogBox::AffordForcedUpgrade() const {
    const PlayerData& player = *PlayerData::Instance();
    if (ftueState == PurchaseUpgrade)
        TopUpGold(player.SwipePower()->GetPriceAtCurrentLevel());
    else if (ftueState == UpgradeCompanion)
        TopUpGold(player.PetsDamagesMultiplier()->GetPriceAtCurrentLevel());
}

void UIDialogBox::SetDisplay(Display display, const std::string& text) {
    currentDisplay = display;
    // Whatever was shown before, a new display starts with the tap disarmed; ArmContinuePrompt has
    // to arm it afresh.
    tapToContinue = false;
    tapToContinueText->SetEnabled(false);
    // PetArtLock alone brings up the cover and catches the touches.
    ToggleBackground(display == Display::PetArtLock);

    // With None the frames and their text stay as they were, and just the cover and the prompt are
    // taken away.
    if (display != Display::None) {
        const bool hasGuide = IsGuideSpeaking();
        const bool hasGauge = display == Display::SimpleGauge;
        framePetArt->SetActive(hasGuide);
        frameSimple->Owner().SetActive(!hasGuide);
        gaugeBackground->SetActive(hasGauge);
        guidelineSimpleRect->SetAnchorMax({hasGauge ? guidelineSimpleRectGaugeMaxAnchor : 1, 1});
        (hasGuide ? guidelinePetArt : guidelineSimple)->SetText(text);
    }
    // Listeners for forced steps hear of it before the general display event, and again each time
    // the step is displayed anew.
    if (display == Display::PetArtLock)
        onFTUEForcedStep.Raise(ftueState);
    onDialogBoxDisplayChanged.Raise(display);
}

// The cover and the touch blocking go together here. CloseCompletionBox lifts the blocking alone,
// so that the cover stays while the box animates out.
void UIDialogBox::ToggleBackground(bool enable) {
    background->SetEnabled(enable);
    SetBlocksRaycasts(enable);
}

void UIDialogBox::SetBlocksRaycasts(bool blocks) {
    canvasGroup->blocksRaycasts = blocks;
}

// Called on block and tier changes whatever the step is, so a step without a goal simply leaves
// the gauge alone.
void UIDialogBox::RefreshGauge() {
    const std::optional<int> goal = GoalOf(ftueState);
    if (!goal)
        return;
    const int progress =
        ftueState == DestroyBlocks ? StatisticsData::Instance()->BlocksDestroyed() : WorldData::Instance()->TierCount();
    // Without the casts this would be an integer division: 40 of 100 blocks would give 0 and not
    // 0.4.
    Fill(static_cast<float>(progress) / static_cast<float>(*goal));
}

void UIDialogBox::Fill(float fill) {
    // The bar is filled by moving its right anchor. Progress beyond the goal, such as 120 of 100
    // blocks, is held at a full bar.
    gaugeFillRect->SetAnchorMax({Base::Clamp01(fill), 1});
}

// Leaves ftueState and currentDisplay as they are; it hides the box and lets touches through
// without raising a display event.
void UIDialogBox::HideAtOnce() {
    continuePrompt.Stop();
    animator->Play("Hide", 1);
    SetBlocksRaycasts(false);
}

void UIDialogBox::ReplayDisplay() {
    RestartRoutine(displayChange, ChangeDisplay());
}

// The step is read after the wait, so when several steps pass during one hide, the box comes back
// with the latest of them.
Engine::Routine UIDialogBox::ChangeDisplay() {
    // A tap during the hide would otherwise move the tutorial on a second time.
    tapToContinue = false;
    continuePrompt.Stop();
    // A clearing left over from CloseCompletionBox would blank the display that is about to be
    // built.
    displayClearing.Stop();
    animator->Play("Hide");
    co_await Seconds(hide_duration);

    RefreshDisplay();
    // The content is refreshed in either case, but the box stays hidden when the tutorial's end or
    // the stone has the screen.
    if (!IsInFTUEEnd() && !StandsAsideForTheStone())
        animator->Play("Show");
    // After the first time travel the completion display gives way to the rune tutorial, which
    // plays its own Show.
    if (isInRuneFTUE && StatisticsData::Instance()->TimeTravelsPerformed() == 1)
        StartUpgradeRuneFTUE();
}

Engine::Routine UIDialogBox::ArmContinuePrompt() {
    tapToContinueText->SetText(Localize(keyIDTapToContinue));
    // A tap in the first two seconds is not taken as an answer, which leaves time to read the
    // text.
    co_await Seconds(kContinueDelay);
    tapToContinue = true;
    tapToContinueText->SetEnabled(true);
}

void UIDialogBox::Update() {
    if (!tapToContinue)
        return;
    // The absolute cosine repeats every pi / 3, or about 1.05 s, and scales the colour's own
    // alpha, so the prompt is never brighter than its set colour.
    const float blink = std::abs(std::cos(kBlinkRate * static_cast<float>(Engine::Time::Elapsed())));
    tapToContinueText->SetColor(tapToContinueColor.WithAlpha(tapToContinueColor.a * blink));
    if (!GameManager::SimpleTouchReleased())
        return;
    // Complete has no step after it, so its tap closes the box.
    if (ftueState == Complete)
        CloseCompletionBox();
    else
        GoToNextFTUEState();
}

void UIDialogBox::CloseCompletionBox() {
    // Cleared at once, or a further tap during the hide would close the box a second time.
    tapToContinue = false;
    animator->Play("Hide");
    SetBlocksRaycasts(false);
    RestartRoutine(displayClearing, ClearDisplayOnceHidden());
    BottomBarSlot::UnlockAll();
    // A display change still waiting would otherwise bring the closed box back.
    displayChange.Stop();
    continuePrompt.Stop();
}

Engine::Routine UIDialogBox::ClearDisplayOnceHidden() {
    // The cover and the frame's content stay until the hide has played, so they do not vanish in
    // the middle of it.
    co_await Seconds(hide_duration);
    SetDisplay(Display::None, "");
}

float UIDialogBox::SimpleFrameYPos(bool isBoss) const {
    return static_cast<float>(isBoss ? simpleFrameBossYPos : simpleFrameDefaultYPos);
}

void UIDialogBox::SetSimpleFrameYPos(float y) {
    frameSimple->SetAnchoredPosition({frameSimple->AnchoredPosition().x, y});
}

Engine::Routine UIDialogBox::MoveSimpleFrame(float targetY) {
    // The move sets out from where the frame is now, so one that replaces an unfinished move does
    // not jump.
    const float startY = frameSimple->AnchoredPosition().y;
    for (float time = 0; time < simpleFrameAnimCurve.Duration();) {
        time += Engine::Time::Delta();
        // The unclamped form lets the curve overshoot the target and swing back.
        SetSimpleFrameYPos(Base::LerpUnclamped(startY, targetY, simpleFrameAnimCurve.Evaluate(time)));
        co_await NextFrame();
    }
    // The curve need not end at exactly 1, so the target is set outright.
    SetSimpleFrameYPos(targetY);
}

}  // namespace Game
