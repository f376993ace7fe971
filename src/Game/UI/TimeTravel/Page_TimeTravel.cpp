/*
 * Keeps the time-travel page in step with the player's shards, milestones and tutorial state, and
 * hands the ways of starting to TimeTravelStarts with a callback that closes the page. InitPage
 * sets up the slot in the bottom bar and fills the page. Between OnEnable and OnDisable, static
 * events update single parts, while showing the page runs UpdateContent for the whole. A new
 * highest tier only sets a flag, which the next reset of the auto-scroll turns into an update.
 * Leaving the page cancels its diamond payment.
 */
#include "Game/UI/TimeTravel/Page_TimeTravel.h"

#include "Base/Log.h"
#include "Base/Text.h"
#include "Engine/Assets/Template.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Controls/ScrollView.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Core/GameManager.h"
#include "Game/Core/TimeTravelStarts.h"
#include "Game/Data/Design/GameParametersData.h"
#include "Game/Data/Design/GameProgressionData.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/Statistics/StatisticsData.h"
#include "Game/Effects/OverlayText.h"
#include "Game/Effects/UISquareGlowDrawer.h"
#include "Game/Meta/Metagoals/MetagoalRewardData.h"
#include "Game/Popups/Popup.h"
#include "Game/Popups/PopupManager.h"
#include "Game/Popups/TimeTravel/Popup_TimeTravel.h"
#include "Game/Shop/DiamondPayment.h"
#include "Game/UI/Pages/BottomBarSlot.h"
#include "Game/UI/Pages/PagesPanel.h"
#include "Game/UI/TimeTravel/Page_TimeTravel_MetagoalReward.h"
#include "Game/UI/Tutorial/FTUE.h"
#include "Game/UI/UIParameters.h"
#include "Game/UI/Widgets/InfoButton.h"
#include "Game/UI/Widgets/InfoPanel.h"
#include "Game/UI/Widgets/UIAutoScrollRect.h"
#include "Game/UI/Widgets/UI_HCButton.h"
#include "Game/World/WorldManager.h"
#include "Hollowpine/Extensions/CanvasGroupExtensions.h"
#include "QZR/Localization/Localization.h"

