#pragma once

#include "Base/Event.h"
#include "Engine/Scene/Behaviour.h"

namespace Game {

// A button with a price in diamonds (the template DiamondButton). An affordable press raises its two events, in which
// the owner arms its DiamondPayment, and then opens the confirmation; any other opens the diamond packs.
class UI_HCButton : public Engine::Behaviour {
public:
    static inline Base::Event<UI_HCButton&> onHCButtonClicked;
    Base::Event<> onButtonClickedAndAffordable;

    int Price() const { return price; }
    void SetPrice(int value);
    bool EnoughDiamonds() const;

    void SetText(std::string text);
    void ShowText(bool show);
    void Refresh();
    void ButtonClicked();

private:
    void OnEnable() override;
    void OnDisable() override;

    Engine::Ref<Engine::Label> priceText;
    Engine::Ref<Engine::Label> buttonText;
    int price = 50;
    // Which of the texts turn red while the price cannot be paid.
    bool colorPriceText = false;
    bool colorButtonText = true;

    DESCRIBE(UI_HCButton, Engine::Behaviour, priceText, buttonText, price, colorPriceText, colorButtonText,
             onButtonClickedAndAffordable, ButtonClicked)
};

}  // namespace Game
