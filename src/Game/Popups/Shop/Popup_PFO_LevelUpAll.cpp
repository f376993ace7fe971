/*
 * Sells the eggs that level up a whole pet family, keeping the offer in step with the eggs the
 * player has. Init and every egg change lead to RefreshPetsToLevelUpList, which rebuilds the lines
 * and the price or closes the popup when no line is left. A press arms the payment, and its
 * callback pays out those lines before the answer is raised.
 */
#include "Game/Popups/Shop/Popup_PFO_LevelUpAll.h"

#include "Game/Pets/PetData.h"
#include "Game/Shop/DiamondPayment.h"
#include "Game/Shop/FamilyOffer/PetFamilyOffer.h"
#include "Game/Shop/TimeLimitedOffers.h"
#include "Game/UI/Shop/Offers/UI_PFO_LevelUpDisplay.h"

namespace Game {

REGISTER(Popup_PFO_LevelUpAll)

void Popup_PFO_LevelUpAll::Init(std::shared_ptr<const FamilyPromotion> familyPromotion) {
    m_FamilyPromotion = std::move(familyPromotion);
    m_OfferDisplay->onOfferBought.RemoveAll(this);
    m_OfferDisplay->onOfferBought.Add(this, &Popup_PFO_LevelUpAll::OnOfferClicked);
    PetData::onEggCountChanged.RemoveAll(this);
    // The event is shared by all pets, so a change to any of them rebuilds the list.
    PetData::onEggCountChanged.Add(this, &Popup_PFO_LevelUpAll::OnEggCountChanged);
    init = true;
    RefreshPetsToLevelUpList();
}

void Popup_PFO_LevelUpAll::HidePopup() {
    m_OfferDisplay->onOfferBought.RemoveAll(this);
    PetData::onEggCountChanged.RemoveAll(this);
    Popup_PetGroupOffer::HidePopup();
}

const Popup_PetGroupOffer::LogLines& Popup_PFO_LevelUpAll::Lines() const {
    // Static, because the caller receives a reference that must stay valid after the return.
    static constexpr LogLines lines{"[Analytics] [PFO] Answer payment : Level up  all, responseEvent : {}",
                                    "[Analytics] Dynamic Offer lvlup: RefusePayment: LevelUp all",
                                    {}};
    return lines;
}

void Popup_PFO_LevelUpAll::OnEggCountChanged(PetData&) {
    if (init)
        RefreshPetsToLevelUpList();
}

void Popup_PFO_LevelUpAll::RefreshPetsToLevelUpList() {
    m_PetsToLevelUp = m_FamilyPromotion ? PetFamilyOffer::LevelUpLines(m_FamilyPromotion->PetFamily())
                                        : std::vector<LevelUpOfferPetData>{};
    // A missing promotion also gives an empty list, so past this check m_FamilyPromotion is set.
    if (m_PetsToLevelUp.empty()) {
        HidePopup();
        return;
    }
    m_OfferDiamondsPrice = m_FamilyPromotion->CalculatePrice(PetFamilyOffer::PetsOf(m_PetsToLevelUp));
    m_OfferDisplay->Display(m_PetsToLevelUp, m_OfferDiamondsPrice);
}

void Popup_PFO_LevelUpAll::OnOfferClicked() {
    DiamondPayment::Of(*this).Arm(m_OfferDisplay->OfferDiamondsPrice(), [this](int) {
        if (PurchaseOffer())
            AnswerPayment(true, true);
        else
            HidePopup();
    });
}

// The eggs given here must not rebuild the lines that are being paid out.
bool Popup_PFO_LevelUpAll::PurchaseOffer() {
    PetData::onEggCountChanged.RemoveAll(this);
    const bool given = PetFamilyOffer::PurchaseLevelUpAll(m_PetsToLevelUp, m_OfferDiamondsPrice);
    // Both outcomes in OnOfferClicked then hide the popup, which removes this listener again.
    PetData::onEggCountChanged.Add(this, &Popup_PFO_LevelUpAll::OnEggCountChanged);
    return given;
}

void Popup_PFO_LevelUpAll::RaiseAnswer(bool response, bool couldAfford) {
    // AnswerPayment hides the popup before it comes here, so m_PetsToLevelUp must outlast
    // HidePopup for the pets' text.
    PetFamilyOffer::RaiseAnswer<Popup_PFO_LevelUpAll>(
        "pfo_levelup_all", response, couldAfford, m_OfferDisplay->OfferDiamondsPrice(),
        [this] { return PetFamilyOffer::LevelUpPetsText(m_PetsToLevelUp); });
}

}  // namespace Game
