#pragma once

#include "Game/Analytics/AnalyticsWrapper.h"
#include "Game/Popups/Popup.h"
#include "Game/UI/Widgets/InfoButton.h"

#include <string_view>

namespace Game {

// What the popups that sell a group of pets at once for diamonds share: the cross refuses, an answer hides the popup
// and goes to the popup's own events, a payment is never left armed once the popup goes, and the info button, where
// there is one, explains the offer. Each popup says what it sells, how it buys it, and the words of its log.
class Popup_PetGroupOffer : public Popup {
public:
    void HidePopup() override;
    void RefusePayment();

protected:
    struct LogLines {
        std::string_view answer;  // with True or False for the answer
        std::string_view refuse;
        std::string_view accept;  // with True or False for whether the player could afford it
    };

    virtual const LogLines& Lines() const = 0;
    // On the events of the popup's own class.
    virtual void RaiseAnswer(bool response, bool couldAfford) = 0;
    void AnswerPayment(bool response, bool couldAfford);
    // Bound to nothing in the game; a control may call it.
    void AcceptPayment(bool couldAfford);
    void ListenToInfoButton();

private:
    void OnCloseButtonClicked() override { RefusePayment(); }
    void OnInfoButtonClicked(InfoButton& info);

    Base::OptionalRef<InfoButton> infoButton;
    std::string infoButtonLocalizationKey;

    DESCRIBE(Popup_PetGroupOffer, Popup, infoButton, infoButtonLocalizationKey, RefusePayment)
};

}  // namespace Game
