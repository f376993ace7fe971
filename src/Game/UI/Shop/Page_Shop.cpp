/*
 * Runs the shop page as a whole: its three tabs, its set-up, its warnings, its scrolling to a
 * section and its part in the tutorial. InitPage builds the panels and fills each section, but
 * stops early while the shop is locked; OnShopUnlock then makes up for the rest. Afterwards the
 * page is driven by events, which OnEnable subscribes to and OnDisable drops again. Six check
 * flags, where true means that there is nothing left to see, decide whether the warnings show, and
 * LateUpdate sets them as the offers scroll into view. The initialized flag keeps a change of
 * language from touching sections that are not set up yet.
 */
#include "Game/UI/Shop/Page_Shop.h"

#include "Base/Maths.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Time.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Controls/ScrollView.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Core/GameManager.h"
#include "Game/Data/Design/GameParametersData.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/Statistics/StatisticsData.h"
#include "Game/Data/TimeData.h"
#include "Game/Effects/OverlayText.h"
#include "Game/Effects/UISquareGlowDrawer.h"
#include "Game/Events/TLEManager.h"
#include "Game/Meta/Rewards/MetaReward.h"
#include "Game/Pets/PetData.h"
#include "Game/Shop/Tiles/UI_Free_Diamonds_Offer.h"
#include "Game/Shop/Tiles/UI_Shop_Diamonds_Offer.h"
#include "Game/Shop/Tiles/UI_VIPBundleDisplay.h"
#include "Game/Shop/TimeManager.h"
#include "Game/Shop/VIPPackSystem.h"
#include "Game/UI/Pages/BottomBarSlot.h"
#include "Game/UI/Pages/PagesPanel.h"
#include "Game/UI/Shop/Page_Shop_Caroussel.h"
#include "Game/UI/Shop/PiggyBankFeedback.h"
#include "Game/UI/Shop/UIChestsExtraRewardProgression.h"
#include "Game/UI/Shop/UIDailyDealPanel.h"
#include "Game/UI/Shop/UI_EggsOffer.h"
#include "Game/UI/TopBar.h"
#include "Game/UI/Tutorial/FTUE.h"
#include "Game/UI/Tutorial/UIFocusArrow.h"
#include "Game/UI/Widgets/InfoButton.h"
#include "Game/UI/Widgets/TLECurrencyDisplay.h"
#include "Game/UI/Widgets/UIProgressBar.h"
#include "Game/UI/Widgets/UI_HCButton.h"
#include "Game/World/WorldManager.h"
#include "Hollowpine/UI/SceneElements.h"
#include "QZR/Localization/Localization.h"

