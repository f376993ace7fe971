#pragma once

#include "Base/Event.h"
#include "Game/UI/Shop/Offers/UI_PetOfferDisplay.h"

namespace Game {

class UITimer;

// A pet-family offer that unlocks the family's locked pets: a card and an egg for each, the price, and the time left
// of the running family promotion.
class UI_PFO_UnlockAllDisplay : public UI_PetOfferDisplay {
public:
    Base::Event<> onOfferBought;

    void Purchase() { onOfferBought.Raise(); }
    void Display(const PetDatas& petList, int offerPrice);
    int DiamondsPrice() const { return m_DiamondsPrice; }
    const PetDatas& PetList() const { return m_PetList; }

private:
    Engine::Ref<UITimer> m_UITimer;
    int m_DiamondsPrice = 0;
    PetDatas m_PetList;

    DESCRIBE(UI_PFO_UnlockAllDisplay, UI_PetOfferDisplay, Purchase, m_UITimer, DiamondsPrice)
};

}  // namespace Game
