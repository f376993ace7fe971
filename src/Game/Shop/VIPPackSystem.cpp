/*
 * Decides whether the VIP bundle can be sold and tells listeners when that may have changed. Three
 * things must hold together: the unlock kept in the player data, a running offer with the bundle's
 * name, and enough perks still missing. Game load, an update of the offers and a permanent
 * purchase schedule the availability event for the next frame, while a change of the lock raises
 * both events at once.
 */
#include "Game/Shop/VIPPackSystem.h"

#include "Game/Core/GameManager.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Events/TLEManager.h"
#include "Game/Popups/PopupManager.h"
#include "Game/Popups/Shop/Popup_VIPPack.h"
#include "Game/Shop/Shop.h"
#include "Hollowpine/Extensions/BehaviourExtensions.h"

namespace Game {

REGISTER(VIPPackSystem)

void VIPPackSystem::OnEnable() {
    GameManager::onGameLoaded.Add(this, &VIPPackSystem::ScheduleVIPPackAvailabilityChanged);
    Shop::onShopTimeLimitedOffersUpdated.Add(this, &VIPPackSystem::OnShopTimeLimitedOffersUpdated);
    Shop::onAnyPermanentOfferPurchased.Add(this, &VIPPackSystem::ScheduleVIPPackAvailabilityChanged);
}

void VIPPackSystem::OnDisable() {
    GameManager::onGameLoaded.RemoveAll(this);
    Shop::onShopTimeLimitedOffersUpdated.RemoveAll(this);
    Shop::onAnyPermanentOfferPurchased.RemoveAll(this);
}

bool VIPPackSystem::VIPPackIsUnlocked() const {
    return PlayerData::Instance()->VipPackShown();
}

void VIPPackSystem::UnlockVIPPack() {
    SetUnlocked(true);
}

void VIPPackSystem::LockVIPPack() {
    SetUnlocked(false);
}

void VIPPackSystem::SetUnlocked(bool unlocked) {
    // Offer updates ask for the unlock again and again; only a real change is stored and
    // announced.
    if (VIPPackIsUnlocked() == unlocked)
        return;
    // Stored before the events go out, so that a listener asking for the state does not get the
    // old one.
    PlayerData::Instance()->SetVIPPackUnlocked(unlocked);
    TriggerVIPPackLockStateChanged();
    TriggerVIPPackAvailabilityChanged();
}

void VIPPackSystem::TriggerVIPPackLockStateChanged() {
    onVIPPackLockStateChanged.Raise();
}

void VIPPackSystem::TriggerVIPPackAvailabilityChanged() {
    onVIPPackAvailabilityChanged.Raise();
}

VIPPackParams VIPPackSystem::GetVIPPackParameters() const {
    const PlayerData& player = *PlayerData::Instance();
    const auto events = TLEManager::Instance();
    // A player who owns only the ad remover gets two parts, which still make a bundle; one who
    // owns two of the perks gets a single part, which does not. Without an event manager there is
    // no discount.
    return {.includeAdRemover = !player.AdsRemoved(),
            .includeEggsDouble = !player.EggSpawnRateDoubled(),
            .includeGiftBoxDouble = !player.GoldenGiftBox(),
            .applyDiscount = events && events->TLEisShopActive()};
}

TimeLimitedOfferPtr VIPPackSystem::GetVIPPackOffer() const {
    for (const TimeLimitedOfferPtr& offer :
         Shop::Instance()->GetAllActiveTimeLimitedOffersByType(TLOTypeEnum::SimpleOffer)) {
        // The match is by name and not by id, and the first one in the order the shop gives wins.
        if (offer->GetOfferName() == kOfferName)
            return offer;
    }
    return nullptr;
}

bool VIPPackSystem::VIPPackOfferIsActive() const {
    const TimeLimitedOfferPtr offer = GetVIPPackOffer();
    return offer && offer->IsActive();
}

bool VIPPackSystem::VIPPackIsAvailable() const {
    return VIPPackIsUnlocked() && VIPPackOfferIsActive() && GetVIPPackParameters().IsAvailable();
}

Base::TimeSpan VIPPackSystem::GetRemainingTime() const {
    const TimeLimitedOfferPtr offer = GetVIPPackOffer();
    return offer ? offer->GetRemainingTime() : Base::TimeSpan::Zero();
}

void VIPPackSystem::OpenVIPPackPopup(bool useCloseButtonDelay) const {
    // Only the missing perks and the discount choose the bundle here. The lock and the offer's
    // window are not looked at; VIPPackIsAvailable covers those.
    const VIPPackParams params = GetVIPPackParameters();
    const std::optional<OfferShortcode> code = Shop::GetCorrespondingVIPPackShortCode(params);
    if (!code)
        return;
    const auto events = TLEManager::Instance();
    PopupManager::Instance()->OpenPopup<Popup_VIPPack>().Init(params, *code, events && events->TLEisLootOrShopActive(),
                                                              useCloseButtonDelay);
}

void VIPPackSystem::OnShopTimeLimitedOffersUpdated() {
    // An offer that has ended does not lock the bundle again, but listeners are still told, since
    // the bundle may no longer be for sale.
    if (VIPPackOfferIsActive())
        UnlockVIPPack();
    ScheduleVIPPackAvailabilityChanged();
}

void VIPPackSystem::ScheduleVIPPackAvailabilityChanged() {
    // Stopping the routine that still waits is what merges requests: a load and an offer update in
    // the same frame leave one routine, and so one event.
    Hollowpine::StopAndStartCoroutine(this, availabilityChanged,
                                      ExecuteNextFrame(&VIPPackSystem::TriggerVIPPackAvailabilityChanged));
}

// The singleton owns the routine, so the pointer to its member cannot outlive it.
Engine::Routine VIPPackSystem::ExecuteNextFrame(void (VIPPackSystem::*callback)()) {
    co_await NextFrame();
    (this->*callback)();
}

}  // namespace Game
