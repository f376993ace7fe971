/*
 * Leads the player through the event's own tutorial: a welcome popup, the shop's event panel, then
 * the first pet. Initialize starts it once the main tutorial is complete and the loot phase runs,
 * and the later steps go through SetFTUEState, which does each step's work and then tells the
 * listeners. Popups, shop and purchases report back through the On... methods, which check
 * currentState first so that a late or repeated report cannot move the tutorial backwards. Those
 * checks compare states with <=, so they depend on the order of the enum's values.
 */
#include "Game/Events/TLE_FTUE.h"

#include "Base/Log.h"
#include "Engine/Scene/Scene.h"
#include "Game/Data/Design/GameParametersData.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/Statistics/StatisticsData.h"
#include "Game/Data/WorldData.h"
#include "Game/Events/TLEManager.h"
#include "Game/Events/TLEParametersData.h"
#include "Game/Popups/Events/Popup_TLE_FTUE.h"
#include "Game/Popups/PopupManager.h"
#include "Game/Popups/PopupPriority.h"
#include "Game/UI/Shop/Page_Shop.h"
#include "Game/UI/Tutorial/FTUE.h"

namespace Game {

REGISTER(TLE_FTUE)

void TLE_FTUE::OnEnable() {
    FTUE::onFTUEStateChanged.Add(this, &TLE_FTUE::OnFTUEStateChanged);
    StatisticsData::onTimeTravelsPerformedChanged.Add(this, [this](int) { OnProgress(); });
    WorldData::onTierCountChanged.Add(this, [this](WorldData&) { OnProgress(); });
    Page_Shop::onTLEPanelOpen.Add(this, &TLE_FTUE::OnTLEPanelOpened);
}

void TLE_FTUE::OnDisable() {
    FTUE::onFTUEStateChanged.RemoveAll(this);
    StatisticsData::onTimeTravelsPerformedChanged.RemoveAll(this);
    WorldData::onTierCountChanged.RemoveAll(this);
    // Also takes off OnTLEPanelOpen, which the SHOP_MENU step adds to the same event.
    Page_Shop::onTLEPanelOpen.RemoveAll(this);
}

void TLE_FTUE::Initialize() {
    const PlayerData& player = *PlayerData::Instance();
    if (!TLEManager::LootActive()) {
        Base::Log::Info("Init TLE FTUE : This is not a TLE periode");
    } else if (!player.IsFTUECompleted()) {
        Base::Log::Info("Init TLE FTUE : The main FTUE is not finished");
    } else if (player.IsTLEFTUECompleted()) {
        // Set directly rather than through SetFTUEState: nothing has changed for the player, so no
        // event is raised and completion is not recorded again.
        currentState = TLE_FTUEState::COMPLETE;
        Base::Log::Info("Init TLE FTUE : already finished");
    } else {
        // Has to be set before the state changes, because the welcome's conditions test this flag
        // as well as the state.
        _initialized = true;
        Base::Log::Info("Init TLE FTUE : WELCOME");
        SetFTUEState(TLE_FTUEState::WELCOME);
    }
}

void TLE_FTUE::SetFTUEState(TLE_FTUEState newState) {
    if (newState == currentState)
        return;
    Base::Log::Info("Set TLE FTUE State: {}", Base::EnumName(newState));
    switch (newState) {
    case TLE_FTUEState::WELCOME:
        // The state is stored before the step's work, since ShowPopup's conditions hold only in
        // WELCOME.
        currentState = newState;
        ShowPopup();
        break;
    case TLE_FTUEState::SHOP_MENU:
        currentState = newState;
        // Removing first keeps a single registration if the step is entered again. This listener
        // moves the tutorial on, whereas OnTLEPanelOpened, registered in OnEnable, shows the
        // welcome.
        Page_Shop::onTLEPanelOpen.Remove(this, &TLE_FTUE::OnTLEPanelOpen);
        Page_Shop::onTLEPanelOpen.Add(this, &TLE_FTUE::OnTLEPanelOpen);
        HidePopup();
        break;
    case TLE_FTUEState::BUY_PET:
        currentState = newState;
        TopUpCurrency();
        HidePopup();
        break;
    case TLE_FTUEState::COMPLETE:
        currentState = newState;
        HidePopup();
        PlayerData::Instance()->CompleteTLEFTUE();
        break;
    case TLE_FTUEState::NOT_STARTED: break;
    }
    // A listener may itself move the tutorial on during this call, so the test below reads
    // currentState and not newState.
    TLE_FTUEevents::onTLE_FTUEStateChanged.Raise(currentState);
    // The step opens the shop, which may show the event's panel already (the welcome came over it): with nothing left
    // to open, the step is the first pet's.
    if (currentState == TLE_FTUEState::SHOP_MENU && TLEPanelInView())
        SetFTUEState(TLE_FTUEState::BUY_PET);
}

bool TLE_FTUE::TLEPanelInView() {
    const auto shop = Engine::Scene::FindFirst<Page_Shop>();
    return shop && shop->TLEPanelInView();
}

bool TLE_FTUE::PopupHasBeenShown() {
    return PlayerData::Instance()->TleWelcomeShown();
}

// Both thresholds must be met. If one time travel and tier 5 were required, a player with the time
// travel at tier 4 would get no welcome yet, and OnProgress would ask again at the next tier.
bool TLE_FTUE::ShouldShowPopup() const {
    const GameParametersData& parameters = *DesignData().GetGameParametersData();
    return ShouldShowPopupFromShop() &&
           StatisticsData::Instance()->TimeTravelsPerformed() >= parameters.tleWelcomePrestigeRequired &&
           WorldData::Instance()->TierCount() >= parameters.telWelcomeTierRequired;
}

// The welcome belongs to its own step: once the player has gone on to the tab or the pet, its button leads nowhere.
bool TLE_FTUE::ShouldShowPopupFromShop() const {
    return _initialized && currentState == TLE_FTUEState::WELCOME;
}

// The welcome is asked for only while the event's loot or shop runs: an event that ended with its tutorial unfinished
// has nothing to welcome to.
void TLE_FTUE::ShowPopup() {
    // The conditions are tested when the slot comes, not when it is requested, as the player may
    // have moved on meanwhile. If they fail then, nothing opens, and OnProgress or the shop's
    // panel gives the welcome another chance.
    PopupManager::Instance()->ScheduleOpeningSlot(PopupPriority::Popup_TLE_FTUE, [self = Base::Ref<TLE_FTUE>(this)] {
        if (self && self->ShouldShowPopup() && TLEManager::Instance()->TLEisLootOrShopActive())
            PopupManager::Instance()->OpenPopup<Popup_TLE_FTUE>();
    });
}

void TLE_FTUE::HidePopup() {
    PopupManager& popups = *PopupManager::Instance();
    if (popups.IsPopupVisible<Popup_TLE_FTUE>())
        popups.ClosePopup<Popup_TLE_FTUE>();
}

// Enough to buy the first pet, and no more: a player who holds it already gets nothing.
void TLE_FTUE::TopUpCurrency() {
    const auto& offers = TLEManager::Instance()->GetTLEParametersData().orderedUnlockablePetOffers;
    if (offers.empty())
        return;
    PlayerData& player = *PlayerData::Instance();
    const int price = offers.front().unlockPrice;
    // Pays only the difference: at a price of 100, a player with 30 gets 70.
    if (player.TLECurrency() < price)
        player.AddTLECurrency(price - player.TLECurrency(), "tle_ftue");
}

void TLE_FTUE::OnFTUEStateChanged(FTUEState state) {
    if (state == FTUEState::Complete)
        Initialize();
}

void TLE_FTUE::OnProgress() {
    if (ShouldShowPopup() && TLEManager::Instance()->TLEisLootOrShopActive())
        ShowPopup();
}

void TLE_FTUE::OnTLEPanelOpened() {
    // Opens at once, without a slot and without the time travel and tier thresholds that ShowPopup
    // applies.
    if (ShouldShowPopupFromShop())
        PopupManager::Instance()->OpenPopup<Popup_TLE_FTUE>();
}

void TLE_FTUE::OnTLEPanelOpen() {
    // The listener stays registered after its step, so without this test opening the panel after
    // completion would return the tutorial to BUY_PET and top up the currency again.
    if (currentState <= TLE_FTUEState::SHOP_MENU)
        SetFTUEState(TLE_FTUEState::BUY_PET);
}

void TLE_FTUE::OnWelcomeButtonClicked() {
    if (currentState == TLE_FTUEState::WELCOME)
        SetFTUEState(TLE_FTUEState::SHOP_MENU);
}

void TLE_FTUE::OnTLEShopPageButtonClick() {
    if (const auto shop = Engine::Scene::FindFirst<Page_Shop>())
        shop->SetPanel(Page_Shop::kEventPanel);
}

// A purchase completes the tutorial from any earlier step, so a player who buys during the welcome
// skips the rest, top-up included. Once complete, further purchases change nothing.
void TLE_FTUE::OnTLEPetPurchased() {
    if (currentState <= TLE_FTUEState::BUY_PET)
        SetFTUEState(TLE_FTUEState::COMPLETE);
}

}  // namespace Game
