/*
 * Runs the page's life: it builds itself over several frames, then follows events from the pages,
 * the pets, the tutorial and the player's data. InitPage starts Initialize, which listens to the
 * pages at once but to the pets only when the inventory frames exist. Being displayed goes through
 * OnPageIsAboutToBeDisplayed, which subscribes to deck and event changes and refreshes everything,
 * or waits for m_Initialized first. What is refreshed only on screen may go stale elsewhere, since
 * the next display brings it up to date.
 */
#include "Game/UI/Pets/Page_Pets.h"

#include "Engine/Assets/Template.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Controls/ScrollView.h"
#include "Engine/UI/Label.h"
#include "Game/Core/GameManager.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Effects/OverlayText.h"
#include "Game/Events/TLEManager.h"
#include "Game/Pets/PetData.h"
#include "Game/Pets/Reveal/Popup_Pet.h"
#include "Game/Pets/Roster/PetsList.h"
#include "Game/Popups/Pets/Popup_PetDetails.h"
#include "Game/UI/Pages/BottomBarSlot.h"
#include "Game/UI/Pages/PagesPanel.h"
#include "Game/UI/Pets/PetDeckButton_Identifier.h"
#include "Game/UI/Pets/UICompanionDetail.h"
#include "Game/UI/Pets/UICompanionSlot.h"
#include "Game/UI/Pets/UICompanionsLoadout.h"
#include "Game/UI/Pets/UIPetFrame_V2.h"
#include "Game/UI/Pets/UIPetSilhouette.h"
#include "Game/UI/Tutorial/FTUE.h"
#include "Game/UI/Tutorial/UIFocusArrow.h"
#include "Game/UI/Widgets/UITimer.h"
#include "QZR/Localization/Localization.h"

