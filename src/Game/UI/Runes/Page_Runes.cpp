/*
 * Runs the rune page: it hands each frame its unlock tier, spends tesseracts on the cheapest
 * upgrades, points the tutorial's arrow, and keeps the page's bottom bar slot up to date. InitPage
 * sets the first state, and from then on static events subscribed in OnEnable drive the changes.
 * Frames report their own warning icons through an event, which the page passes on to the slot
 * while the player is elsewhere. Upgrades bought in bulk are made first and announced afterwards,
 * so listeners hear one total for each rune.
 */
#include "Game/UI/Runes/Page_Runes.h"

#include "Base/Log.h"
#include "Base/Text.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Core/GameManager.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/Statistics/StatisticsData.h"
#include "Game/Effects/OverlayText.h"
#include "Game/Meta/Metagoals/MetagoalRewardData.h"
#include "Game/Meta/Metagoals/MetagoalRewardDataContainer.h"
#include "Game/Popups/Metagoals/Popup_Metagoal.h"
#include "Game/PowerUps/Runes/RunesList.h"
#include "Game/UI/Pages/PagesPanel.h"
#include "Game/UI/Runes/UIRuneFrame.h"
#include "Game/UI/Tutorial/UIDialogBox.h"
#include "Game/UI/Tutorial/UIFocusArrow.h"
#include "Game/UI/UIParameters.h"
#include "Game/UI/Widgets/InfoButton.h"
#include "Game/UI/Widgets/InfoPanel.h"
#include "QZR/Localization/Localization.h"

