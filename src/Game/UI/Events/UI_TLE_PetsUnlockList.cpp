/*
 * Lists the event's pet offers as cards, sells them for event currency and scrolls to the next pet
 * to unlock. InitCards fills petCards from a pool in the order of the offers, and the first locked
 * card in that order is the target for highlighting and scrolling. A purchase sets
 * autoScrollCache, which the next closing popup turns into a scroll. Both scroll routines share
 * the autoScroll handle, so starting one replaces the other, and a drag stops either.
 */
#include "Game/UI/Events/UI_TLE_PetsUnlockList.h"

#include "Base/Log.h"
#include "Base/Maths.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Time.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Events/TLEManager.h"
#include "Game/Pets/PetData.h"
#include "Game/Pets/Roster/PetsList.h"
#include "Game/Popups/Pets/Popup_PetDetails.h"
#include "Game/Popups/PopupManager.h"
#include "Game/Popups/Shop/Popup_TLECurrency_Offer.h"
#include "Game/UI/Events/UITLEPetCard.h"
#include "Game/UI/Shop/Page_Shop.h"
#include "Hollowpine/Extensions/BehaviourExtensions.h"

#include <fmt/format.h>

namespace Game {

REGISTER(UI_TLE_PetsUnlockList)

void UI_TLE_PetsUnlockList::OnEnable() {
    NestedScrollRect::OnEnable();
    UITLEPetCard::onPurchaseButtonClicked.Add(this, &UI_TLE_PetsUnlockList::OnPurchaseButtonClicked);
    UITLEPetCard::onPetClicked.Add(this, &UI_TLE_PetsUnlockList::OnPetClicked);
    Page_Shop::onTLEPanelOpen.Add(this, &UI_TLE_PetsUnlockList::OnTLEPanelOpen);
    Popup::onPopupClosing.Add(this, &UI_TLE_PetsUnlockList::OnPopupClosing);
}

void UI_TLE_PetsUnlockList::OnDisable() {
    UITLEPetCard::onPurchaseButtonClicked.RemoveAll(this);
    UITLEPetCard::onPetClicked.RemoveAll(this);
    Page_Shop::onTLEPanelOpen.RemoveAll(this);
    Popup::onPopupClosing.RemoveAll(this);
    NestedScrollRect::OnDisable();
}

void UI_TLE_PetsUnlockList::OnDestroy() {
    // Dropped here and not in OnDisable, so a disabled list still rebuilds its cards when a pet is
    // unlocked.
    PetData::onPetUnlocked.RemoveAll(this);
    NestedScrollRect::OnDestroy();
}

void UI_TLE_PetsUnlockList::InitCards(const TLEParametersData& parameters) {
    // InitCards runs again after each unlock; removing first keeps a single registration.
    PetData::onPetUnlocked.Remove(this, &UI_TLE_PetsUnlockList::OnPetUnlocked);
    PetData::onPetUnlocked.Add(this, &UI_TLE_PetsUnlockList::OnPetUnlocked);
    // When OnPetUnlocked calls, parameters is tleParametersData itself, so the member must not be
    // cleared before this line.
    tleParametersData = parameters;
    ClearCards();
    const PetsList& roster = *PetsList::Instance();
    for (const PetOffer& offer : tleParametersData.orderedUnlockablePetOffers) {
        // Any id outside the roster is one that no pet has.
        const auto pet = roster.FindPetData(offer.petId);
        if (!pet) {
            Base::Log::Error("Invalid PetData (ID: {}) in tleParametersData.orderedUnlockablePetOffers", offer.petId);
            continue;
        }
        const auto card = GetAvailableCardFromPool();
        if (!card) {
            Base::Log::Error("The event's list has no card left for pet {}.", offer.petId);
            continue;
        }
        const PetRarity rarity = pet->GetRarity();
        // Activation is what claims the card: the pool hands out its first inactive one, so
        // without this the next offer would get the same card.
        card->Owner().SetActive(true);
        card->Init(offer.petId, tleParametersData.GetEggsAmountFromRarity(rarity),
                   tleParametersData.GetEggsPriceFromRarity(rarity), offer.unlockPrice);
        petCards.push_back(card);
    }
    UpdateNextToUnlockCard();
}

void UI_TLE_PetsUnlockList::ClearCards() {
    petCards.clear();
    // Goes over the whole pool, since an object left active would never be handed out again.
    for (const auto& card : petCardsPool) {
        card->Clear();
        card->Owner().SetActive(false);
    }
}

Engine::Ref<UITLEPetCard> UI_TLE_PetsUnlockList::GetAvailableCardFromPool() const {
    for (const auto& card : petCardsPool) {
        if (!card->Owner().IsActive())
            return card;
    }
    return {};
}

Engine::Ref<UITLEPetCard> UI_TLE_PetsUnlockList::GetNextToUnlockCard() const {
    for (const auto& card : petCards) {
        if (!card->Pet()->IsUnlocked())
            return card;
    }
    return {};
}

// Gives the card just before the first locked one: for unlocked, unlocked, locked it returns index
// 1. The result is empty if the first card is locked, and also if none is.
Engine::Ref<UITLEPetCard> UI_TLE_PetsUnlockList::GetLatestUnlockedCard() const {
    for (size_t index = 0; index < petCards.size(); ++index) {
        if (!petCards[index]->Pet()->IsUnlocked())
            return index == 0 ? Engine::Ref<UITLEPetCard>() : petCards[index - 1];
    }
    return {};
}

void UI_TLE_PetsUnlockList::UpdateNextToUnlockCard() {
    if (const auto next = GetNextToUnlockCard())
        next->SetNextUnlock();
}

float UI_TLE_PetsUnlockList::GetLayoutHorizontalPos(const UITLEPetCard& card) const {
    return NormalizedPositionOf(Engine::RectOf(card)).x;
}

void UI_TLE_PetsUnlockList::OnPurchaseButtonClicked(UITLEPetCard& card) {
    // The offer and the pet are taken out of the card first, because an unlock leads through
    // InitCards to ClearCards, which clears this card too.
    const TLEPetOfferInfo offer = card.OfferInfo();
    const auto pet = card.Pet();
    // Read before Unlock changes it, as it picks both the price and the branch below.
    const bool unlocked = pet->IsUnlocked();
    const int price = unlocked ? offer.eggPurchasePrice : offer.firstPurchasePrice;
    PlayerData& player = *PlayerData::Instance();
    // With 30 held and a price of 50, the popup is opened for the missing 20, but in the LOOT
    // phase only; in other phases the press does nothing. Holding exactly 50 is enough.
    if (player.TLECurrency() < price) {
        if (TLEManager::Instance()->Phase() == TLEPhase::LOOT)
            PopupManager::Instance()->OpenPopup<Popup_TLECurrency_Offer>().Init(price - player.TLECurrency());
        return;
    }
    // Raised while eggs, unlock state and currency are still as before; onPetPurchased follows
    // once they have been handled.
    onAboutToPurchasePet.Raise(offer);
    if (unlocked) {
        pet->AddEggs(offer.eggQuantity, "tle_pet_offer_levelup");
        player.SpendTLECurrency(price,
                                fmt::format("tle_pet_offer_levelup_{}_num_eggs_{}", offer.petID, offer.eggQuantity));
    } else {
        // The unlock rebuilds the cards, so the following one becomes the next to unlock.
        pet->Unlock();
        card.SetBuyEggs();
        UpdateNextToUnlockCard();
        player.SpendTLECurrency(price, fmt::format("tle_pet_offer_unlock_{}", offer.petID));
    }
    // No scroll starts yet: OnPopupClosing looks at this flag when a popup closes.
    autoScrollCache = true;
    onPetPurchased.Raise(offer);
}

void UI_TLE_PetsUnlockList::OnPetClicked(UITLEPetCard& card) {
    PopupManager::Instance()->OpenPopup<Popup_PetDetails>().DisplayInventoryPet(card.Pet());
}

void UI_TLE_PetsUnlockList::OnPetUnlocked(PetData&) {
    InitCards(tleParametersData);
}

void UI_TLE_PetsUnlockList::OnTLEPanelOpen() {
    Hollowpine::StopAndStartCoroutine(this, autoScroll, AutoScrollFromLastPet());
}

void UI_TLE_PetsUnlockList::OnPopupClosing(Popup&) {
    if (autoScrollCache)
        Hollowpine::StopAndStartCoroutine(this, autoScroll, AutoScrollToNextPet());
}

// Starts at position 1 and glides back to the next locked card. With no locked pet left, the list
// stays at 1.
Engine::Routine UI_TLE_PetsUnlockList::AutoScrollFromLastPet() {
    autoScrollCache = false;
    SetHorizontalNormalizedPosition(1);
    co_await NextFrame();
    const auto next = GetNextToUnlockCard();
    // A card beyond 0.95 is so close to the start that the glide is skipped; one at exactly 0.95
    // still gets it.
    if (!next || GetLayoutHorizontalPos(*next) > 0.95f) {
        FinishAutoScroll();
        co_return;
    }
    const float target = GetLayoutHorizontalPos(*next);
    float elapsed = 0;
    while (elapsed < autoScrollDuration) {
        elapsed += Engine::Time::Delta();
        // The curve is read at the elapsed time itself, not at a share of the duration, so its
        // keys must fit autoScrollDuration. A curve value of 0.5 with a target of 0.4 puts the
        // list at 0.7. Values above 1 carry it past the target, since the lerp is unclamped.
        SetHorizontalNormalizedPosition(Base::LerpUnclamped(1.0f, target, autoScrollCurve.Evaluate(elapsed)));
        co_await NextFrame();
    }
    FinishAutoScroll();
}

Engine::Routine UI_TLE_PetsUnlockList::AutoScrollToNextPet() {
    autoScrollCache = false;
    const auto next = GetNextToUnlockCard();
    if (!next)
        co_return;
    next->SetLerpSize(0);
    // The glide starts from the card before the next one or, if there is none, from where the list
    // stands.
    if (const auto latest = GetLatestUnlockedCard())
        SetHorizontalNormalizedPosition(GetLayoutHorizontalPos(*latest));
    const float start = HorizontalNormalizedPosition();
    co_await NextFrame();
    const float target = GetLayoutHorizontalPos(*next);
    float elapsed = 0;
    while (elapsed < quickAutoScrollDuration) {
        elapsed += Engine::Time::Delta();
        const float t = quickAutoScrollCurve.Evaluate(elapsed);
        SetHorizontalNormalizedPosition(Base::LerpUnclamped(start, target, t));
        // The same t moves the list and sizes the card, so both arrive together.
        next->SetLerpSize(t);
        co_await NextFrame();
    }
    FinishAutoScroll();
}

void UI_TLE_PetsUnlockList::StopAutoScroll() {
    if (!autoScroll.IsRunning())
        return;
    autoScroll.Stop();
    // A stopped routine never reaches its own ending, and AutoScrollToNextPet may have left the
    // next card at a size in between; this settles it.
    FinishAutoScroll();
}

void UI_TLE_PetsUnlockList::FinishAutoScroll() {
    autoScrollCache = false;
    if (const auto next = GetNextToUnlockCard())
        next->RefreshSize();
}

void UI_TLE_PetsUnlockList::OnInitializePotentialDrag(const Engine::PointerEvent& event) {
    // Stopped before the base class handles the event, or the routine would go on overwriting the
    // position that the player drags to.
    StopAutoScroll();
    NestedScrollRect::OnInitializePotentialDrag(event);
}

void UI_TLE_PetsUnlockList::OnDrag(const Engine::PointerEvent& event) {
    // Checked again on each drag event, because a closing popup or an opening panel may start a
    // scroll while the drag is under way.
    StopAutoScroll();
    NestedScrollRect::OnDrag(event);
}

}  // namespace Game
