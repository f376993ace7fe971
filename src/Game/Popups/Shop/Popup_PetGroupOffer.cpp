/*
 * Holds what the pet group offers share: the info button, the payment's cancelling and the answer.
 * Accepting and refusing both end in AnswerPayment, which takes its log lines and its events from
 * the derived class.
 */
#include "Game/Popups/Shop/Popup_PetGroupOffer.h"

#include "Base/Log.h"
#include "Game/Shop/DiamondPayment.h"
#include "Game/UI/Widgets/InfoPanel.h"
#include "QZR/Localization/Localization.h"

namespace Game {

REGISTER(Popup_PetGroupOffer)

namespace {

std::string_view TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace

void Popup_PetGroupOffer::HidePopup() {
    InfoButton::onInfoButtonClicked.RemoveAll(this);
    DiamondPayment::Of(*this).Cancel();
    Popup::HidePopup();
}

void Popup_PetGroupOffer::RefusePayment() {
    Base::Log::Info(Lines().refuse);
    AnswerPayment(false, false);
}

void Popup_PetGroupOffer::AcceptPayment(bool couldAfford) {
    // The format comes from the derived class at run time, so fmt cannot check it while compiling.
    Base::Log::Info(fmt::runtime(Lines().accept), TrueOrFalse(couldAfford));
    AnswerPayment(true, couldAfford);
}

void Popup_PetGroupOffer::AnswerPayment(bool response, bool couldAfford) {
    // Hidden first, so that listeners to the answer find the popup already told to close.
    HidePopup();
    Base::Log::Info(fmt::runtime(Lines().answer), TrueOrFalse(response));
    RaiseAnswer(response, couldAfford);
}

void Popup_PetGroupOffer::ListenToInfoButton() {
    InfoButton::onInfoButtonClicked.RemoveAll(this);
    InfoButton::onInfoButtonClicked.Add(this, &Popup_PetGroupOffer::OnInfoButtonClicked);
}

void Popup_PetGroupOffer::OnInfoButtonClicked(InfoButton& info) {
    // The event is raised for any info button, so others are ignored here.
    if (infoButton && &info == infoButton.Get())
        InfoPanel::Instance()->SetText(QZR::Localization::Localize(infoButtonLocalizationKey),
                                       Engine::Label::Align::Center);
}

}  // namespace Game
