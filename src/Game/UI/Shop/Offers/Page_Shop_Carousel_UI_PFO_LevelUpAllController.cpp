/*
 * Sells the level-up of a whole pet family for diamonds. Init takes the promotion, and a refresh
 * turns it into lines and a price that go to the display. A press on the display arms a payment,
 * whose handler gives the goods and then raises the answer. Changes of egg counts rebuild the
 * lines in between, so the controller listens to a static event from Init until OnDestroy.
 */
#include "Game/UI/Shop/Offers/Page_Shop_Carousel_UI_PFO_LevelUpAllController.h"

#include "Engine/Scene/SceneObject.h"
#include "Game/Pets/PetData.h"
#include "Game/Shop/DiamondPayment.h"
#include "Game/Shop/FamilyOffer/PetFamilyOffer.h"
#include "Game/Shop/TimeLimitedOffers.h"
#include "Game/UI/Shop/Offers/UI_PFO_LevelUpDisplay.h"

namespace Game {

REGISTER(Page_Shop_Carousel_UI_PFO_LevelUpAllController)

void Page_Shop_Carousel_UI_PFO_LevelUpAllController::Init(std::shared_ptr<const FamilyPromotion> familyPromotion) {
    m_FamilyPromotion = std::move(familyPromotion);
    RefreshPetsToLevelUpList();
    // Init runs again each time the slide is shown in this form; without removing first, one press
    // would be handled several times.
    m_OfferDisplay->onOfferBought.RemoveAll(this);
    m_OfferDisplay->onOfferBought.Add(this, &Page_Shop_Carousel_UI_PFO_LevelUpAllController::OnOfferClicked);
    PetData::onEggCountChanged.RemoveAll(this);
    PetData::onEggCountChanged.Add(this, &Page_Shop_Carousel_UI_PFO_LevelUpAllController::OnEggCountChanged);
    init = true;
}

void Page_Shop_Carousel_UI_PFO_LevelUpAllController::OnDestroy() {
    PetData::onEggCountChanged.RemoveAll(this);
    // The display may already be gone at this point, while the static egg event must be left in
    // either case.
    if (m_OfferDisplay)
        m_OfferDisplay->onOfferBought.RemoveAll(this);
}

void Page_Shop_Carousel_UI_PFO_LevelUpAllController::Show() {
    Owner().SetActive(true);
}

void Page_Shop_Carousel_UI_PFO_LevelUpAllController::Hide() {
    Owner().SetActive(false);
}

void Page_Shop_Carousel_UI_PFO_LevelUpAllController::OnEggCountChanged(PetData&) {
    if (init)
        RefreshPetsToLevelUpList();
}

// With nothing left to give, the display keeps what it showed, and the price its value.
void Page_Shop_Carousel_UI_PFO_LevelUpAllController::RefreshPetsToLevelUpList() {
    std::vector<LevelUpOfferPetData> lines = PetFamilyOffer::LevelUpLines(m_FamilyPromotion->PetFamily());
    m_PetsToLevelUp.clear();
    if (lines.empty())
        return;
    m_PetsToLevelUp = std::move(lines);
    // Priced from the very lines that are displayed, so the list and the price change together.
    m_OfferDiamondsPrice = m_FamilyPromotion->CalculatePrice(PetFamilyOffer::PetsOf(m_PetsToLevelUp));
    m_OfferDisplay->Display(m_PetsToLevelUp, m_OfferDiamondsPrice);
}

void Page_Shop_Carousel_UI_PFO_LevelUpAllController::OnOfferClicked() {
    // Nothing is given on the press itself. The handler pays out before it answers, because the
    // answer makes the slide hide this offer.
    DiamondPayment::Of(*this).Arm(m_OfferDisplay->OfferDiamondsPrice(), [this](int) {
        PurchaseOffer();
        AnswerPayment(true, true);
    });
}

// The eggs given here must not rebuild the lines that are being paid out.
void Page_Shop_Carousel_UI_PFO_LevelUpAllController::PurchaseOffer() {
    PetData::onEggCountChanged.RemoveAll(this);
    const std::vector<LevelUpOfferPetData> lines = m_PetsToLevelUp;
    PetFamilyOffer::PurchaseLevelUpAll(lines, m_OfferDiamondsPrice);
    // Listening resumes without a refresh, so m_PetsToLevelUp still holds the lines just sold, and
    // AnswerPayment can name them.
    PetData::onEggCountChanged.Add(this, &Page_Shop_Carousel_UI_PFO_LevelUpAllController::OnEggCountChanged);
}

void Page_Shop_Carousel_UI_PFO_LevelUpAllController::AnswerPayment(bool response, bool couldAfford) {
    PetFamilyOffer::RaiseAnswer<Page_Shop_Carousel_UI_PFO_LevelUpAllController>(
        "pfo_levelup_all", response, couldAfford, m_OfferDisplay->OfferDiamondsPrice(),
        [this] { return PetFamilyOffer::LevelUpPetsText(m_PetsToLevelUp); });
}

}  // namespace Game
