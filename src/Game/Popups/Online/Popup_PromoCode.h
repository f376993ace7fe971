#pragma once

#include "Game/Online/PromoCodes/BackendPromoCodesService.h"
#include "Game/Popups/Popup.h"

#include <array>

namespace Game {

// Takes a promo code, has the backend redeem it, and tells the outcome in a toast. A redeemed code closes every popup
// and shows the mailbox, where its mail waits. While an answer is out the field and the button are inert, also in the
// popup opened again meanwhile.
class Popup_PromoCode : public Popup {
public:
    using ReturnCode = BackendPromoCodesService::ReturnCode;

    // The code as typed, and the answer: once a validation, also when the popup has closed meanwhile.
    static inline Base::Event<const std::string&, ReturnCode> onPromocodeEntered;

    PopupTypeEnum GetPopupTypeEnum() const override { return PopupTypeEnum::Popup_PromoCode; }
    void ShowPopup(bool forceAnimation) override;

    // Returns at once.
    void OnClickOnValidateButton();

    // The toast's key for an answer.
    std::string ToastKey(ReturnCode code) const;

private:
    std::array<std::string, 6> ToastKeys() const;
    void SetInteractable(bool interactable);
    // Not a method of the popup's life: it may come after the popup is gone.
    static void OnAnswer(const std::string& code, ReturnCode answer, const std::string& toastKey);

    Engine::Ref<Engine::Button> validationButton;
    Engine::Ref<Engine::InputField> promoCodeInput;
    std::string noErrorLocaId;
    std::string alredyUsedLocaId;
    std::string invalidCodeLocaId;
    std::string invalidVersionLocaId;
    std::string noInternetLocaId;
    std::string internalErrorLocaId;

    DESCRIBE(Popup_PromoCode, Popup, validationButton, promoCodeInput, noErrorLocaId, alredyUsedLocaId,
             invalidCodeLocaId, invalidVersionLocaId, noInternetLocaId, internalErrorLocaId)
};

}  // namespace Game
