#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Game/Shop/OfferTypes.h"
#include "QZR/Localization/LocalizationEvents.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Game {

// The button of a store offer: green while it can be pressed, grey while not, with the price text of the offer that
// its owner gives it, in the current language. A press goes to the owner's callback, whatever the look.
class UIPurchaseButton : public Engine::Behaviour {
public:
    std::function<void()> onUIPurchaseButtonClicked;

    void SetLayout(bool interactable);
    void SetPrice(OfferShortcode shortcode);
    void ButtonClicked();

private:
    void RefreshPrice();

    std::optional<OfferShortcode> offer;
    QZR::LocalizationEvents eventSystem;
    Engine::Ref<Engine::SceneObject> buttonGray;
    Engine::Ref<Engine::SceneObject> buttonGreen;
    Engine::Ref<Engine::Label> infoText;

    DESCRIBE(UIPurchaseButton, Engine::Behaviour, buttonGray, buttonGreen, infoText, ButtonClicked)
};

// A price as a button shows it: a rupee sign is written out as INR, which every font has.
std::string DisplayedPrice(std::string_view price);

// A store offer's button with the offer it sells.
struct PurchaseButton {
    OfferShortcode ShortCode = OfferShortcode::REMOVE_ADS;
    Engine::Ref<UIPurchaseButton> Button;

    // The text of its short code.
    void SetPrice() const;

    DESCRIBE_RECORD(PurchaseButton, ShortCode, Button)
};

}  // namespace Game
