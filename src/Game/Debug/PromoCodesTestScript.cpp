/*
 * Prepares the connection checker and then the backend at start, and afterwards sends the typed
 * code to the promo code service on request, logging the outcome from a routine.
 */
#include "Game/Debug/PromoCodesTestScript.h"

#include "Base/Log.h"
#include "Engine/UI/Controls/InputField.h"
#include "Game/Core/InternetCheckerManager.h"
#include "Game/Online/Backend/BackendManager.h"
#include "Game/Online/PromoCodes/BackendPromoCodesService.h"

#include <optional>

namespace Game {

REGISTER(PromoCodesTestScript)

void PromoCodesTestScript::Start() {
    InternetCheckerManager::Instance()->Initialize();
    BackendManager::Instance()->SetupBackend();
}

void PromoCodesTestScript::CheckPromoCode() {
    StartRoutine(TryPromoCode(input->Text()));
}

// The code is taken by value so that the routine owns its text across the wait.
Engine::Routine PromoCodesTestScript::TryPromoCode(std::string code) {
    using ReturnCode = BackendPromoCodesService::ReturnCode;
    Base::Log::Info(" Input field value : '{}'", code);
    // Shared with the callback, so an answer that arrives after the routine has gone still has
    // somewhere to be written.
    const auto result = std::make_shared<std::optional<ReturnCode>>();
    BackendManager::Instance()->GetBackendPromoCodesService()->GetRewardFromPromoCode(
        code, [result](ReturnCode answer) { *result = answer; });
    // Checks for an answer without a time limit; the result may be read only after this.
    co_await Until([result] { return result->has_value(); });
    Base::Log::Info("Result : {}", BackendPromoCodesService::ReturnCodeName(**result));
}

}  // namespace Game
