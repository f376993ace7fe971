/*
 * Runs the upgrades page and its slot in the bottom bar according to how far the tutorial has
 * come. InitPage sets up the state for a loaded game, and the event handlers then move it on: they
 * lock or unlock the slot, expand the page once pets and power-ups are open, and show or clear the
 * warning and the arrow frame. While the tutorial lasts, a routine also checks each frame whether
 * the slot's focus arrow should show. What can be bought is asked of the availability queries, so
 * buttons, warning and arrows agree.
 */
#include "Game/UI/Upgrades/Page_Upgrades.h"

#include "Base/Text.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Controls/ScrollView.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Mask.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Effects/OverlayText.h"
#include "Game/Pets/Roster/PetsList.h"
#include "Game/UI/Pages/PagesPanel.h"
#include "Game/UI/Tutorial/FTUE.h"
#include "Game/UI/Tutorial/UIFocusArrow.h"
#include "Game/UI/UIParameters.h"
#include "Game/UI/Upgrades/UIUpgradePanel.h"
#include "QZR/Localization/Localization.h"

namespace Game {

using QZR::Localization;

namespace {

constexpr float kSideMargin = 28;
// Goes into the message for a locked slot and nothing else. The unlocking itself arrives through
// FTUE::onUpgradesMenuUnlock, so changing this changes only the text.
constexpr std::string_view kBlocksToUnlock = "100";

}  // namespace

REGISTER(Page_Upgrades)

void Page_Upgrades::InitPage(int pageNumber) {
    // Only the player panels are refreshed here, as they show in both layouts; ExpandScrollRect
    // refreshes the full set when it expands.
    for (const auto& panel : playerUpgradePanels)
        panel->RefreshAllDisplay();

    PlayerData& player = *PlayerData::Instance();
    const FTUEState state = player.CurrentFTUEState();
    if (state != FTUEState::Complete)
        StartWatchingUpdradeUntilFTUECompleted();
    ExpandScrollRect(state > FTUEState::ReachTier3);

    // DailyDeal comes later than PurchaseUpgrade yet locks the slot again, so a plain comparison
    // of states would not do.
    if (state < FTUEState::PurchaseUpgrade || state == FTUEState::DailyDeal)
        bottomBarSlot->Lock();
    // Clearing the flag lets the next click on the slot take the arrow frame away, see
    // OnSlotClicked.
    if (state == FTUEState::PurchaseUpgrade)
        player.SetPageUpgradesCheck(false);
    if (state == FTUEState::UpgradeCompanion)
        player.SetPetsUpgradesCheck(false);
    bottomBarSlot->SetArrowFrameVisibility(state == FTUEState::PurchaseUpgrade || state == FTUEState::UpgradeCompanion);
    Page::InitPage(pageNumber);
}

// The events are static and outlive the page, so each one added here needs its RemoveAll in
// OnDisable.
void Page_Upgrades::OnEnable() {
    UIUpgradePanel::onButtonDisplayChanged.Add(this, &Page_Upgrades::OnButtonDisplayChanged);
    PlayerData::onPlayerDataDeleted.Add(this, &Page_Upgrades::OnPlayerDataDeleted);
    BottomBarSlot::onSlotClicked.Add(this, &Page_Upgrades::OnSlotClicked);
    FTUE::onUpgradesMenuUnlock.Add(this, &Page_Upgrades::OnUpgradesMenuUnlock);
    FTUE::onPetsUpgradesUnlock.Add(this, &Page_Upgrades::OnPetsUpgradesUnlock);
    FTUE::onFTUEStateChanged.Add(this, &Page_Upgrades::OnFTUEStateChanged);
    FTUE::onFTUEComplete.Add(this, &Page_Upgrades::OnFTUEComplete);
    // Showing and hiding the pages share one handler, as both clear the warning when this page is
    // the one concerned.
    PagesPanel::onShowPages.Add(this, &Page_Upgrades::OnPagesMoved);
    PagesPanel::onHidePages.Add(this, &Page_Upgrades::OnPagesMoved);
}

void Page_Upgrades::OnDisable() {
    UIUpgradePanel::onButtonDisplayChanged.RemoveAll(this);
    PlayerData::onPlayerDataDeleted.RemoveAll(this);
    BottomBarSlot::onSlotClicked.RemoveAll(this);
    FTUE::onUpgradesMenuUnlock.RemoveAll(this);
    FTUE::onPetsUpgradesUnlock.RemoveAll(this);
    FTUE::onFTUEStateChanged.RemoveAll(this);
    FTUE::onFTUEComplete.RemoveAll(this);
    PagesPanel::onShowPages.RemoveAll(this);
    PagesPanel::onHidePages.RemoveAll(this);
}

void Page_Upgrades::Check() const {
    Page::Check();
    Localization::RequireKnownKey(pageUnlockTextKeyID);
    for (const AutoButton* button :
         {&autoPlayerUpgradeButton, &autoPetsUpgradeButton, &autoPowerUpsUpgradeButton, &autoUpgradeButton}) {
        Localization::RequireKnownKey(button->singleKeyID);
        Localization::RequireKnownKey(button->multipleKeyID);
    }
}

void Page_Upgrades::SetAutoUpgradeButton(const AutoButton& autoButton, bool interactable) {
    autoButton.button->SetInteractable(interactable);
    autoButton.image->SetColor(UIParameters::Instance()->GetButtonColor(interactable));
}

// Runs when an upgrade panel's button changes. A locked slot ends it at once, so neither the
// arrows nor the auto-purchase buttons are updated until it is unlocked.
void Page_Upgrades::OnButtonDisplayChanged() {
    if (bottomBarSlot->Locked())
        return;
    const bool anyAvailable = HasAnyUpgradeAvailable();
    const bool isOnScreen = PagesPanel::PagesVisible() && PagesPanel::CurrentPageIndex() == pageIndex;
    // With an upgrade available and the page in view, the warning is left as it is, so a page
    // being looked at does not flag itself. With none available it is cleared wherever the player
    // is.
    if (!anyAvailable || !isOnScreen)
        bottomBarSlot->SetWarningVisibility(anyAvailable);

    // The arrow on the first upgrade belongs to this one step; in any other state its forced
    // visibility is taken back.
    if (PlayerData::Instance()->CurrentFTUEState() == FTUEState::PurchaseUpgrade)
        firstUpgradeFocusArrow->EnableForcedVisibility(HasPlayerUpgradeAvailable());
    else
        firstUpgradeFocusArrow->DisableForcedVisibility();

    SetAutoUpgradeButton(autoPlayerUpgradeButton, HasPlayerUpgradeAvailable());
    SetAutoUpgradeButton(autoPetsUpgradeButton, HasPetsUpgradeAvailable());
    SetAutoUpgradeButton(autoPowerUpsUpgradeButton, HasPowerUpUpgradeAvailable());
    SetAutoUpgradeButton(autoUpgradeButton, anyAvailable);
}

void Page_Upgrades::OnSlotClicked(const BottomBarSlot& slot) {
    PlayerData& player = *PlayerData::Instance();
    // The event comes from any slot in the bar, so the address tells whether it was this one.
    if (&slot != bottomBarSlot.Get() || player.CurrentFTUEState() == FTUEState::DailyDeal)
        return;
    // Returning here leaves the checked flags alone: a press on a locked slot does not count as
    // having seen the page.
    if (slot.Locked()) {
        OverlayText::DisplayText(
            Base::Replace(Localization::Localize(pageUnlockTextKeyID), "%count%", kBlocksToUnlock));
        return;
    }
    if (!player.PageUpgradesChecked()) {
        bottomBarSlot->SetArrowFrameVisibility(false);
        player.SetPageUpgradesCheck(true);
    }
    // Separate from the check above, so one click can settle both flags when both are pending.
    if (PetsList::Instance()->PetsUnlocked() && !player.PetsUpgradesChecked() &&
        player.CurrentFTUEState() > FTUEState::ReachTier3) {
        bottomBarSlot->SetArrowFrameVisibility(false);
        player.SetPetsUpgradesCheck(true);
    }
}

void Page_Upgrades::OnUpgradesMenuUnlock() {
    bottomBarSlot->Unlock();
    bottomBarSlot->SetWarningVisibility(true);
    bottomBarSlot->SetArrowFrameVisibility(true);
}

void Page_Upgrades::OnPetsUpgradesUnlock() {
    ExpandScrollRect(true);
    // Resetting the flag arms OnSlotClicked to remove the arrow frame shown on the next line.
    PlayerData::Instance()->SetPetsUpgradesCheck(false);
    bottomBarSlot->SetArrowFrameVisibility(true);
}

// States before DailyDeal change nothing here; for those the lock stays as InitPage or
// OnUpgradesMenuUnlock left it.
void Page_Upgrades::OnFTUEStateChanged(FTUEState state) {
    if (state == FTUEState::DailyDeal)
        bottomBarSlot->Lock();
    else if (state > FTUEState::DailyDeal)
        bottomBarSlot->Unlock();
}

void Page_Upgrades::OnFTUEComplete() {
    bottomBarSlot->Unlock();
    ExpandScrollRect(true);
    bottomBarSlot->SetWarningVisibility(false);
    bottomBarSlot->SetArrowFrameVisibility(false);
    // WatchUpgrades has no end of its own, so without this it would go on steering the arrow after
    // the tutorial.
    watcher.Stop();
}

void Page_Upgrades::OnPagesMoved(int index) {
    if (index == pageIndex)
        bottomBarSlot->SetWarningVisibility(false);
}

void Page_Upgrades::OnPlayerDataDeleted() {
    ExpandScrollRect(false);
    bottomBarSlot->Lock();
}

// Switches between the short page, with player upgrades only and no scrolling, and the tall one
// with the pet, power-up and option layouts.
void Page_Upgrades::ExpandScrollRect(bool expand) {
    mainFrame->SetHeight(static_cast<float>(expand ? expandedHeight : defaultHeight));
    for (const auto& layout : {layoutPetUpgrades, layoutPowerUpsUpgrades, layoutUpgradeOptions})
        layout->SetActive(expand);
    upgradesFrame->SetOffsetMin({kSideMargin, expand ? shrinkedScrollViewportOffset : defaultScrollViewportOffset});
    rectMask->SetEnabled(expand);
    scrollRect->SetEnabled(expand);
    if (!expand) {
        // Back to the top, as the player cannot scroll once the scroll view is off.
        scrollRect->SetVerticalNormalizedPosition(1);
        return;
    }
    for (const auto& panel : AllPanels())
        panel->RefreshAllDisplay();
}

void Page_Upgrades::StartWatchingUpdradeUntilFTUECompleted() {
    // Restarting through the one handle keeps a single watch running if the page is initialised
    // again.
    RestartRoutine(watcher, WatchUpgrades());
}

// During the tutorial the slot's arrow points out an upgrade that can be bought, unless the step points elsewhere.
Engine::Routine Page_Upgrades::WatchUpgrades() {
    while (true) {
        UIFocusArrow& arrow = *bottomBarSlot->GetUIFocusArrow();
        const bool worthPointing =
            !bottomBarSlot->Locked() && !UIFocusArrow::AnyOtherShown(arrow) && HasAnyUpgradeAvailable();
        // The arrow can first appear only while the pages are hidden, but one already showing
        // stays when they open. So with an upgrade available and the pages open, a hidden arrow
        // stays hidden and a visible one stays visible.
        const bool visible = worthPointing && (arrow.IsVisible() || !PagesPanel::PagesVisible());
        // Sets the visibility on a change only, and not on each frame.
        if (visible != arrow.IsVisible())
            arrow.SetVisibility(visible);
        // Hands control back until the next frame; without it the loop would never let go.
        co_await NextFrame();
    }
}

}  // namespace Game