namespace Game {

namespace {

FTUEState TutorialState() {
    return PlayerData::Instance()->CurrentFTUEState();
}

}  // namespace

REGISTER(Page_Shop)

bool Page_Shop::FtueStepDailyDeal() {
    return TutorialState() == FTUEState::DailyDeal;
}

bool Page_Shop::FtueStepLevelUp() {
    return TutorialState() == FTUEState::LevelUpPet;
}

// ---- Tabs ----------------------------------------------------------------------------------------------------------

void Page_Shop::Panel::SetEnabled(bool enabled) const {
    // A hidden panel ignores the switch until Show clears the mark. This lets SetPanel and
    // InitToFirstPanel run over all panels without bringing back a tab that has nothing to show.
    if (hidden)
        return;
    gameObject->SetActive(enabled);
    tab->SetActive(true);
    buttonEnabled->SetActive(enabled);
    buttonText->SetColor(enabled ? selectedTextColor : unselectedTextColor);
}

// Takes away the tab as well as the content, and sets the mark that makes SetEnabled do nothing.
void Page_Shop::Panel::Hide() {
    gameObject->SetActive(false);
    buttonEnabled->SetActive(false);
    tab->SetActive(false);
    hidden = true;
}

// Brings back the tab only, unselected and with its content still off. To open the panel as well,
// call SetEnabled afterwards.
void Page_Shop::Panel::Show() {
    gameObject->SetActive(false);
    buttonEnabled->SetActive(false);
    tab->SetActive(true);
    buttonText->SetColor(unselectedTextColor);
    hidden = false;
}

// InitPage may run more than once, so panels that already exist are kept. The four lists are read
// in parallel, entry by entry, and Check makes sure that each has three.
void Page_Shop::BuildPanels() {
    if (!panels.empty())
        return;
    for (size_t i = 0; i < panelContents.size(); ++i)
        panels.push_back({panelContents.at(i), panelTabs.at(i), panelTabsSelected.at(i), panelTabLabels.at(i),
                          tabTextSelectedColor, tabTextUnselectedColor});
}

// Opens one tab and closes the others. The current index is stored before the event is raised, so
// listeners already see the new one, although the contents are swapped only afterwards. Opening a
// tab also marks it as seen in the player's data.
void Page_Shop::SetPanel(int index) {
    currentPanel = index;
    onPanelOpen.Raise(index);
    // During the daily deal step the arrow leads the player back to the main tab whenever another
    // one is opened.
    if (FtueStepDailyDeal())
        SetFTUEDailyDealTabArrow(index != kMainOffersPanel);
    for (size_t i = 0; i < panels.size(); ++i)
        panels[i].SetEnabled(static_cast<int>(i) == index);
    if (currentPanel == kEventPanel)
        onTLEPanelOpen.Raise();
    PlayerData& player = *PlayerData::Instance();
    player.SetPageShopCheck(index, true);
    if (index == kEventPanel) {
        // Read after SetPageShopCheck above, so that this visit already counts.
        arrowFramePiggyBank->SetActive(GameManager::Instance()->piggyBankEnabled && !player.PageShopCheck03());
        player.SetPiggyBankFillCheck(true);
        onPiggyBankPanelDisplay.Raise();
    } else if (index == kSpecialOffersPanel) {
        arrowFramePermanentOffers->SetActive(false);
    }
    // Comes last because it reads the seen marks that were just set.
    RefreshRibbonVisibility();
}

// Unlike SetPanel it raises no event and marks nothing as seen, since opening the first tab during
// the set-up is not a visit by the player.
void Page_Shop::InitToFirstPanel() {
    currentPanel = kMainOffersPanel;
    if (FtueStepDailyDeal())
        SetFTUEDailyDealTabArrow(false);
    for (size_t i = 0; i < panels.size(); ++i)
        panels[i].SetEnabled(static_cast<int>(i) == kMainOffersPanel);
}

// The arrow frame stays on the slot as long as one tab has not been seen. The third tab counts
// only with the piggy bank switched on; otherwise the frame could wait for a tab that is not
// there.
void Page_Shop::RefreshRibbonVisibility() {
    const PlayerData& player = *PlayerData::Instance();
    bottomBarSlot->SetArrowFrameVisibility(!player.PageShopCheck01() || !player.PageShopCheck02() ||
                                           (GameManager::Instance()->piggyBankEnabled && !player.PageShopCheck03()));
}

void Page_Shop::UpdateInterstitialVisibility() {
    const bool allowed = AdsManager::Instance()->InterstitialAllowed();
    _interstitialBanner->SetActive(allowed);
    const float top = allowed ? _pageTopMarginWithInterstitialBanner : _pageTopMarginWithoutInterstitialBanner;
    for (const Panel& panel : panels) {
        Engine::RectTransform& rect = *panel.gameObject->Get<Engine::RectTransform>();
        // The offset is measured downwards from the top edge, hence the minus sign: a margin of
        // 120 gives a y of -120. The x value is kept as it was.
        rect.SetOffsetMax({rect.OffsetMax().x, -top});
    }
}

void Page_Shop::SetBannersVisibility(bool show) {
    bannerPopular->SetActive(show);
    bannerBestValue->SetActive(show);
}

// ---- Set-up --------------------------------------------------------------------------------------------------------

void Page_Shop::InitPage(int pageNumber) {
    // Must come first, as the banner margins, the first tab and the event tab below all work on
    // the panels.
    BuildPanels();
    const PlayerData& player = *PlayerData::Instance();
    UpdateInterstitialVisibility();
    SetBannersVisibility(GameManager::Instance()->shopBannersEnabled);
    piggyBankCheatsLayout->SetActive(false);
    InitToFirstPanel();
    // Outside an event its tab has nothing to show.
    panels.at(kEventPanel).Hide();
    arrowFramePermanentOffers->SetActive(!player.PageShopCheck01());
    arrowFramePiggyBank->SetActive(GameManager::Instance()->piggyBankEnabled && !player.PageShopCheck03());

    _caroussel->Init();
    RefreshGoldOffersPurchaseButtons();
    RefreshGoldOffersAmount();
    InitPermanentOffers();
    InitializeEggsOffers();
    InitDiamondsOffers();

    // Comes after the event tab was hidden above, and shows it again if the piggy bank is switched
    // on.
    InitPiggyBank();

    const FTUEState state = player.CurrentFTUEState();
    if (state == FTUEState::DailyDeal || state == FTUEState::LevelUpPet) {
        ShowFTUEDailyDeal(state == FTUEState::LevelUpPet);
        ShrinkDailyDeals();
    } else {
        SetFTUEDailyDealVisible(false);
        ExpandDailyDeals();
    }

    // A locked shop stops here with its timers, deals and warnings untouched and initialized not
    // set. The base class is still told of the page number, on this way out as on the full one.
    if (!player.PageShopUnlocked()) {
        bottomBarSlot->Lock();
        Page::InitPage(pageNumber);
        return;
    }

    RefreshFreeEggsOffersDisplay();
    RestartTimers();
    HideUnavailableFreeOffers();
    RefreshAllDailyDealPanels();
    if (state == FTUEState::LevelUpPet)
        ShowFTUEDailyDeal(true);
    UpdateDailyDealsHCRefreshButton();
    UpdateDailyDealsRefreshButtons();
    SetDailyDealsTierValue();
    UpdateLockPanelStates();
    RefreshVIPBundle();
    // Before the first time travel the daily deals stay in their short form. This overrides the
    // choice made above for the tutorial.
    if (StatisticsData::Instance()->TimeTravelsPerformed() < 1)
        ShrinkDailyDeals();
    else
        ExpandDailyDeals();
    bottomBarSlot->Unlock();

    InitWarnings();
    RefreshRibbonVisibility();
    SetUIBurstParticleTarget();
    Page::InitPage(pageNumber);
    // Set before the event part is called, which belongs to a page that is ready.
    initialized = true;
    // If the event manager was ready before this page, the handler is called directly instead of
    // waiting for the manager to announce itself.
    if (TLEManager::Instance()->Initialized())
        OnTLEManagerInitialized();
}

// The events are shared by the whole game and can outlive this page, so each subscription needs
// its counterpart in OnDisable. An event added here alone would go on calling the page after it is
// disabled, and would call it twice once it is enabled again.
void Page_Shop::OnEnable() {
    PlayerData::onPlayerDataDeleted.Add(this, &Page_Shop::OnPlayerDataDeleted);
    AdsManager::onRewardedAdClosed.Add(this, &Page_Shop::OnRewardedAdClosed);
    FTUE::onShopUnlock.Add(this, &Page_Shop::OnShopUnlock);
    FTUE::onFTUEStateChanged.Add(this, &Page_Shop::OnFTUEStateChanged);
    FTUE::onFTUEComplete.Add(this, &Page_Shop::OnFTUEComplete);
    BottomBarSlot::onSlotClicked.Add(this, &Page_Shop::OnSlotClicked);
    WorldManager::onWorldCreated.Add(this, &Page_Shop::OnWorldCreated);
    PlayerData::onDiamondsChanged.Add(this, &Page_Shop::OnDiamondsChanged);
    GameManager::onSecondsBeforeNextDayRefreshed.Add(this, &Page_Shop::OnSecondsBeforeNextDayRefreshed);
    PlayerData::onNewDailyDeals.Add(this, &Page_Shop::OnNewDailyDeals);
    PlayerData::onDailyDealsRefreshed.Add(this, &Page_Shop::OnDailyDealsRefreshed);
    GameManager::onTimeTravel.Add(this, &Page_Shop::OnTimeTravel);
    MetaReward::onDailyShopDeralSlotUnlocked.Add(this, &Page_Shop::OnDailyShopDealSlotUnlocked);
    UIChestsExtraRewardProgression::onChestsPointProgressionIncreased.Add(this, &Page_Shop::TriggerChestPointBurst);
    PagesPanel::onGoingToPage.Add(this, &Page_Shop::OnGoingToPage);
    PagesPanel::onPagesShown.Add(this, &Page_Shop::OnPagesShown);
    PagesPanel::onPageDisplayed.Add(this, &Page_Shop::OnPageDisplayed);
    TopBar::onGoldButtonPlusClicked.Add(this, &Page_Shop::FocusOnGoldOffers);
    TopBar::onDiamondsButtonPlusClicked.Add(this, &Page_Shop::FocusOnDiamonds);
    focusOnDiamonds.Add(this, &Page_Shop::FocusOnDiamonds);
    focusOnEggsOffers.Add(this, &Page_Shop::FocusOnEggsOffers);
    focusOnTLEPets.Add(this, &Page_Shop::FocusOnTLEPets);
    onRequestDailyDealPurchase.Add(this, &Page_Shop::OnRequestDailyDealPurchase);
    InfoButton::onInfoButtonClicked.Add(this, &Page_Shop::OnInfoButtonClicked);
    StatisticsData::onHighestTierReachedChanged.Add(this, &Page_Shop::OnHighestTierReachedChanged);
    PetData::onPetUnlocked.Add(this, &Page_Shop::OnPetUnlocked);
    UI_EggsOffer::onDisplayKeyButton.Add(this, &Page_Shop::OnDisplayKeyButton);
    UI_Free_Diamonds_Offer::onAdLoadedModeDisplayed.Add(this, &Page_Shop::OnFreeDiamondsAdLoaded);
    // The four permanent bonuses share one handler.
    for (auto* owned : {&PlayerData::onAdsRemovedSet, &PlayerData::onTesseractsDoubledSet,
                        &PlayerData::onEggSpawnRateDoubledSet, &PlayerData::onGoldenGiftBoxSet})
        owned->Add(this, &Page_Shop::OnOwnedFlagSet);
    VIPPackSystem::onVIPPackAvailabilityChanged.Add(this, &Page_Shop::RefreshVIPBundle);
    PlayerData::onPiggyBankEggsCollectedChanged.Add(this, &Page_Shop::OnPiggyBankEggsCollectedChanged);
    PlayerData::onPiggyBankLevelChanged.Add(this, &Page_Shop::OnPiggyBankLevelChanged);
    PlayerData::onPiggyBankCompleteSet.Add(this, &Page_Shop::SetPiggyBankPanelComplete);
    TimeManager::onPiggyBankTimerRefreshed.Add(this, &Page_Shop::OnPiggyBankTimerRefreshed);
    TimeManager::onPiggyBankTimerEnded.Add(this, &Page_Shop::OnPiggyBankTimerEnded);
    // A lambda, but registered under this page like the rest, so RemoveAll(this) finds it too.
    PiggyBankFeedback::onPiggyBankFeedbackClicked.Add(this, [this] { SetPanel(kEventPanel); });
    AddTLEListeners();
}

void Page_Shop::OnDisable() {
    RemoveTLEListeners();
    PlayerData::onPlayerDataDeleted.RemoveAll(this);
    AdsManager::onRewardedAdClosed.RemoveAll(this);
    FTUE::onShopUnlock.RemoveAll(this);
    FTUE::onFTUEStateChanged.RemoveAll(this);
    FTUE::onFTUEComplete.RemoveAll(this);
    BottomBarSlot::onSlotClicked.RemoveAll(this);
    WorldManager::onWorldCreated.RemoveAll(this);
    PlayerData::onDiamondsChanged.RemoveAll(this);
    GameManager::onSecondsBeforeNextDayRefreshed.RemoveAll(this);
    PlayerData::onNewDailyDeals.RemoveAll(this);
    PlayerData::onDailyDealsRefreshed.RemoveAll(this);
    GameManager::onTimeTravel.RemoveAll(this);
    MetaReward::onDailyShopDeralSlotUnlocked.RemoveAll(this);
    UIChestsExtraRewardProgression::onChestsPointProgressionIncreased.RemoveAll(this);
    PagesPanel::onGoingToPage.RemoveAll(this);
    PagesPanel::onPagesShown.RemoveAll(this);
    PagesPanel::onPageDisplayed.RemoveAll(this);
    TopBar::onGoldButtonPlusClicked.RemoveAll(this);
    TopBar::onDiamondsButtonPlusClicked.RemoveAll(this);
    focusOnDiamonds.RemoveAll(this);
    focusOnEggsOffers.RemoveAll(this);
    focusOnTLEPets.RemoveAll(this);
    onRequestDailyDealPurchase.RemoveAll(this);
    InfoButton::onInfoButtonClicked.RemoveAll(this);
    StatisticsData::onHighestTierReachedChanged.RemoveAll(this);
    PetData::onPetUnlocked.RemoveAll(this);
    UI_EggsOffer::onDisplayKeyButton.RemoveAll(this);
    UI_Free_Diamonds_Offer::onAdLoadedModeDisplayed.RemoveAll(this);
    for (auto* owned : {&PlayerData::onAdsRemovedSet, &PlayerData::onTesseractsDoubledSet,
                        &PlayerData::onEggSpawnRateDoubledSet, &PlayerData::onGoldenGiftBoxSet})
        owned->RemoveAll(this);
    VIPPackSystem::onVIPPackAvailabilityChanged.RemoveAll(this);
    PlayerData::onPiggyBankEggsCollectedChanged.RemoveAll(this);
    PlayerData::onPiggyBankLevelChanged.RemoveAll(this);
    PlayerData::onPiggyBankCompleteSet.RemoveAll(this);
    TimeManager::onPiggyBankTimerRefreshed.RemoveAll(this);
    TimeManager::onPiggyBankTimerEnded.RemoveAll(this);
    PiggyBankFeedback::onPiggyBankFeedbackClicked.RemoveAll(this);
}

void Page_Shop::OnDestroy() {
    currentPanel = kMainOffersPanel;
}

void Page_Shop::OnLocalizationChanged() {
    // These texts are cached with their marks, such as "%timer%" and "%amount%", still in them,
    // and filled in where they are shown. The running countdowns therefore change language at
    // their next refresh, without being redrawn here.
    goldEarnedLocaText = QZR::Localization::Localize(goldEarnedKeyID);
    newDailyDealsInLocaText = QZR::Localization::Localize(newDailyDealsInKeyID);
    readyInLocaText = QZR::Localization::Localize(readyInKeyID);
    diamondsEarnedLocaText = QZR::Localization::Localize(diamondsEarnedKeyID);
    piggyBankLocaText = QZR::Localization::Localize(piggyBankKeyID);
    levelLocaText = QZR::Localization::Localize(levelKeyID);
    expiresInLocaText = QZR::Localization::Localize(expiresInKeyID);
    // Also comes at the creation, before the page is set up.
    if (panels.empty())
        return;
    RefreshTLETabLabel();
    TLERefreshPermanentOffers();
    // What follows redraws texts that were written once during the set-up, so it waits until that
    // is complete.
    if (!initialized)
        return;
    RefreshFreeEggsOffersDisplay();
    UpdatePiggyBankContent(PlayerData::Instance()->PiggyBankLevel());
    if (TLETabShown())
        RefreshTLEDescriptionAndExpirationText();
}

// Repeated calls with the same value are dropped, as restarting the effects of each tile is not
// free. With force the state is applied again even if it has not changed, for instance to tiles
// that were filled in the meantime.
void Page_Shop::RefreshVFXVisibility(bool visibility, bool force) {
    if (!force && visibility == VFXVisibility)
        return;
    Page::RefreshVFXVisibility(visibility, force);
    for (const auto& animator : warningAnimators)
        animator->SetEnabled(visibility);
    for (const auto& panel : dailyDealPanels) {
        if (visibility)
            panel->RefreshSquaresVFX();
        else
            panel->StopSquaresVFX();
    }
    if (visibility)
        ftueDailyDealPanel->RefreshSquaresVFX();
    else
        ftueDailyDealPanel->StopSquaresVFX();
    // This effect may be left unset, unlike the others.
    if (squaresVFXPiggyBank)
        squaresVFXPiggyBank->SetPlaying(visibility);
    for (const auto& glow : squaresVFXPermanentOffers)
        glow->SetPlaying(visibility);
}

// ---- Warnings ------------------------------------------------------------------------------------------------------

void Page_Shop::SetWarningsByKeys() {
    const PlayerData& player = *PlayerData::Instance();
    // True means that there is nothing to point at: without a key the check is true, while 2 keys
    // make it false and so raise the warning.
    keyWarningCheck01 = player.Keys01() < 1;
    keyWarningCheck02 = player.Keys02() < 1;
    keyWarningCheck03 = player.Keys03() < 1;
}

// Sets the six checks from the player's data, then shows or hides both marks, the one on the
// bottom bar slot and the one on the main tab, by the same answer. Up to and including the
// LevelUpPet step all six count as seen, so that no warning competes with the tutorial.
void Page_Shop::InitWarnings() {
    if (TutorialState() > FTUEState::LevelUpPet) {
        SetWarningsByKeys();
        PlayerData& player = *PlayerData::Instance();
        adWarningCheck01 = !freeEggsOfferUnlocked;
        adWarningCheck02 = !freeRareEggsOfferUnlocked;
        // Counts as seen once the day's limit is reached: with a limit of 3, two adverts watched
        // still raise the warning and three do not.
        freeDiamondsWarningCheck = player.GetFreeDiamondsOfferAdsWatchedToday() >=
                                   DesignData().GetGameParametersData()->maxFreeDiamondsOffersPerDay;
    } else {
        keyWarningCheck01 = keyWarningCheck02 = keyWarningCheck03 = true;
        freeDiamondsWarningCheck = adWarningCheck01 = adWarningCheck02 = true;
    }
    bottomBarSlot->SetWarningVisibility(AnyWarning());
    mainOffersWarningImage->SetEnabled(AnyWarning());
}

// The checks are stored the other way round from the answer: a single false one is enough for a
// warning.
bool Page_Shop::AnyWarning() const {
    return !(keyWarningCheck01 && keyWarningCheck02 && keyWarningCheck03 && freeDiamondsWarningCheck &&
             adWarningCheck01 && adWarningCheck02);
}

void Page_Shop::ShowSlotWarning() {
    bottomBarSlot->SetWarningVisibility(true);
}

// Offers count from 1, so index 2 stands for keyWarningCheck02. Indices outside 1 to 3 are
// ignored, and so is an offer whose warning is already pending; only the change from seen to
// unseen lights up the slot.
void Page_Shop::OnDisplayKeyButton(int eggsOfferIndex) {
    bool* checks[] = {&keyWarningCheck01, &keyWarningCheck02, &keyWarningCheck03};
    if (eggsOfferIndex < 1 || eggsOfferIndex > 3 || !*checks[eggsOfferIndex - 1])
        return;
    *checks[eggsOfferIndex - 1] = false;
    ShowSlotWarning();
}

// An advert that becomes ready makes the offer worth showing again, even if it was seen before.
void Page_Shop::OnFreeDiamondsAdLoaded() {
    freeDiamondsWarningCheck = false;
    ShowSlotWarning();
}

// Compares heights only, from centre to centre and with both limits included. The sideways
// position does not matter, as the panel scrolls up and down.
bool Page_Shop::IsWarningWarningAnchorOnScreen(const Engine::RectTransform& anchor) const {
    const float y = anchor.WorldRect().Center().y;
    return y >= checkAnchorBottom->WorldRect().Center().y && y <= checkAnchorTop->WorldRect().Center().y;
}

// Sees to it that a warning goes away once the player has actually had its offer in view. It does
// its work only while this page and its main tab are the ones displayed and something is still
// pending, so most of the checks cost nothing on other pages.
void Page_Shop::LateUpdate() {
    if (currentPanel != kMainOffersPanel || !PagesPanel::PagesVisible() ||
        PagesPanel::CurrentPageIndex() != pageIndex || !AnyWarning())
        return;
    // Through the references, so that an anchor which is gone throws rather than reads a null.
    const std::pair<bool*, const Engine::Ref<Engine::RectTransform>*> checks[] = {
        {&adWarningCheck01, &warningIconAnchorAd01},
        {&adWarningCheck02, &warningIconAnchorAd02},
        {&freeDiamondsWarningCheck, &warningIconAnchorFreeDiamonds},
        {&keyWarningCheck01, &warningIconAnchorKeys01},
        {&keyWarningCheck02, &warningIconAnchorKeys02},
        {&keyWarningCheck03, &warningIconAnchorKeys03},
    };
    // Each anchor clears its own check only. A check that is already true is not measured again.
    for (const auto& [check, anchor] : checks) {
        if (!*check && IsWarningWarningAnchorOnScreen(**anchor))
            *check = true;
    }
    // The marks stand for all six checks together, so they go out only when the last one has been
    // seen.
    if (!AnyWarning()) {
        bottomBarSlot->SetWarningVisibility(false);
        mainOffersWarningImage->SetEnabled(false);
    }
}

// The target belongs to SceneElements and is not this page's own, so it is set again right before
// a reward is collected and not just once during the set-up.
void Page_Shop::SetUIBurstParticleTarget() {
    Hollowpine::SceneElements::SetUIParticlesTarget(tleCurrencyImageInShop);
}

// Puts off a call to one of the page's methods by some frames. With a count of zero it does not
// wait at all, and without an action it only waits.
Engine::Routine Page_Shop::ExecuteNextFrames(void (Page_Shop::*action)(), int nbFrames) {
    for (int frame = 0; frame < nbFrames; ++frame)
        co_await NextFrame();
    if (action)
        (this->*action)();
}

// ---- Focus ---------------------------------------------------------------------------------------------------------

// The section's heading comes to the top of the view, so that the rows above it are gone whole rather than cut by the
// edge.
void Page_Shop::FocusOnOfferLayout(Engine::RectTransform& heading, bool playAnim) {
    const float target = scrollRectMainOffers->NormalizedPositionAtStartOf(heading).y;
    if (playAnim) {
        // An earlier scroll must end first, or two routines would set the position in the same
        // frame and pull the view back and forth. The direct jump below stops it for the same
        // reason.
        StopFocusAnim();
        focusAnim = StartRoutine(PlayFocusAnim(target, 1));
    } else {
        StopFocusAnim();
        scrollRectMainOffers->SetVerticalNormalizedPosition(target);
    }
}

// Moves from the position at the start to the target along the curve: from 1 to 0.4, a curve value
// of 0.5 gives 0.7. A curve without duration skips the loop and jumps straight to the target.
Engine::Routine Page_Shop::PlayFocusAnim(float targetPos, float speedScale) {
    const float duration = focusCurve.Duration();
    const float start = scrollRectMainOffers->VerticalNormalizedPosition();
    float elapsed = 0;
    while (elapsed < duration) {
        co_await NextFrame();
        // The last frame usually overshoots the duration, so the time is capped before the curve
        // is read.
        elapsed += Engine::Time::Delta() * speedScale;
        scrollRectMainOffers->SetVerticalNormalizedPosition(
            Base::Lerp(start, targetPos, focusCurve.Evaluate(std::min(elapsed, duration))));
    }
    // Lands exactly on the target, even if the curve does not end at 1.
    scrollRectMainOffers->SetVerticalNormalizedPosition(targetPos);
}

void Page_Shop::StopFocusAnim() {
    focusAnim.Stop();
    focusAnim = {};
}

void Page_Shop::FocusOnSection(Engine::RectTransform& heading) {
    // Both this and the test below must be read before SetPanel, which makes the main tab the
    // current one and would so turn every jump into an animated scroll.
    const bool open = bottomBarSlot->Selected();
    // Only a scroll the player is already looking at is animated; from another tab the main panel opens in place.
    const bool animated = open && currentPanel == kMainOffersPanel && PagesPanel::PagesVisible();
    // The scroll view measures a panel only while it is shown.
    SetPanel(kMainOffersPanel);
    // The scroll is in place before the slot is clicked, so the page comes into view already at
    // the right section.
    FocusOnOfferLayout(heading, animated);
    if (!open)
        bottomBarSlot->Click();
}

void Page_Shop::FocusOnDiamonds() {
    FocusOnSection(*diamondsOffersHeading);
}

// The tutorial's deal stands under the heading, above the others.
void Page_Shop::FocusOnDailyDeals() {
    FocusOnSection(*dailyDealsHeading);
}

void Page_Shop::FocusOnEggsOffers() {
    FocusOnSection(*eggsOffersHeading);
}

void Page_Shop::FocusOnGoldOffers() {
    FocusOnSection(*goldOffersHeading);
}

// Opens the event tab as it stands, without scrolling. As in FocusOnSection the tab is chosen
// first and the page brought up after it, if it is not already open.
void Page_Shop::FocusOnTLEPets() {
    SetPanel(kEventPanel);
    if (!bottomBarSlot->Selected())
        bottomBarSlot->Click();
}

// ---- The page shown, and the tutorial
// --------------------------------------------------------------------------------

void Page_Shop::OnGoingToPage(Page& page) {
    // Whether interstitials are allowed can change between two visits, so the banner and the
    // margins are settled again on the way to the page.
    if (&page == this)
        UpdateInterstitialVisibility();
}

// The pages coming into view and a single page being displayed are separate events, one naming an
// index and the other the page. Both end in OnPageShown.
void Page_Shop::OnPagesShown(int index) {
    if (index == pageIndex)
        OnPageShown();
}

void Page_Shop::OnPageDisplayed(Page& page) {
    if (&page == this)
        OnPageShown();
}

void Page_Shop::OnPageShown() {
    // During the daily deal step each showing of the page scrolls back to the deals, wherever the
    // player had left it.
    if (FtueStepDailyDeal())
        FocusOnDailyDeals();
    onPageShopIsOpen.Raise();
}

void Page_Shop::OnSlotClicked(const BottomBarSlot& slot) {
    // The message is for a locked slot only. All slots share the event, so the sender is compared
    // first.
    if (&slot == bottomBarSlot.Get() && slot.Locked())
        OverlayText::DisplayText(QZR::Localization::Localize(pageUnlockTextKeyID));
}

// Does what InitPage left out when it stopped at the locked shop. The player's data is marked and
// the first daily deals are generated before the displays are refreshed, and initialized is set at
// the end so that later changes of language reach the whole page.
void Page_Shop::OnShopUnlock() {
    PlayerData& player = *PlayerData::Instance();
    bottomBarSlot->Unlock();
    bottomBarSlot->SetArrowFrameVisibility(true);
    player.SetPageShopUnlocked(true);
    player.GenerateNewDailyDeals(true);
    RestartTimers();
    RefreshFreeEggsOffersDisplay();
    HideUnavailableFreeOffers();
    ShowFTUEDailyDeal(false);
    if (TutorialState() > FTUEState::PerformTimeTravel)
        ExpandDailyDeals();
    else
        ShrinkDailyDeals();
    UpdateLockPanelStates();
    // The unlocking is announced by the arrow frame above; the warnings wait until the tutorial
    // has gone further.
    bottomBarSlot->SetWarningVisibility(false);
    mainOffersWarningImage->SetEnabled(false);
    TimeData::Instance()->SaveData();
    initialized = true;
}

void Page_Shop::OnFTUEStateChanged(FTUEState state) {
    // These comparisons rely on FTUEState listing its steps in the order they are played. A new
    // step has to be inserted at its proper place there.
    if (state > FTUEState::LevelUpPet)
        SetFTUEDailyDealVisible(false);
    // From this step on the warnings are in use, so their checks are set anew from the keys and
    // offers at hand.
    if (state == FTUEState::ReachTier6) {
        SetWarningsByKeys();
        freeDiamondsWarningCheck = false;
        // A free offer that is not on show yet raises nothing, or its warning could not be seen away.
        adWarningCheck01 = !freeEggsOfferUnlocked;
        adWarningCheck02 = !freeRareEggsOfferUnlocked;
        ShowSlotWarning();
        mainOffersWarningImage->SetEnabled(true);
    }
    if ((state == FTUEState::DailyDeal || state == FTUEState::ReachTier8 || state == FTUEState::ReachTimeTravelTier) &&
        bottomBarSlot->Locked())
        bottomBarSlot->Unlock();
}

void Page_Shop::OnFTUEComplete() {
    SetFTUEDailyDealVisible(false);
}

// The page stays alive when the player's data is deleted, so it is put back by hand to how a new
// player finds it: first tab, slot locked, marks off, deals in their short form and the piggy bank
// empty.
void Page_Shop::OnPlayerDataDeleted() {
    SetPanel(kMainOffersPanel);
    bottomBarSlot->SetWarningVisibility(false);
    bottomBarSlot->Lock();
    mainOffersWarningImage->SetEnabled(false);
    // Tiles count from 0, so the first three stay open and those from the fourth on are locked.
    for (int i = 3; i < kDailyDealPanels; ++i)
        dailyDealPanels.at(i)->SetLock(true);
    ShrinkDailyDeals();
    RefreshFreeEggsOffersDisplay();
    // A locked shop needs no countdown; OnShopUnlock starts the timers again. The handle is
    // emptied as well, so it no longer refers to the stopped routine.
    timers.Stop();
    timers = {};
    // Level 1 and zero eggs are given directly instead of being read from the player's data. The
    // content comes first here too, as it sets the upper end of the gauge.
    UpdatePiggyBankContent(1);
    RefreshPiggyBankGauge(0);
    RefreshPiggyBankPurchaseButton();
    SetPiggyBankPanelComplete(false);
    arrowFramePermanentOffers->SetActive(true);
    arrowFramePiggyBank->SetActive(GameManager::Instance()->piggyBankEnabled);
    paymentConfirmationLock = false;
    initialized = false;
}

// The new balance itself is not used; the refreshes obtain what they need on their own.
void Page_Shop::OnDiamondsChanged(int) {
    RefreshGoldOffersPurchaseButtons();
    UpdateDailyDealsHCRefreshButton();
}

void Page_Shop::OnTimeTravel() {
    RefreshFreeEggsOffersDisplay();
    ExpandDailyDeals();
}

// Finds missing texts and badly filled lists ahead of time, so that a mistake in the page's set-up
// fails here with a clear message and not later, when a player opens a particular tab.
void Page_Shop::Check() const {
    Page::Check();
    QZR::Localization::RequireKnownKey(pageUnlockTextKeyID);
    QZR::Localization::RequireKnownKey(goldEarnedKeyID);
    QZR::Localization::RequireKnownKey(newDailyDealsInKeyID);
    QZR::Localization::RequireKnownKey(dailyDealsRefreshedKeyID);
    QZR::Localization::RequireKnownKey(readyInKeyID);
    QZR::Localization::RequireKnownKey(offerAvailableKeyID);
    QZR::Localization::RequireKnownKey(diamondsEarnedKeyID);
    for (const std::string* key : {&piggyBankKeyID, &levelKeyID, &expiresInKeyID, &piggyInfoKeyID})
        QZR::Localization::RequireKnownKey(*key);
    for (const std::string* key :
         {&tleLootPhaseDescriptionKey, &tleShopPhaseDescriptionKey, &tleLootPhaseExpirationTextKey,
          &tleShopPhaseExpirationTextKey, &tleKeyOffer1NameKey, &tleKeyOffer2NameKey, &tleKeyOffer3NameKey,
          &tleDescriptionInfoButtonKey, &tleKeyOffer1InfoButtonKey, &tleKeyOffer2InfoButtonKey,
          &tleKeyOffer3InfoButtonKey, &eggsSpawnDoubledClassicTextKey, &eggsSpawnDoubledTLETextKey})
        QZR::Localization::RequireKnownKey(*key);
    // BuildPanels reads these four lists with one index, and the tab constants used by SetPanel
    // expect three panels.
    if (panelContents.size() != 3 || panelTabs.size() != 3 || panelTabsSelected.size() != 3 ||
        panelTabLabels.size() != 3)
        throw Base::InvalidOperationError("The shop has {} panels and {} tabs; it needs 3 of each.",
                                          panelContents.size(), panelTabs.size());
    // OnPlayerDataDeleted goes through the tiles up to this number, so a shorter list would throw
    // there.
    if (dailyDealPanels.size() != kDailyDealPanels)
        throw Base::InvalidOperationError("The shop has {} daily deal tiles; it needs {}.", dailyDealPanels.size(),
                                          kDailyDealPanels);
}

}  // namespace Game
