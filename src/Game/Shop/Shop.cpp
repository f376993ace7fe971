/*
 * Connects the shop to the tutorial, the player's data and the event service, and takes the
 * service's offers into the shop's own records. Waiting purchases are retried on Initialize and at
 * each tutorial change.
 */
#include "Game/Shop/Shop.h"

#include "Base/Log.h"
#include "Game/Data/GameVersionExtension.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Events/Backend/BackendEventsService.h"
#include "Game/Popups/Popup.h"
#include "Game/UI/Tutorial/FTUE.h"

namespace Game {

using Backend::BackendEventsService;

REGISTER(Shop)

void Shop::OnEnable() {
    FTUE::onFTUEStateChanged.Add(this, [this](FTUEState) { RetryPendingRequests(); });
    PlayerData::onTimeLimitedStarterPackPurchasedSet.Add(this, &Shop::OnTimeLimitedStarterPackPurchasedSet);
}

void Shop::OnDisable() {
    FTUE::onFTUEStateChanged.RemoveAll(this);
    PlayerData::onTimeLimitedStarterPackPurchasedSet.RemoveAll(this);
    // This subscription and the next are made outside OnEnable, by the starter pack and by
    // Initialize, and would otherwise still call a disabled shop.
    Popup::onPopupClosed.RemoveAll(this);
    BackendEventsService::onEventsUpdated.RemoveAll(this);
}

void Shop::Initialize() {
    // Lets Initialize run again without doubling the subscription.
    BackendEventsService::onEventsUpdated.RemoveAll(this);
    BackendEventsService::onEventsUpdated.Add(this, &Shop::OnTimeLimitedOffersUpdated);
    // A service that is already initialized may have raised its event before the subscription, so
    // its offers are read here.
    if (const auto events = BackendEventsService::Instance(); events && events->IsInitialized())
        OnTimeLimitedOffersUpdated();
    RetryPendingRequests();
}

// Ids that the service no longer lists, or that now fail the version test, keep the record they had.
void Shop::OnTimeLimitedOffersUpdated() {
    const BackendEventsService& events = *BackendEventsService::Instance();
    for (const std::string& id : events.GetAllEventsIds()) {
        const TLECategory category = events.GetEventCategory(id);
        if (category != TLECategory::Promo && category != TLECategory::TLO && category != TLECategory::PFO)
            continue;
        const std::string minVersion = events.GetEventMinRequiredVersion(id);
        // An empty version sets no requirement.
        if (!minVersion.empty() && !GameVersionExtension::IsMinVersionValid(minVersion))
            continue;
        // The pointer form of any_cast gives null for another type instead of throwing, so such an
        // event is skipped.
        const auto* offer = std::any_cast<TimeLimitedOfferPtr>(&events.GetEventDataObject(id));
        if (!offer || !*offer)
            continue;
        AddOrUpdateTimeLimitedOffer(*offer);
    }
    // Raised once after the whole pass, even if no offer was taken.
    onShopTimeLimitedOffersUpdated.Raise();
}

}  // namespace Game
