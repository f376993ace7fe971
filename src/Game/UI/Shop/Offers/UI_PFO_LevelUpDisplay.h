#pragma once

#include "Base/Event.h"
#include "Game/Pets/Roster/LevelUpOfferPetData.h"
#include "Game/UI/Shop/Offers/UI_PetOfferDisplay.h"

namespace Game {

class UITimer;

// A pet-family offer that levels the family's pets up: a card with the level each has and the level it will reach,
// their eggs, the price, and the time left of the running family promotion.
class UI_PFO_LevelUpDisplay : public UI_PetOfferDisplay {
public:
    Base::Event<> onOfferBought;

    void Purchase() { onOfferBought.Raise(); }
    void Display(const std::vector<LevelUpOfferPetData>& petInfoList, int offerPrice);
    void SetPurchaseButton(int price);
    void UpdatePurchaseButton();
    void TogglePurchaseButton(bool show);
    int OfferDiamondsPrice() const { return m_OfferDiamondsPrice; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDiamondsChanged(int) { UpdatePurchaseButton(); }

    Engine::Ref<UITimer> m_UITimer;
    int m_OfferDiamondsPrice = 0;

    DESCRIBE(UI_PFO_LevelUpDisplay, UI_PetOfferDisplay, Purchase, m_UITimer, OfferDiamondsPrice)
};

}  // namespace Game