namespace Game {

using QZR::Localization;

namespace {

// Building a frame for every pet at once would stall the game.
constexpr size_t kFramesBuiltAtOnce = 16;
// The scroll position is 1 at the top. The bound shows from 0.96 downwards, so a slight movement
// at the top does not bring it up.
constexpr float kTopOfScroll = 0.96f;

FTUEState TutorialState() {
    return PlayerData::Instance()->CurrentFTUEState();
}

}  // namespace

REGISTER(Page_Pets)

void Page_Pets::InitPage(int pageNumber) {
    // The pages may rise before this one is ready.
    pageIndex = pageNumber;
    DisplayLayout(false);
    StartRoutine(Initialize(pageNumber));
}

Engine::Routine Page_Pets::Initialize(int pageNumber) {
    // Locked while the frames are built; the real state is decided further down.
    bottomBarSlot->Lock();
    // Before the first wait, so that a page shown in the meantime is not missed.
    ListenToPages();
    for (const auto& pet : PetsList::Instance()->GetAllPetDatas()) {
        // Waits before frames 0, 16, 32 and so on: 40 pets take three waits.
        if (petsInventory.size() % kFramesBuiltAtOnce == 0)
            co_await NextFrame();
        AddInventoryFrame(pet);
    }
    ListenToPets();

    // Read after the building, as the tutorial may have moved on during it and this page was not
    // listening to it.
    const FTUEState state = TutorialState();
    if (PetsList::Instance()->PetsUnlocked() && state >= FTUEState::FindEgg && state != FTUEState::DailyDeal) {
        bottomBarSlot->Unlock();
        RefreshWarning();
        RefreshRibbon();
    } else {
        bottomBarSlot->Lock();
    }

    // Deals the pets out in the first order and shows the owned ones. It precedes m_Initialized,
    // which lets a waiting display go ahead.
    Filter(0);
    m_Initialized = true;
    // Forced, because the frames are new and have to be told even if the page's own value is false
    // already.
    RefreshVFXVisibility(false, true);
    onPagePetsInitialized.Raise();
    Page::InitPage(pageNumber);
}

void Page_Pets::ListenToPages() {
    subscriptions.Add(PagesPanel::onShowPages, this, &Page_Pets::OnShowPages);
    subscriptions.Add(PagesPanel::onHidePages, this, &Page_Pets::OnHidePages);
    subscriptions.Add(PagesPanel::onGoingToPage, this, &Page_Pets::OnGoingToPage);
    subscriptions.Add(BottomBarSlot::onSlotClicked, this, &Page_Pets::OnSlotClicked);
}

// These last until OnDestroy, so their handlers also run while another page is shown.
void Page_Pets::ListenToPets() {
    subscriptions.Add(PetData::onEggCountChanged, this, &Page_Pets::RefreshWarning);
    subscriptions.Add(PetData::onPetLevelChanged, this, &Page_Pets::OnPetLevelChanged);
    subscriptions.Add(PetData::onCheckStatusChanged, this, &Page_Pets::RefreshRibbon);
    subscriptions.Add(PetData::onPetUnlocked, this, &Page_Pets::OnPetUnlocked);
    subscriptions.Add(PetData::onPetLocked, this, &Page_Pets::OnPetLocked);
    subscriptions.Add(PlayerData::onPlayerDataDeleted, this, &Page_Pets::OnPlayerDataDeleted);
    subscriptions.Add(FTUE::onFTUEStateChanged, this, &Page_Pets::OnFTUEStateChanged);
    subscriptions.Add(Popup_PetDetails::onPetSwitch, this, &Page_Pets::OnPopupPetSwitch);
    subscriptions.Add(Popup_Pet::onPetSwitch, this, &Page_Pets::OnPopupPetSwitch);
    subscriptions.Add(Popup_PetDetails::onPetDetailActive, this, &Page_Pets::OnPetDetailActive);
    for (const auto& frame : petFrames)
        frame->onPetFrameClicked.Add(this, &Page_Pets::OnDeckPetFrameClicked);
}

void Page_Pets::ListenWhileDisplayed() {
    // Both OnShowPages and OnGoingToPage can lead here for one display; without the clearing, each
    // handler would run twice.
    displaySubscriptions.Clear();
    displaySubscriptions.Add(PetData::onPetAddedToDeck, this, &Page_Pets::OnPetAddedToDeck);
    displaySubscriptions.Add(PetData::onPetRemovedFromDeck, this, &Page_Pets::OnDeckSlotChanged);
    displaySubscriptions.Add(PlayerData::onPetSlotUnlocked, this, &Page_Pets::OnPetSlotUnlocked);
    displaySubscriptions.Add(GameManager::onCompanionsDetailsRefresh, this, &Page_Pets::RefreshCompanionsDetails);
    displaySubscriptions.Add(TLEManager::onTLEInitAnnouncement, this, &Page_Pets::OnEventChanged);
    displaySubscriptions.Add(TLEManager::onTLEInitLoot, this, &Page_Pets::OnEventChanged);
    displaySubscriptions.Add(TLEManager::onTLEEnd, this, &Page_Pets::OnEventChanged);
}

void Page_Pets::OnEventChanged() {
    RefreshPetsComingSoon();
    RefreshPetsNotFound();
}

void Page_Pets::OnDestroy() {
    subscriptions.Clear();
    displaySubscriptions.Clear();
    StopWaitingForDiamonds();
    // The flags are static and would outlive the page, leaving the rest of the game in a switch
    // that nobody can end. No event is raised here.
    switchStatus = false;
    switchStatusDelayed = false;
}

void Page_Pets::Check() const {
    Page::Check();
    // Covers the keys set on the page, the filter labels included, so that an unknown one is
    // noticed by this check and not by a player.
    for (const std::string& key :
         {titleCompanionsKeyID, titleStatisticsKeyID, pageUnlockTextKeyID, numberOfPetFoundText})
        Localization::RequireKnownKey(key);
    for (const std::string& key : _filterLabels)
        Localization::RequireKnownKey(key);
}

void Page_Pets::Update() {
    if (VFXVisibility)
        topBound->SetActive(mainScrollRect->VerticalNormalizedPosition() <= kTopOfScroll);
    if (switchStatus)
        WobbleDeckFrames();
}

// A new language brings the page back to the deck.
void Page_Pets::OnLocalizationChanged() {
    DisplayLayout(false);
    RefreshFilterLabel();
    // Before that, the count is left alone; the first display writes it.
    if (m_Initialized)
        RefreshCollectionCount();
}

void Page_Pets::RefreshVFXVisibility(bool visibility, bool force) {
    if (!force && visibility == VFXVisibility)
        return;
    Page::RefreshVFXVisibility(visibility, force);
    for (const auto& frame : petFrames)
        frame->SetVFXBehavioursEnabled(visibility);
    for (const auto& frame : petsInventory)
        frame->SetVFXBehavioursEnabled(visibility);
}

bool Page_Pets::IsOnScreen() const {
    return PagesPanel::PagesVisible() && PagesPanel::CurrentPageIndex() == pageIndex;
}

void Page_Pets::OnPageIsAboutToBeDisplayed() {
    // Restarting the routine leaves a single waiting display, however many requests come before
    // the page is ready.
    if (!m_Initialized)
        return RestartRoutine(pendingDisplay, DisplayOnceInitialized());
    ListenWhileDisplayed();
    RefreshPetsComingSoon();
    RefreshPetsNotFound();
    RefreshCollectionCount();
    RefreshDeck();
}

Engine::Routine Page_Pets::DisplayOnceInitialized() {
    while (!m_Initialized)
        co_await NextFrame();
    OnPageIsAboutToBeDisplayed();
}

void Page_Pets::OnShowPages(int index) {
    // Done for whichever page is shown, as the arrows depend on the tutorial and the deck alone.
    RefreshFTUEFocusArrowsVisibility();
    if (index == pageIndex)
        OnPageIsAboutToBeDisplayed();
    else
        displaySubscriptions.Clear();
}

void Page_Pets::OnHidePages() {
    displaySubscriptions.Clear();
    // A switch cannot outlast the page's view, and neither can the details popup.
    DisableSwitchStatus();
    HidePetDetails();
}

void Page_Pets::OnGoingToPage(const Page& page) {
    if (&page == this)
        OnPageIsAboutToBeDisplayed();
    else
        DisableSwitchStatus();
    HidePetDetails();
}

void Page_Pets::OnSlotClicked(const BottomBarSlot& slot) {
    // The hint is for a tap on this page's own slot while it is locked, except in the DailyDeal
    // step, which locks it on purpose.
    if (&slot == bottomBarSlot.Get() && slot.Locked() && TutorialState() != FTUEState::DailyDeal)
        OverlayText::DisplayText(Localization::Localize(pageUnlockTextKeyID));
}

// States before DailyDeal leave the lock as it is; Initialize and OnPetUnlocked open the slot in
// those.
void Page_Pets::OnFTUEStateChanged(FTUEState state) {
    RefreshFTUEFocusArrowsVisibility();
    if (state == FTUEState::DailyDeal)
        bottomBarSlot->Lock();
    else if (state > FTUEState::DailyDeal)
        bottomBarSlot->Unlock();
}

void Page_Pets::OnPetUnlocked(const PetData& pet) {
    // A pet unlocked earlier in the tutorial does not open the page.
    if (TutorialState() < FTUEState::FindEgg)
        return;
    bottomBarSlot->Unlock();
    if (IsOnScreen()) {
        RefreshPetsInventory();
        RefreshPetsNotFound();
        RefreshCollectionCount();
    }
    RefreshWarning();
    // The pet just unlocked counts by itself, along with any other that still needs checking.
    bottomBarSlot->SetArrowFrameVisibility(!pet.IsChecked() || PetsList::Instance()->CheckNeeded());
}

void Page_Pets::OnPetLocked() {
    RefreshPetsNotFound();
    RefreshPetsInventory();
    RefreshCollectionCount();
    RefreshPetSlots();
}

void Page_Pets::OnPetLevelChanged() {
    RefreshWarning();
    // Off screen the total may wait, as the next display refreshes the deck and the total with it.
    if (IsOnScreen())
        RefreshTotalCompanionsDPSText();
}

void Page_Pets::OnPlayerDataDeleted() {
    bottomBarSlot->Lock();
    DisableSwitchStatus();
    RefreshDeck();
}

void Page_Pets::OnPetDetailActive(Popup_PetDetails& popup) {
    petDetails = popup;
}

// A popup that is already closing is left to finish. The reference is dropped either way, so a
// later call does nothing.
void Page_Pets::HidePetDetails() {
    if (petDetails && !petDetails->IsClosing())
        petDetails->HidePopup();
    petDetails = {};
}

void Page_Pets::RefreshWarning() {
    bottomBarSlot->SetWarningVisibility(PetsList::Instance()->UpgradeAvailable());
}

void Page_Pets::RefreshRibbon() {
    bottomBarSlot->SetArrowFrameVisibility(PetsList::Instance()->CheckNeeded());
}

// At most one arrow shows. In AssignCompanion it is the inventory's. In LevelUpPet it is the first
// deck slot's if a pet is there, and otherwise the inventory's, as the pet has to be found there.
// In other states both are hidden.
void Page_Pets::RefreshFTUEFocusArrowsVisibility() {
    const bool levelsUp = TutorialState() == FTUEState::LevelUpPet;
    const bool pointsAtDeck = levelsUp && !PlayerData::Instance()->PetSlotIsEmpty(0);
    focusArrowFTUECompanionSlot->SetVisibility(pointsAtDeck);
    focusArrowFTUEInventory->SetVisibility(TutorialState() == FTUEState::AssignCompanion ||
                                           (levelsUp && !pointsAtDeck));
}

}  // namespace Game
