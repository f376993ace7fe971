#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Game/Shop/OfferTypes.h"

#include <functional>

namespace Game {

// The button of a store offer: green while it can be pressed, grey while not, with a text that its owner gives it.
// A press goes to the owner's callback, whatever the look.
class UIPurchaseButton : public Engine::Behaviour {
public:
    std::function<void()> onUIPurchaseButtonClicked;

    void SetLayout(bool interactable);
    // A rupee sign is written out as INR, which every font has.
    void SetPrice(const std::string& price);
    void ButtonClicked();

private:
    Engine::Ref<Engine::SceneObject> buttonGray;
    Engine::Ref<Engine::SceneObject> buttonGreen;
    Engine::Ref<Engine::Label> infoText;

    DESCRIBE(UIPurchaseButton, Engine::Behaviour, buttonGray, buttonGreen, infoText, ButtonClicked)
};

// A store offer's button with the offer it sells.
struct PurchaseButton {
    OfferShortcode ShortCode = OfferShortcode::REMOVE_ADS;
    Engine::Ref<UIPurchaseButton> Button;

    // The text of its short code.
    void SetPrice() const;

    DESCRIBE_RECORD(PurchaseButton, ShortCode, Button)
};

}  // namespace Game
