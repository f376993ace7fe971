#include "Game/Popups/Online/Popup_PromoCode.h"

#include "Base/Log.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Controls/InputField.h"
#include "Game/Effects/OverlayText.h"
#include "Game/Online/Backend/BackendManager.h"
#include "Game/Popups/PopupManager.h"
#include "Game/UI/Mail/Page_Online.h"
#include "Game/UI/Pages/PagesPanel.h"
#include "QZR/Localization/Localization.h"

namespace Game {

REGISTER(Popup_PromoCode)

void Popup_PromoCode::ShowPopup(bool forceAnimation) {
    validationButton->onClick.Remove(this, &Popup_PromoCode::OnClickOnValidateButton);
    validationButton->onClick.Add(this, &Popup_PromoCode::OnClickOnValidateButton);
    promoCodeInput->SetTextWithoutNotify("");
    // Opened again while an answer is out, it waits for that answer like the popup that asked.
    const auto manager = BackendManager::Instance();
    const auto service = manager ? manager->GetBackendPromoCodesService() : Engine::Ref<BackendPromoCodesService>();
    SetInteractable(!(service && service->IsChecking()));
    Popup::ShowPopup(forceAnimation);
}

void Popup_PromoCode::SetInteractable(bool interactable) {
    validationButton->SetInteractable(interactable);
    promoCodeInput->SetInteractable(interactable);
}

namespace {

// The place of an answer's key among the popup's six; every answer that is none of the first five takes the last.
size_t ToastIndex(BackendPromoCodesService::ReturnCode code) {
    using enum BackendPromoCodesService::ReturnCode;
    switch (code) {
    case SUCCESS: return 0;
    case ALREADY_USED: return 1;
    case INVALID_CODE: return 2;
    case INVALID_VERSION: return 3;
    case NO_INTERNET: return 4;
    default: return 5;
    }
}

}  // namespace

std::string Popup_PromoCode::ToastKey(ReturnCode code) const {
    return ToastKeys()[ToastIndex(code)];
}

std::array<std::string, 6> Popup_PromoCode::ToastKeys() const {
    return {noErrorLocaId,        alredyUsedLocaId, invalidCodeLocaId,
            invalidVersionLocaId, noInternetLocaId, internalErrorLocaId};
}

void Popup_PromoCode::OnClickOnValidateButton() {
    const std::string code = promoCodeInput->Text();
    promoCodeInput->SetTextWithoutNotify("");
    SetInteractable(false);

    // The keys are taken now, so that an answer that comes after the popup has gone still has its toast.
    const auto answered = [code, keys = ToastKeys()](ReturnCode answer) {
        OnAnswer(code, answer, keys[ToastIndex(answer)]);
    };
    const auto manager = BackendManager::Instance();
    const auto service = manager ? manager->GetBackendPromoCodesService() : Engine::Ref<BackendPromoCodesService>();
    if (!service) {
        answered(ReturnCode::INTERNAL_ERROR);
        return;
    }
    service->GetRewardFromPromoCode(code, answered);
}

void Popup_PromoCode::OnAnswer(const std::string& code, ReturnCode answer, const std::string& toastKey) {
    Base::Log::Info("Return code: {}", BackendPromoCodesService::ReturnCodeName(answer));
    // The popup that asked may have closed meanwhile, and another be open.
    if (const auto popups = PopupManager::Instance()) {
        if (const auto shown = popups->GetVisiblePopup<Popup_PromoCode>())
            shown->SetInteractable(true);
    }
    Base::Log::Guarded("Announcing a promo code", [&] { onPromocodeEntered.Raise(code, answer); });
    OverlayText::DisplayText(QZR::Localization::Localize(toastKey), 1);
    if (answer != ReturnCode::SUCCESS)
        return;
    if (const auto popups = PopupManager::Instance())
        popups->CloseAllPopups();
    if (const auto panel = PagesPanel::Instance())
        panel->GoToPage(panel->GetPageIndex<Page_Online>(), false);
}

}  // namespace Game
