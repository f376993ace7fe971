// The two dynamic offers of the shop-only phase with their popups and purchases, and the VIP bundle that event
// purchases unlock.
#include "Game/Events/TLEManager.h"

#include "Base/Log.h"
#include "Base/Text.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/WorldData.h"
#include "Game/Events/TLEParametersData.h"
#include "Game/Pets/PetData.h"
#include "Game/Popups/PopupManager.h"
#include "Game/Popups/PopupPriority.h"
#include "Game/Popups/Shop/Popup_TLE_DynamicOffer_LevelUpAll.h"
#include "Game/Popups/Shop/Popup_TLE_DynamicOffer_UnlockAll.h"
#include "Game/Shop/Shop.h"
#include "Game/Shop/VIPPackSystem.h"
#include "Game/UI/Events/UI_TLE_PetsUnlockList.h"
#include "Game/UI/Shop/Page_Shop.h"

namespace Game {

// Ends an active offer that has nothing left to sell, or starts one when none is active.
// Unlock-all comes first; level-up-all gets its turn once no pets remain to unlock.
void TLEManager::RefreshDynamicOffers(bool showPopup, bool canStart) {
    const PetDatas remaining = GetRemainingPetsToUnlock();
    // Both active cases return, even after a stop, so one call never ends an offer and starts the
    // next.
    if (unlockAllOfferIsActive) {
        if (remaining.empty())
            StopUnlockAllOffer();
        return;
    }
    if (levelUpAllOfferIsActive) {
        if (GetTLELevelUpOfferPetData().empty())
            StopLevelUpAllOffer();
        return;
    }
    // The phase and canStart hold back new offers alone. The checks above end a spent offer in any
    // phase.
    if (Phase() != TLEPhase::SHOP_ONLY || !canStart)
        return;
    if (!remaining.empty())
        StartUnlockAllOfferIfNeeded(showPopup);
    else
        StartLevelUpAllOfferIfNeeded(showPopup, GetEntireUnlockablePetsList());
}

void TLEManager::StartUnlockAllOfferIfNeeded(bool openPopup) {
    unlockAllOfferShouldBeDisplayed = true;
    unlockAllOfferIsActive = true;
    // Raised after both flags are set, so that a listener that reads them finds the offer running.
    onUnlockAllOfferBecomeAvailable.Raise();
    if (openPopup)
        TryShowOfferPopup();
}

void TLEManager::StartLevelUpAllOfferIfNeeded(bool openPopup, const PetDatas& pets) {
    // Leaves before any flag is set or event raised, so a cancelled offer leaves no trace in the
    // state.
    if (!PetToLevelUpAvailable(pets)) {
        Base::Log::Info("No pet to level up, cancel offer");
        return;
    }
    levelUpAllOfferShouldBeDisplayed = true;
    levelUpAllOfferIsActive = true;
    onLevelUpAllOfferBecomeAvailable.Raise();
    if (openPopup)
        TryShowOfferPopup();
}

// ---- Their popups ---------------------------------------------------------------------------------------------------

void TLEManager::TryShowOfferPopup() {
    // The flags that ask for display stay set here, so a later call can still show the popup.
    if (!CanShowPopup())
        return;
    if (unlockAllOfferIsActive && unlockAllOfferShouldBeDisplayed)
        TryShowUnlockAllOfferPopup();
    else if (levelUpAllOfferIsActive && levelUpAllOfferShouldBeDisplayed)
        TryShowLevelUpOfferPopup();
    else
        return;
    // Reached once an offer was waiting for display, even if its attempt found no pets: the
    // display flag is spent by then.
    WorldData::onTierCountChanged.Remove(this, &TLEManager::OnTierCountChanged);
}

// The pets and the lines are taken when the slot is served. An offer that ended meanwhile (bought in the carousel,
// or the event over) opens nothing: its popup would sell what is no longer on sale.
void TLEManager::TryShowUnlockAllOfferPopup() {
    // Cleared before the check below, so each start of the offer gets one attempt, whether or not
    // a popup comes of it.
    unlockAllOfferShouldBeDisplayed = false;
    if (GetRemainingPetsToUnlock().empty())
        return;
    DoActionWhenAvailableAfterSeconds(
        [self = Base::Ref<TLEManager>(this)] {
            PopupManager::Instance()->ScheduleOpeningSlot(PopupPriority::Popup_DynamicOffer, [self] {
                // The manager may be gone when the slot is served, so self is tested before
                // anything is read through it.
                if (!self || !self->unlockAllOfferIsActive)
                    return;
                PetDatas pets = self->GetRemainingPetsToUnlock();
                if (pets.empty())
                    return;
                PopupManager::Instance()->OpenPopup<Popup_TLE_DynamicOffer_UnlockAll>().Init(
                    std::move(pets), self->GetTLEParametersData().unlockAllPrice);
            });
        },
        0.1f, true);
}

// Takes the same delayed path as the unlock-all popup, but asks whether a pet can still be
// levelled up, both now and again when the slot is served.
void TLEManager::TryShowLevelUpOfferPopup() {
    levelUpAllOfferShouldBeDisplayed = false;
    if (!PetToLevelUpAvailable(GetEntireUnlockablePetsList()))
        return;
    DoActionWhenAvailableAfterSeconds(
        [self = Base::Ref<TLEManager>(this)] {
            PopupManager::Instance()->ScheduleOpeningSlot(PopupPriority::Popup_DynamicOffer, [self] {
                if (!self || !self->levelUpAllOfferIsActive)
                    return;
                const PetDatas pets = self->GetEntireUnlockablePetsList();
                if (!self->PetToLevelUpAvailable(pets))
                    return;
                PopupManager::Instance()->OpenPopup<Popup_TLE_DynamicOffer_LevelUpAll>().Init(
                    self->GetLevelUpOfferValues(pets), self->GetTLEParametersData().levelUpAllOfferPrice);
            });
        },
        0.1f, true);
}

void TLEManager::StopUnlockAllOffer() {
    // Cleared before the event, so that listeners find the offer over. The display flag may stay
    // set: TryShowOfferPopup() ignores it while the offer is inactive.
    unlockAllOfferIsActive = false;
    onUnlockAllOfferEnd.Raise();
}

void TLEManager::StopLevelUpAllOffer() {
    levelUpAllOfferIsActive = false;
    onLevelUpAllOfferEnd.Raise();
}

// The start and the end of an event stop whichever offer runs.
void TLEManager::StopDynamicOffers() {
    if (unlockAllOfferIsActive)
        StopUnlockAllOffer();
    if (levelUpAllOfferIsActive)
        StopLevelUpAllOffer();
}

void TLEManager::OnUnlockAllOfferBought(int price, ShoppingOrigin uiSource) {
    BuyUnlockAllOffer(price, uiSource);
    // Runs even when the purchase found no pets and charged nothing, since the offer has nothing
    // left to sell then either.
    StopUnlockAllOffer();
    // The level-up offer follows a second later, with its popup. StartLevelUpAllOfferIfNeeded()
    // cancels it if no pet can be levelled up.
    DoActionWhenAvailableAfterSeconds(
        [self = Base::Ref<TLEManager>(this)] {
            if (self)
                self->StartLevelUpAllOfferIfNeeded(true, self->GetEntireUnlockablePetsList());
        },
        1, true);
}

// With every event pet unlocked meanwhile, there is nothing to charge for.
void TLEManager::BuyUnlockAllOffer(int price, ShoppingOrigin uiSource) {
    const PetDatas remaining = GetRemainingPetsToUnlock();
    if (remaining.empty()) {
        Base::Log::Error("Purchased the event's UnlockAll but no Pet was unlocked!");
        return;
    }
    for (const auto& pet : remaining)
        pet->Unlock();
    PlayerData::Instance()->SpendDiamonds(price, Base::EnumName(uiSource) + "_tle_dynamic_unlock_all");
    // Raised after the pets and the diamonds have changed, so that listeners read the state after
    // the purchase.
    onUnlockAllOfferBought.Raise();
    Shop::NotifyPurchase();
}

void TLEManager::OnLevelUpAllOfferBought(int price, ShoppingOrigin uiSource) {
    BuyLevelUpAllOffer(price, uiSource);
    StopLevelUpAllOffer();
}

void TLEManager::BuyLevelUpAllOffer(int price, ShoppingOrigin uiSource) {
    // From the shop the player saw the carousel's lines, raised to the minimum levels: those are what they pay for.
    const std::vector<LevelUpOfferPetData> lines = uiSource == ShoppingOrigin::SHOP
                                                       ? GetTLELevelUpOfferPetData()
                                                       : GetLevelUpOfferValues(GetEntireUnlockablePetsList());
    EggRewards rewards;
    Snapshots snapshots;
    for (const LevelUpOfferPetData& line : lines) {
        // A line that needs no eggs is left out of both lists, so entry i of rewards and of
        // snapshots is the same pet. Lines of 0, 5 and 3 eggs give two entries in each.
        if (line.eggsNeeded < 1)
            continue;
        rewards.emplace_back(line.PetData, line.eggsNeeded);
        // Must come before AddEggs(): the snapshot is to show the pet as it was before the
        // purchase.
        snapshots.push_back(line.PetData->GetSnapshot());
        line.PetData->AddEggs(line.eggsNeeded, "tle_pet_offer_levelup");
    }
    // Nothing was given, so nothing is charged and no purchase is announced. Otherwise the price
    // is taken once, however many pets gained eggs.
    if (rewards.empty()) {
        Base::Log::Error("No EggRewards given when buying LevelUpAllOffer.");
        return;
    }
    PlayerData::Instance()->SpendDiamonds(price, Base::EnumName(uiSource) + "_tle_dynamic_unlock_all");
    onLevelUpAllOfferBought.Raise(rewards, snapshots);
    Shop::NotifyPurchase();
}

// ---- The VIP bundle -------------------------------------------------------------------------------------------------

void TLEManager::ListenForVIPBundle() {
    // Removing before adding leaves one subscription however often this is called; a second one
    // would run the handler twice for a purchase.
    Page_Shop::onAnyTLEKeyOfferPurchased.Remove(this, &TLEManager::CheckIfShouldUnlockVIPBunde);
    Page_Shop::onAnyTLEKeyOfferPurchased.Add(this, &TLEManager::CheckIfShouldUnlockVIPBunde);
    UI_TLE_PetsUnlockList::onPetPurchased.Remove(this, &TLEManager::OnEventPetPurchased);
    UI_TLE_PetsUnlockList::onPetPurchased.Add(this, &TLEManager::OnEventPetPurchased);
}

// A player who has bought into the event's pets has earned the bundle's offer.
void TLEManager::CheckIfShouldUnlockVIPBunde() {
    VIPPackSystem& vip = *VIPPackSystem::Instance();
    if (vip.VIPPackIsUnlocked())
        return;
    const PetDatas pets = GetEntireUnlockablePetsList();
    // The condition below reads pets[0] and pets[1], so a shorter list has to leave here.
    if (pets.size() < 2) {
        Base::Log::Error("The event needs two unlockable pets to unlock the VIP bundle; it has {}.", pets.size());
        return;
    }
    // The order of the list matters. The first pet counts when it is unlocked and above level 1,
    // the second as soon as it is unlocked: a first pet at level 1 is not enough by itself.
    if (!((pets[0]->IsUnlocked() && pets[0]->Level() > 1) || pets[1]->IsUnlocked()))
        return;
    vip.UnlockVIPPack();
    // The pack stays unlocked even when it is not available now; what is skipped is the popup.
    if (!vip.VIPPackIsAvailable())
        return;
    DoActionWhenAvailableAfterSeconds(
        [] {
            // Fetched again instead of capturing vip, because the system may no longer exist when
            // the delay is over.
            if (const auto system = VIPPackSystem::Instance())
                system->OpenVIPPackPopup(true);
        },
        0.1f, false);
}

}  // namespace Game
