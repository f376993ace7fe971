/*
 * Draws one rune as locked, claimable or unlocked and opens the popup that fits a click.
 * UpdateDisplay picks the state from the rune and the highest tier reached, and EnterState hands
 * it to the animator. An unlock takes two steps: the reward event raises the rune's level but
 * leaves the frame looking claimable, and OnVisible later plays the claim once the page is on
 * view. Changes of the warning icon are raised as an event, which Page_Runes uses for its bottom
 * bar slot.
 */
#include "Game/UI/Runes/UIRuneFrame.h"

#include "Base/Log.h"
#include "Base/Text.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/Statistics/StatisticsData.h"
#include "Game/Meta/Rewards/MetaReward.h"
#include "Game/Popups/Metagoals/Popup_Metagoal.h"
#include "Game/Popups/PopupManager.h"
#include "Game/Popups/Runes/Popup_Rune.h"
#include "Game/PowerUps/Runes/RuneStat.h"
#include "Game/UI/Tutorial/UIFocusArrow.h"
#include "QZR/Localization/Localization.h"

namespace Game {

using QZR::Localization;

namespace {

constexpr std::string_view kLockTrigger = "locked";
constexpr std::string_view kClaimableTrigger = "claimable";
// Plays once for a rune that has just been unlocked, while "claimed" is for one that already was.
constexpr std::string_view kClaimTrigger = "claim";
constexpr std::string_view kClaimedTrigger = "claimed";

std::string White(int number) {
    return fmt::format("<color=white>{}</color>", number);
}

}  // namespace

REGISTER(UIRuneFrame)

void UIRuneFrame::OnCreate() {
    eventSystem.Listen({this, &UIRuneFrame::UpdateDisplay});
}

void UIRuneFrame::OnEnable() {
    RuneStat::onRuneLevelChanged.Add(this, &UIRuneFrame::OnRuneLevelChanged);
    // The purse decides whether an upgrade is affordable, and so whether the warning icon shows.
    PlayerData::onTesseractsChanged.Add(this, &UIRuneFrame::UpdateDisplay);
    PlayerData::onPlayerDataDeleted.Add(this, &UIRuneFrame::OnPlayerDataDeleted);
    MetaReward::onRuneUnlocked.Add(this, &UIRuneFrame::OnRuneUnlocked);
}

void UIRuneFrame::OnDisable() {
    RuneStat::onRuneLevelChanged.RemoveAll(this);
    PlayerData::onTesseractsChanged.RemoveAll(this);
    PlayerData::onPlayerDataDeleted.RemoveAll(this);
    MetaReward::onRuneUnlocked.RemoveAll(this);
}

void UIRuneFrame::Check() const {
    for (const auto& key : {runeLevelIDKey, runeMaxLevelIDKey, runeTierIDKey})
        Localization::RequireKnownKey(key);
}

void UIRuneFrame::Init(int unlockTier) {
    // Set before the redraw, which both compares the tier and writes it.
    _unlockTier = unlockTier;
    UpdateDisplay();
}

void UIRuneFrame::SetRuneStat(Base::Ref<RuneStat> rune) {
    runeStat = rune;
    UpdateDisplay();
    // On a rune that is still locked this replaces the tier text just written by UpdateDisplay. An
    // unlocked rune keeps its real level.
    DisplayRuneLevel(1);
}

bool UIRuneFrame::IsUnlock() const {
    return runeStat && runeStat->IsUnlocked();
}

bool UIRuneFrame::IsClaimable() const {
    return runeStat && !runeStat->IsUnlocked() && IsTierReached();
}

bool UIRuneFrame::IsUpgradable() const {
    return runeStat && runeStat->IsUpgradable();
}

bool UIRuneFrame::IsTierReached() const {
    // Reaching the tier itself is enough: with an unlock tier of 5, a highest tier of 5 passes and
    // 4 does not.
    return StatisticsData::Instance()->HighestTierReached() >= _unlockTier;
}

void UIRuneFrame::UpdateDisplay() {
    if (!runeStat)
        return;
    runeImage->SetSprite(runeStat->Icon());
    // A rune just unlocked falls through and keeps its claimable look, with the warning off, until
    // OnVisible.
    if (IsUnlock() && !_justUnlocked)
        return ShowUnlocked(kClaimedTrigger);

    EnterState(IsTierReached() ? kClaimableTrigger : kLockTrigger);
    runeLevel->SetText(Localization::Localize(runeTierIDKey) + " " + White(_unlockTier));
    SetWarningVisibility(false);
}

void UIRuneFrame::DisplayRuneLevel(int level) {
    if (runeStat && !runeStat->IsUnlocked())
        WriteLevel(level);
}

void UIRuneFrame::OnVisible() {
    // The exchange clears the flag as it reads it, so a second call doesn't replay the claim.
    if (std::exchange(_justUnlocked, false))
        ShowUnlocked(kClaimTrigger);
}

// Needs a rune. UpdateDisplay checks for one, and _justUnlocked is set only when there is one.
void UIRuneFrame::ShowUnlocked(std::string_view trigger) {
    EnterState(trigger);
    WriteLevel(runeStat->Level());
    SetWarningVisibility(IsUpgradable());
}

// Triggers wait until they are used: of several in one frame, only the last may count.
void UIRuneFrame::EnterState(std::string_view trigger) {
    for (const std::string_view each : {kLockTrigger, kClaimableTrigger, kClaimTrigger, kClaimedTrigger})
        _stateAnimator->ResetTrigger(each);
    _stateAnimator->SetTrigger(trigger);
}

void UIRuneFrame::WriteLevel(int level) {
    const std::string text = Localization::Localize(runeStat->IsMaxLevel() ? runeMaxLevelIDKey : runeLevelIDKey);
    runeLevel->SetText(Base::Replace(text, "%level%", White(level)));
}

void UIRuneFrame::RuneClicked() {
    if (IsUnlock())
        PopupManager::Instance()->OpenPopup<Popup_Rune>().Init(runeStat);
    else
        LockButtonClicked();
}

// A locked rune shows the milestone that unlocks it.
void UIRuneFrame::LockButtonClicked() {
    if (runeStat)
        PopupManager::Instance()->OpenPopup<Popup_Metagoal>().FocusOnRune(*runeStat);
    else
        Base::Log::Error("Locked Rune clicked is null.");
}

void UIRuneFrame::SetWarningVisibility(bool visible) {
    // Redraws are frequent, and listeners hear of real changes only.
    if (visible == warningIcon->IsEnabled())
        return;
    warningIcon->SetEnabled(visible);
    onWarningIconVisibilityChanged.Raise(visible);
}

void UIRuneFrame::SetFocusArrowVisibility(bool visible) {
    focusArrow->SetVisibility(visible);
}

void UIRuneFrame::SetVFXBehavioursEnabled(bool enabled) {
    warningAnimator->SetEnabled(enabled);
}

void UIRuneFrame::OnRuneLevelChanged(const RuneStat& rune, bool isAuto) {
    // Automatic upgrades are skipped here, as AutoUpgradeRunes refreshes each raised rune once
    // after its purchases.
    if (isAuto || &rune != runeStat.Get())
        return;
    UpdateDisplay();
    // On the runes page an open popup suppresses the effect; elsewhere it plays regardless.
    if (!isInRunesPage || !PopupManager::Instance()->AnyPopupVisible())
        levelUpVFX->Play();
    onRuneLevelChanged.Raise();
}

void UIRuneFrame::OnRuneUnlocked(RuneStatsEnum::RUNE rune) {
    // An unlocked rune is left alone, so a repeated event can't add another level.
    if (!runeStat || runeStat->IsUnlocked() || runeStat->ID() != static_cast<int>(rune))
        return;
    // Marked first, since the new level redraws the frame.
    _justUnlocked = true;
    runeStat->IncreaseLevel(false);
}

void UIRuneFrame::OnPlayerDataDeleted() {
    // Otherwise the next OnVisible would play the claim for a rune whose unlock has been deleted.
    _justUnlocked = false;
    UpdateDisplay();
}

}  // namespace Game
