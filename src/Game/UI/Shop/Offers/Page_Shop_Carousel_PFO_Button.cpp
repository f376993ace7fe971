/*
 * Decides whether the carousel's pet-family slide is visible and which of its two child displays
 * fills it. Refresh asks the player data and the offer's availability, then calls Show or Hide,
 * and both of these tell listeners through OnVisibilityChanged. The events that trigger it are
 * static and outlive the slide, so what Init adds, OnDestroy must remove.
 */
#include "Game/UI/Shop/Offers/Page_Shop_Carousel_PFO_Button.h"

#include "Engine/Scene/SceneObject.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Pets/PetData.h"
#include "Game/Pets/Roster/PetsList.h"
#include "Game/Shop/FamilyOffer/PetFamilyOffer.h"
#include "Game/Shop/Shop.h"
#include "Game/Shop/TimeLimitedOffers.h"
#include "Game/UI/Shop/Offers/Page_Shop_Carousel_UI_PFO_LevelUpAllController.h"
#include "Game/UI/Shop/Offers/Page_Shop_Carousel_UI_PFO_UnlockAllController.h"

namespace Game {

REGISTER(Page_Shop_Carousel_PFO_Button)

void Page_Shop_Carousel_PFO_Button::Init() {
    Shop::onShopTimeLimitedOffersUpdated.Add(this, &Page_Shop_Carousel_PFO_Button::Refresh);
    Page_Shop_Carousel_UI_PFO_UnlockAllController::onOfferAnswered.Add(this,
                                                                       &Page_Shop_Carousel_PFO_Button::OnOfferAnswered);
    Page_Shop_Carousel_UI_PFO_LevelUpAllController::onOfferAnswered.Add(
        this, &Page_Shop_Carousel_PFO_Button::OnOfferAnswered);
    PetData::onPetUnlocked.Add(this, &Page_Shop_Carousel_PFO_Button::OnPetUnlocked);
    // The events report only later changes, so the starting state has to be judged here.
    Refresh();
}

void Page_Shop_Carousel_PFO_Button::OnDestroy() {
    Shop::onShopTimeLimitedOffersUpdated.RemoveAll(this);
    Page_Shop_Carousel_UI_PFO_UnlockAllController::onOfferAnswered.RemoveAll(this);
    Page_Shop_Carousel_UI_PFO_LevelUpAllController::onOfferAnswered.RemoveAll(this);
    PetData::onPetUnlocked.RemoveAll(this);
}

void Page_Shop_Carousel_PFO_Button::Refresh() {
    if (ShouldDisplayOffer())
        Show();
    else
        Hide();
}

bool Page_Shop_Carousel_PFO_Button::ShouldDisplayOffer() {
    return PlayerData::Instance()->IsFTUECompleted() && OfferIsAvailable();
}

bool Page_Shop_Carousel_PFO_Button::OfferIsAvailable() {
    return PetFamilyOffer::IsAvailable();
}

// A pet of the family unlocked by other means (a daily deal) must leave the list and the price at once.
void Page_Shop_Carousel_PFO_Button::OnPetUnlocked(PetData&) {
    // The unlock display's own purchase is left alone: a refresh during it would reach Init and
    // replace the pets and price while they are being paid out.
    if (Owner().IsActive() && m_unlockOfferDisplay->Owner().IsActive() && !m_unlockOfferDisplay->Purchasing())
        Refresh();
}

void Page_Shop_Carousel_PFO_Button::Show() {
    Owner().SetActive(true);
    // Both go first, so a slide that turns from unlocking to levelling up never shows the two
    // together.
    m_unlockOfferDisplay->Hide();
    m_levelUpOfferDisplay->Hide();
    // Show needs a running family promotion, since it is used without a check; Refresh gets here
    // only when the offer is available.
    const auto promotion = Shop::Instance()->GetFirstActiveFamilyPromotion();
    PetDatas locked = PetsList::Instance()->GetLockedPetsFromCategory(promotion->PetFamily());
    if (!locked.empty()) {
        // The price must be worked out before the list is moved away on Init's call. With two pets
        // of the family still locked, the offer covers those two; with none, the other branch
        // runs.
        const int price = promotion->CalculatePrice(locked);
        m_unlockOfferDisplay->Show();
        m_unlockOfferDisplay->Init(std::move(locked), price);
    } else {
        m_levelUpOfferDisplay->Show();
        m_levelUpOfferDisplay->Init(promotion);
    }
    OnVisibilityChanged.Raise(true);
}

void Page_Shop_Carousel_PFO_Button::Hide() {
    Owner().SetActive(false);
    OnVisibilityChanged.Raise(false);
}

}  // namespace Game
