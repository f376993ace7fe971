#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Game/Events/TLE_FTUEevents.h"

namespace Game {

// The event's tab of the shop while the event's tutorial leads there: a glow, a hint and a button over the tab while
// the player must open it, then a lasting glow while they buy the first pet. It follows the tutorial's changes only.
class UI_TLE_FTUETabButton : public Engine::Behaviour {
public:
    void ShowShopMenuElements(bool show);
    void ShowBuyPetElements(bool show);
    bool ShopMenuElementsShown() const;
    bool BuyPetElementsShown() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStateChanged(TLE_FTUEState state);
    void OnButtonClicked();

    Engine::Ref<Engine::SceneObject> _background_ShopMenu;
    Engine::Ref<Engine::SceneObject> _background_BuyPet;
    Engine::Ref<Engine::SceneObject> _text;
    Engine::Ref<Engine::Button> _button;  // opens the event's panel

    DESCRIBE(UI_TLE_FTUETabButton, Engine::Behaviour, _background_ShopMenu, _background_BuyPet, _text, _button,
             ShopMenuElementsShown, BuyPetElementsShown)
};

}  // namespace Game