namespace Game {

namespace {

// The stone is moved away under popups rather than switched off, because its active state belongs
// to RefreshVFXVisibility. OnPopupClosed puts it back at 0, 0.
const Base::Vec2 kStoneOutOfSight{0, -2000};

std::string Amount(const Base::BigInteger& value) {
    return UIParameters::Instance()->GetBigIntegerDisplay().GetFullCleanDisplay(value);
}

// Strictly later than ReachTimeTravelTier: while the state still equals it, InitPage locks the
// slot and a click only shows the unlock text.
bool TutorialReachedTimeTravel() {
    return PlayerData::Instance()->CurrentFTUEState() > FTUEState::ReachTimeTravelTier;
}

}  // namespace

REGISTER(Page_TimeTravel)

void Page_TimeTravel::InitPage(int pageNumber) {
    const PlayerData& player = *PlayerData::Instance();
    shards = player.Shards();
    if (TutorialReachedTimeTravel()) {
        // The warning stays until the first time travel has been performed, the arrow frame until
        // OnSlotClicked has recorded a click on the open slot.
        bottomBarSlot->SetWarningVisibility(StatisticsData::Instance()->TimeTravelsPerformed() < 1);
        bottomBarSlot->SetArrowFrameVisibility(!player.PageTimeTravelCheck());
    } else {
        bottomBarSlot->Lock();
    }
    UpdateShardsText();
    UpdateTesseractsText(GameManager::Instance()->OverallTesseractsEarnings());
    // OnDisable does not remove this handler, so the removal here keeps a repeated InitPage from
    // adding it twice.
    autoScrollRect->OnResetBegin.RemoveAll(this);
    autoScrollRect->OnResetBegin.Add(this, &Page_TimeTravel::OnAutoScrollResetBegin);
    UpdateContent();
    Page::InitPage(pageNumber);
}

// These events are static and outlive a disabled page, so an event added here also needs its
// RemoveAll in OnDisable. Without it the page would go on being called, and enabling it again
// would add the handler a second time.
void Page_TimeTravel::OnEnable() {
    PlayerData::onPlayerDataDeleted.Add(this, &Page_TimeTravel::OnPlayerDataDeleted);
    PlayerData::onShardsChanged.Add(this, &Page_TimeTravel::OnShardsChanged);
    GameManager::onOverallTesseractsEarningsChanged.Add(this, &Page_TimeTravel::UpdateTesseractsText);
    GameManager::onTimeTravel.Add(this, &Page_TimeTravel::OnTimeTravel);
    BottomBarSlot::onSlotClicked.Add(this, &Page_TimeTravel::OnSlotClicked);
    FTUE::onTimeTravelMenuUnlock.Add(this, &Page_TimeTravel::OnTimeTravelMenuUnlock);
    FTUE::onFTUEComplete.Add(this, &Page_TimeTravel::OnFTUEComplete);
    Popup::onPopupOpening.Add(this, &Page_TimeTravel::OnPopupOpening);
    Popup::onPopupClosed.Add(this, &Page_TimeTravel::OnPopupClosed);
    WorldManager::onWorldDisplayed.Add(this, &Page_TimeTravel::OnWorldDisplayed);
    AdsManager::onRewardedAdClosed.Add(this, &Page_TimeTravel::OnRewardedAdClosed);
    StatisticsData::onHighestTierReachedChanged.Add(this, &Page_TimeTravel::OnHighestTierReachedChanged);
    PlayerData::onAdsRemovedSet.Add(this, &Page_TimeTravel::RefreshButtonsDisplay);
    PagesPanel::onShowPages.Add(this, &Page_TimeTravel::OnShowPages);
    PagesPanel::onHidePages.Add(this, &Page_TimeTravel::OnHidePages);
    PagesPanel::onPageIndexChanged.Add(this, &Page_TimeTravel::OnPageIndexChanged);
    InfoButton::onInfoButtonClicked.Add(this, &Page_TimeTravel::OnInfoButtonClicked);
    InfoPanel::onInfoPanelHidden.Add(this, &Page_TimeTravel::OnInfoPanelHidden);
}

void Page_TimeTravel::OnDisable() {
    PlayerData::onPlayerDataDeleted.RemoveAll(this);
    PlayerData::onShardsChanged.RemoveAll(this);
    GameManager::onOverallTesseractsEarningsChanged.RemoveAll(this);
    GameManager::onTimeTravel.RemoveAll(this);
    BottomBarSlot::onSlotClicked.RemoveAll(this);
    FTUE::onTimeTravelMenuUnlock.RemoveAll(this);
    FTUE::onFTUEComplete.RemoveAll(this);
    Popup::onPopupOpening.RemoveAll(this);
    Popup::onPopupClosed.RemoveAll(this);
    WorldManager::onWorldDisplayed.RemoveAll(this);
    AdsManager::onRewardedAdClosed.RemoveAll(this);
    StatisticsData::onHighestTierReachedChanged.RemoveAll(this);
    PlayerData::onAdsRemovedSet.RemoveAll(this);
    PagesPanel::onShowPages.RemoveAll(this);
    PagesPanel::onHidePages.RemoveAll(this);
    PagesPanel::onPageIndexChanged.RemoveAll(this);
    InfoButton::onInfoButtonClicked.RemoveAll(this);
    InfoPanel::onInfoPanelHidden.RemoveAll(this);
}

void Page_TimeTravel::OnInfoButtonClicked(InfoButton&) {
    autoScrollRect->SetEnabled(false);
}

void Page_TimeTravel::OnInfoPanelHidden() {
    autoScrollRect->SetEnabled(true);
}

void Page_TimeTravel::UpdateContent() {
    UpdateMetagoalRewards();
    hcButton->SetPrice(TimeTravelStarts::DiamondPrice());
    RefreshButtonsDisplay();
    // A bonus already paid for must reach the reset, which may come after a restart or a page refresh.
    if (!TimeTravelStarts::UnderWay())
        PlayerData::Instance()->SetTimeTravelOption(0);
    // Decides by the cached shards, which InitPage reads from the player and OnShardsChanged keeps
    // up to date.
    RefreshButtonsCanvasGroup();
    UpdateShardsText();
    UpdateTesseractsText(GameManager::Instance()->OverallTesseractsEarnings());
}

void Page_TimeTravel::RefreshButtonsDisplay() {
    // The popup's choice is cast by number, so its values must agree with ButtonsDisplay: 0 for
    // FTUE, 1 for Default, 2 for AdsRemoved.
    SetButtonsDisplay(static_cast<ButtonsDisplay>(Popup_TimeTravel::ChooseButtonsDisplay()));
}

// FTUE leaves the free button alone on the page. Default shows the free, advert and diamond
// buttons with the banner, and AdsRemoved keeps just the advert and diamond buttons.
void Page_TimeTravel::SetButtonsDisplay(ButtonsDisplay display) {
    defaultButton->SetActive(display == ButtonsDisplay::FTUE || display == ButtonsDisplay::Default);
    adButton->SetActive(display != ButtonsDisplay::FTUE);
    hcButton->Owner().SetActive(display != ButtonsDisplay::FTUE);
    removeAdsBanner->SetActive(display == ButtonsDisplay::Default);
}

// Called with shards > 0: at 0 shards the buttons are disabled and the note shows, from 1 shard on
// it is the other way round.
void Page_TimeTravel::SetButtonsCanvasGroupEnabled(bool enabled) {
    Hollowpine::SetInteractable(*buttonsCanvasGroup, enabled, 0);
    noShardsNote->SetActive(!enabled);
}

void Page_TimeTravel::UpdateMetagoalRewards() {
    // The rows are copied out first, because destroying one can change the list of children that
    // the loop would be walking.
    const std::vector<Engine::SceneObject*> rows(_metagoalRewardContainer->Children().begin(),
                                                 _metagoalRewardContainer->Children().end());
    // The old rows must be gone at once: MetagoalRowCount below counts the container's children,
    // and leftovers would keep the frame visible with nothing new in it.
    for (Engine::SceneObject* row : rows)
        row->DestroyImmediately();
    const PlayerData& player = *PlayerData::Instance();
    const PlayerData::Milestones claimable = player.GetMetagoalRewardClaimable();
    const auto addRow = [this](const MetagoalRewardData& metagoal, bool canClaim) {
        metagoalRewardTemplate->Instantiate<Page_TimeTravel_MetagoalReward>(_metagoalRewardContainer)
            .SetReward(metagoal, canClaim);
    };
    // Claimable milestones take the place of the preview. With three of them there are three
    // bright rows; with none, the next milestone stands alone and faded; if there is no next one
    // either, the count is 0 and the frame is hidden.
    if (!claimable.empty()) {
        for (const MetagoalRewardData* metagoal : claimable)
            addRow(*metagoal, true);
    } else if (const MetagoalRewardData* next = player.GetFirstNextClaimableMetagoalReward()) {
        addRow(*next, false);
    }
    metagoalRewardsFrame->SetActive(MetagoalRowCount() > 0);
    _metagoalRewardScrollRect->SetVerticalNormalizedPosition(1);
}

int Page_TimeTravel::MetagoalRowCount() const {
    return static_cast<int>(_metagoalRewardContainer->Children().size());
}

void Page_TimeTravel::RefreshVFXVisibility(bool visibility, bool force) {
    // A repeated state does nothing unless forced, so a caller that needs the glow and the stone
    // set again has to pass force.
    if (!force && visibility == VFXVisibility)
        return;
    Page::RefreshVFXVisibility(visibility, force);
    if (squaresVFX)
        squaresVFX->SetPlaying(visibility);
    greatstoneRect->Owner().SetActive(visibility);
}

void Page_TimeTravel::ClickTimeTravelButton() {
    // While a time travel is under way the popup stays shut, so no second start can be asked for
    // from here.
    if (TimeTravelStarts::UnderWay())
        return;
    PopupManager::Instance()->OpenPopup<Popup_TimeTravel>();
}

void Page_TimeTravel::StartTimeTravel() {
    TimeTravelStarts::Free([this] { ClosePage(); });
}

void Page_TimeTravel::StartTimeTravelWithDiamonds() {
    // The first callback closes this page; the second needs nothing from the page and raises the
    // static event for its listeners.
    TimeTravelStarts::WithDiamonds(*this, [this] { ClosePage(); }, [] { onTimeTravelStartedWithHC.Raise(); });
}

void Page_TimeTravel::ArmDiamondBonus() {
    // Passes on the price that the button holds, which UpdateContent last set from DiamondPrice,
    // instead of asking for it anew.
    TimeTravelStarts::ArmDiamondBonus(*this, hcButton->Price(), [this] { ClosePage(); });
}

// The popup hears the same advert. Whichever starts first, the other finds the time travel under way.
void Page_TimeTravel::OnRewardedAdClosed(AdsManager::AdType type, bool rewarded) {
    TimeTravelStarts::OnRewardedAdClosed(type, rewarded, [this] { ClosePage(); });
}

// OnHighestTierReachedChanged sets the flag. Since an update destroys and rebuilds the rows, it
// waits here until the list begins its reset instead of replacing them in the middle of a drift.
// Without a new tier the reset leaves the rows alone.
void Page_TimeTravel::OnAutoScrollResetBegin() {
    if (!_updateContent)
        return;
    _updateContent = false;
    UpdateContent();
}

void Page_TimeTravel::OnPlayerDataDeleted() {
    bottomBarSlot->Lock();
}

// Only the cached amount and its text follow at once. The buttons and the note are set again by
// UpdateContent or when a world is displayed.
void Page_TimeTravel::OnShardsChanged(const Base::BigInteger& amount) {
    shards = amount;
    UpdateShardsText();
}

void Page_TimeTravel::UpdateShardsText() {
    shardsCount->SetText(Amount(shards));
}

void Page_TimeTravel::UpdateTesseractsText(const Base::BigInteger& tesseracts) {
    tesseractsCount->SetText(Amount(tesseracts));
}

void Page_TimeTravel::OnTimeTravel() {
    bottomBarSlot->SetWarningVisibility(false);
}

void Page_TimeTravel::OnSlotClicked(const BottomBarSlot& slot) {
    // Slots share one static event, so clicks on the other ones arrive here too.
    if (&slot != bottomBarSlot.Get())
        return;
    if (TutorialReachedTimeTravel()) {
        bottomBarSlot->SetArrowFrameVisibility(false);
        // Kept in the player's data, so the next InitPage leaves the arrow frame hidden.
        PlayerData::Instance()->SetPageTimeTravelCheck(true);
        return;
    }
    // The slot is still locked here, so the click names the tier that opens it: with a
    // timeTravelTier of 20, "%tier%" in the text becomes "20".
    const int tier = DesignData().GetGameProgression()->timeTravelTier;
    OverlayText::DisplayText(
        Base::Replace(QZR::Localization::Localize(pageUnlockTextKeyID), "%tier%", std::to_string(tier)));
}

// Unlocking through the tutorial step draws attention with the warning and the arrow frame,
// whereas OnFTUEComplete unlocks the slot and clears both.
void Page_TimeTravel::OnTimeTravelMenuUnlock() {
    bottomBarSlot->Unlock();
    bottomBarSlot->SetWarningVisibility(true);
    bottomBarSlot->SetArrowFrameVisibility(true);
}

void Page_TimeTravel::OnFTUEComplete() {
    bottomBarSlot->Unlock();
    bottomBarSlot->SetWarningVisibility(false);
    bottomBarSlot->SetArrowFrameVisibility(false);
}

void Page_TimeTravel::OnPopupOpening(const Popup&) {
    greatstoneRect->SetAnchoredPosition(kStoneOutOfSight);
}

void Page_TimeTravel::OnPopupClosed(const Popup&) {
    // Popups can overlap: when one of two closes, the other is still visible and the stone stays
    // away until that one closes as well.
    if (!PopupManager::Instance()->AnyPopupVisible())
        greatstoneRect->SetAnchoredPosition({0, 0});
}

// The panel reports the index of the page shown, and pages other than this one must ignore it.
void Page_TimeTravel::OnShowPages(int index) {
    if (index == pageIndex)
        ShowFromTheTop();
}

// The milestones drift only once the page has come up on their first row.
void Page_TimeTravel::ShowFromTheTop() {
    UpdateContent();
    autoScrollRect->RestAtStart();
}

void Page_TimeTravel::OnHidePages(int index) {
    if (index == pageIndex)
        DiamondPayment::Of(*this).Cancel();
}

// A change of index can come while the pages are hidden. Then, as when another page is chosen, the
// payment is cancelled and the content is left for OnShowPages to update.
void Page_TimeTravel::OnPageIndexChanged(int index) {
    if (index == pageIndex && PagesPanel::PagesVisible())
        ShowFromTheTop();
    else
        DiamondPayment::Of(*this).Cancel();
}

void Page_TimeTravel::Check() const {
    Page::Check();
    // OnSlotClicked needs this key while the slot is locked, a path that is easily missed when
    // playing from a later save.
    QZR::Localization::RequireKnownKey(pageUnlockTextKeyID);
}

}  // namespace Game