namespace Game {

using QZR::Localization;

namespace {

// Gives -1 both for a missing rune and for a rune that no milestone rewards. The cast relies on
// rune IDs sharing their numbers with RuneStatsEnum::RUNE.
int UnlockTierOf(const Base::Ref<RuneStat>& rune) {
    if (!rune)
        return -1;
    const auto milestones = DesignData().GetMetagoalRewardDataContainer();
    const auto* milestone = milestones->GetRuneStatMetagoalRewardData(static_cast<RuneStatsEnum::RUNE>(rune->ID()));
    return milestone ? milestone->tier : -1;
}

}  // namespace

REGISTER(Page_Runes)

void Page_Runes::InitPage(int pageNumber) {
    const PlayerData& player = *PlayerData::Instance();
    SetFocusArrowVisibility(false);
    if (!player.PageRunesUnlocked())
        bottomBarSlot->Lock();
    // The frames need their tiers before AnyUpgradeAvailable below, because IsClaimable compares
    // the highest tier reached with them.
    for (const auto& frame : runeFrames)
        frame->Init(UnlockTierOf(frame->GetRuneStat()));

    // The arrow frame calls to an unlocked page until its slot has been clicked, which sets
    // PageRunesCheck.
    bottomBarSlot->SetArrowFrameVisibility(player.PageRunesUnlocked() && !player.PageRunesCheck());
    bottomBarSlot->SetWarningVisibility(player.PageRunesUnlocked() && AnyUpgradeAvailable());
    // Called directly to fill in the count and the button's state, without waiting for the first
    // change.
    OnTesseractsChanged(player.Tesseracts());
    Page::InitPage(pageNumber);
}

void Page_Runes::OnEnable() {
    GameManager::onTimeTravel.Add(this, &Page_Runes::OnTimeTravel);
    PlayerData::onPlayerDataDeleted.Add(this, &Page_Runes::OnPlayerDataDeleted);
    PlayerData::onTesseractsChanged.Add(this, &Page_Runes::OnTesseractsChanged);
    BottomBarSlot::onSlotClicked.Add(this, &Page_Runes::OnSlotClicked);
    InfoButton::onInfoButtonClicked.Add(this, &Page_Runes::OnInfoButtonClicked);
    // Not the reward's event, which the page would hear before the frame that unlocks the rune.
    RuneStat::onRuneUnlocked.Add(this, &Page_Runes::OnRuneUnlocked);
    Popup_Metagoal::onMetagoalRewardClaimed.Add(this, &Page_Runes::OnMetagoalRewardClaimed);
    PagesPanel::onShowPages.Add(this, &Page_Runes::OnShowPages);
    PagesPanel::onPagesShown.Add(this, &Page_Runes::OnPagesShown);
    PagesPanel::onPageDisplayed.Add(this, &Page_Runes::OnPageDisplayed);
    PagesPanel::onHidePages.Add(this, &Page_Runes::OnHidePages);
    UIRuneFrame::onWarningIconVisibilityChanged.Add(this, &Page_Runes::OnFrameWarningChanged);
    // A newly reached tier can turn a locked frame into a claimable one.
    StatisticsData::onHighestTierReachedChanged.Add(this, &Page_Runes::RedrawFrames);
}

// Mirrors OnEnable. An event added there needs its removal here, or the page would be called while
// disabled and twice after it is enabled again.
void Page_Runes::OnDisable() {
    GameManager::onTimeTravel.RemoveAll(this);
    PlayerData::onPlayerDataDeleted.RemoveAll(this);
    PlayerData::onTesseractsChanged.RemoveAll(this);
    BottomBarSlot::onSlotClicked.RemoveAll(this);
    InfoButton::onInfoButtonClicked.RemoveAll(this);
    RuneStat::onRuneUnlocked.RemoveAll(this);
    Popup_Metagoal::onMetagoalRewardClaimed.RemoveAll(this);
    PagesPanel::onShowPages.RemoveAll(this);
    PagesPanel::onPagesShown.RemoveAll(this);
    PagesPanel::onPageDisplayed.RemoveAll(this);
    PagesPanel::onHidePages.RemoveAll(this);
    UIRuneFrame::onWarningIconVisibilityChanged.RemoveAll(this);
    StatisticsData::onHighestTierReachedChanged.RemoveAll(this);
}

void Page_Runes::Check() const {
    Page::Check();
    for (const auto& key :
         {autoUpgradeInfoKeyID, autoUpgradeSingleKeyID, autoUpgradeMultipleKeyID, pageUnlockTextKeyID})
        Localization::RequireKnownKey(key);
}

void Page_Runes::RefreshVFXVisibility(bool visibility, bool force) {
    // A repeated value stops here, so the frames' animators are left alone unless the caller
    // forces the refresh.
    if (!force && visibility == VFXVisibility)
        return;
    Page::RefreshVFXVisibility(visibility, force);
    for (const auto& frame : runeFrames)
        frame->SetVFXBehavioursEnabled(visibility);
}

bool Page_Runes::AnyUpgradeAvailable() const {
    // The two halves cover different runes: the frames find those still locked whose tier is
    // reached, and the list finds those that can be upgraded.
    return std::ranges::any_of(runeFrames, [](const auto& frame) { return frame->IsClaimable(); }) ||
           RunesList::Instance()->AnyRuneUpgradable();
}

void Page_Runes::RefreshAutoUpgradeButton() {
    // The rune tutorial keeps the button off even when an upgrade is affordable.
    const bool usable = !UIDialogBox::IsInRuneFTUE() && RunesList::Instance()->AnyRuneUpgradable();
    autoUpgradeButton->SetInteractable(usable);
    autoUpgradeButtonImage->SetColor(UIParameters::Instance()->GetButtonColor(usable));
}

bool Page_Runes::PurchaseCheapestRune() {
    // The same reference goes through both calls, so the biome search starts from the candidate
    // left by the first one. It is still null after both when there is nothing to buy.
    Base::Ref<RuneStat> cheapest;
    RunesList::Instance()->GetCheapestRune(cheapest);
    RunesList::Instance()->GetCheapestSpecialBiomeRune(cheapest);
    if (!cheapest)
        return false;
    cheapest->AutoUpgrade();
    return true;
}

void Page_Runes::AutoUpgradeRunes() {
    // Taken before the first purchase and indexed by rune ID, to work out the gains afterwards.
    const std::vector<int> levelsBefore = RunesList::Instance()->GetRuneLevelsByID();
    int purchases = 0;
    // Ends when no candidate is left, so it depends on AutoUpgrade spending tesseracts or using up
    // levels each time.
    while (PurchaseCheapestRune())
        ++purchases;
    if (purchases == 0)
        return;

    // The purchases were silent: each rune, and the purse, now announce their whole change once.
    for (const auto& rune : RunesList::Instance()->AllRunes()) {
        // A rune that went from level 3 to 7 through four purchases is announced once, with a gain
        // of 4.
        const int gain = rune->Level() - levelsBefore.at(rune->ID());
        if (gain <= 0)
            continue;
        rune->RefreshLevel();
        RuneStat::onRuneUpgraded.Raise(*rune, gain, false, "auto_upgrade");
    }
    PlayerData& player = *PlayerData::Instance();
    // The amount is unchanged here, and the call serves to announce it. The explicit copy gives
    // the setter a value of its own, apart from what Tesseracts() returns.
    player.SetTesseracts(Base::BigInteger(player.Tesseracts()), false);
    player.SaveData();
    RefreshAutoUpgradeButton();

    // Levels are counted, not runes: two levels bought for the same rune already take the plural
    // text.
    const std::string text = Localization::Localize(purchases == 1 ? autoUpgradeSingleKeyID : autoUpgradeMultipleKeyID);
    OverlayText::DisplayText(Base::Replace(text, "%upgradeCount%", std::to_string(purchases)));
}

void Page_Runes::FocusFirstUpgradableRune() {
    // The first in the order of runeFrames, not the cheapest. IsUpgradable is false without a
    // rune, so a frame that is found has one to log.
    const auto frame = std::ranges::find_if(runeFrames, [](const auto& each) { return each->IsUpgradable(); });
    const bool found = frame != runeFrames.end();
    Base::Log::Info("[TASK][Page_Runes] FocusFirstUpgradableRune - rune:{}",
                    found ? (*frame)->GetRuneStat()->DataRuneName() : "");
    if (!found)
        return;
    SetFocusArrowVisibility(true);
    focusedFrame = *frame;
    // Places the arrow at once instead of leaving it at its old position until the next
    // LateUpdate.
    LateUpdate();
}

// Forced, or the arrow would go when a popup closes, with the tutorial still waiting.
void Page_Runes::SetFocusArrowVisibility(bool visible) {
    _arrow->EnableForcedVisibility(visible);
    // Without a focused frame LateUpdate returns early and the holder is no longer moved.
    if (!visible)
        focusedFrame = {};
}

// Above the frame the arrow covers none of the frames; it follows the frame as the view scrolls, and is away while
// the frame's top is out of the view.
void Page_Runes::LateUpdate() {
    if (!focusedFrame)
        return;
    // The arrow's parent is moved and switched, so the arrow's own forced visibility isn't touched
    // by scrolling.
    Engine::RectTransform& holder = *_arrow->Owner().Parent()->Get<Engine::RectTransform>();
    const Base::Rect frame = focusedFrame->Owner().Get<Engine::RectTransform>()->WorldRect();
    const Base::Rect view = runesView->WorldRect();
    const Base::Vec2 top{frame.Center().x, frame.Max().y};
    // The extra unit keeps the arrow for a frame flush with the upper edge. In a view from 0 to
    // 100, a top at 100.6 still counts as inside, and one at 102 does not.
    const bool inView = top.y >= view.min.y && top.y <= view.Max().y + 1;
    if (holder.Owner().IsActive() != inView)
        holder.Owner().SetActive(inView);
    const Engine::RectTransform& layer = *holder.ParentRect();
    // Shifts the origin from the layer's pivot to its lower left corner. In a layer of 200 by 100
    // with a centred pivot, the local point (0, 0) becomes (100, 50).
    holder.SetAnchoredPosition(layer.ToLocal(top) + layer.Size() * layer.Pivot());
}

void Page_Runes::RedrawFrames() {
    for (const auto& frame : runeFrames)
        frame->UpdateDisplay();
}

void Page_Runes::UpdateTesseractsTexts(const Base::BigInteger& count) {
    tesseractsCount->SetText(UIParameters::Instance()->GetBigIntegerDisplay().GetFullCleanDisplay(count));
}

void Page_Runes::OnTimeTravel() {
    Base::Log::Info("[TASK][Page_Runes] OnTimeTravel - bottomBarSlot.locked:{}", bottomBarSlot->Locked());
    // The tutorial may have unlocked every slot, which saves nothing.
    if (!bottomBarSlot->Locked() && PlayerData::Instance()->PageRunesUnlocked())
        return;
    // Reached when the slot is locked or when the saved flag is not set, so a slot opened just by
    // the tutorial still gets its unlock saved.
    bottomBarSlot->Unlock();
    bottomBarSlot->SetWarningVisibility(true);
    bottomBarSlot->SetArrowFrameVisibility(true);
    // The time travel has saved its reset already, and the page must not lock again should the game be killed now.
    PlayerData::Instance()->SetPageRunesUnlocked(true);
    PlayerData::Instance()->SaveData();
}

void Page_Runes::OnPlayerDataDeleted() {
    bottomBarSlot->Lock();
    // Writes zero directly and does not ask the player data, so the text doesn't depend on whether
    // the count has been reset yet.
    UpdateTesseractsTexts(0);
}

void Page_Runes::OnTesseractsChanged(const Base::BigInteger& amount) {
    UpdateTesseractsTexts(amount);
    RefreshAutoUpgradeButton();
}

void Page_Runes::OnSlotClicked(const BottomBarSlot& slot) {
    // The event is static and shared by the slots, so the page picks out its own by address.
    if (&slot != bottomBarSlot.Get())
        return;
    PlayerData& player = *PlayerData::Instance();
    // The tutorial also locks the slot of a page that is open.
    if (slot.Locked() && !player.PageRunesUnlocked()) {
        OverlayText::DisplayText(Localization::Localize(pageUnlockTextKeyID));
        return;
    }
    bottomBarSlot->SetWarningVisibility(false);
    bottomBarSlot->SetArrowFrameVisibility(false);
    // Keeps InitPage from showing the arrow frame again.
    player.SetPageRunesCheck(true);
}

void Page_Runes::OnInfoButtonClicked(const InfoButton& button) {
    if (&button == autoUpgradeInfoButton.Get())
        InfoPanel::Instance()->SetText(Localization::Localize(autoUpgradeInfoKeyID), Engine::Label::Align::Center);
}

void Page_Runes::OnRuneUnlocked() {
    RefreshAutoUpgradeButton();
    bottomBarSlot->SetArrowFrameVisibility(true);
}

// A claimed rune is new to the player: the slot calls them to the page.
void Page_Runes::OnMetagoalRewardClaimed(const MetagoalRewardData& metagoal) {
    if (!metagoal.HasAnyRuneFeature())
        return;
    RefreshAutoUpgradeButton();
    bottomBarSlot->SetWarningVisibility(true);
}

void Page_Runes::OnShowPages(int index) {
    // The panel announces page indices to its listeners, and other pages' are ignored.
    if (index != pageIndex)
        return;
    bottomBarSlot->SetWarningVisibility(false);
    RedrawFrames();
}

void Page_Runes::OnPagesShown(int index) {
    // OnPageDisplayed also leads here, so the panel's visibility is checked as well as the index.
    // The frames then play the claim they held back until they could be seen.
    if (index != pageIndex || !PagesPanel::PagesVisible())
        return;
    for (const auto& frame : runeFrames)
        frame->OnVisible();
}

void Page_Runes::OnHidePages(int index) {
    if (index == pageIndex)
        bottomBarSlot->SetWarningVisibility(false);
}

void Page_Runes::OnFrameWarningChanged(bool visible) {
    // Just an icon turning on is passed on: one frame's icon going off says nothing about the
    // other frames.
    if (!visible || !bottomBarSlot || bottomBarSlot->Locked())
        return;
    // No call is needed while the player is already looking at this page.
    if (!PagesPanel::PagesVisible() || PagesPanel::CurrentPageIndex() != pageIndex)
        bottomBarSlot->SetWarningVisibility(true);
}

}  // namespace Game
