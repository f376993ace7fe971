#pragma once

#include "Base/Event.h"
#include "Engine/Scene/Behaviour.h"

namespace Game {

class Page_Shop_Carousel_UI_PFO_LevelUpAllController;
class PetData;
class Page_Shop_Carousel_UI_PFO_UnlockAllController;

// The carousel's slide of the running pet-family offer: to unlock the family's locked pets, or once none is locked, to
// level them up. It is judged when the carousel starts and whenever the shop's time-limited offers change; a shown
// unlock-all slide is judged again when one of its pets is unlocked elsewhere. Any answer hides it.
class Page_Shop_Carousel_PFO_Button : public Engine::Behaviour {
public:
    // True: shown, false: hidden.
    Base::Event<bool> OnVisibilityChanged;

    // Once, by the carousel.
    void Init();
    void Refresh();
    static bool ShouldDisplayOffer();
    static bool OfferIsAvailable();
    void Show();
    void Hide();

private:
    void OnDestroy() override;
    void OnPetUnlocked(PetData&);
    void OnOfferAnswered(bool) { Hide(); }

    Engine::Ref<Page_Shop_Carousel_UI_PFO_UnlockAllController> m_unlockOfferDisplay;
    Engine::Ref<Page_Shop_Carousel_UI_PFO_LevelUpAllController> m_levelUpOfferDisplay;

    DESCRIBE(Page_Shop_Carousel_PFO_Button, Engine::Behaviour, m_unlockOfferDisplay, m_levelUpOfferDisplay, Refresh)
};

}  // namespace Game
