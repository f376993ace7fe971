/*
 * Fetches a promo code's content from the backend and reports each outcome through one callback.
 * Its two arguments tell three cases apart: content, no content with an empty error for an unknown
 * code, and no content with an error text for a failure.
 */
#include "Game/Online/PromoCodes/BackendPromoCodesMicroservice.h"

#include "Base/Log.h"
#include "Base/Reflection/Json.h"
#include "Services/Backend/BackendApi.h"

#include <nlohmann/json.hpp>

namespace Game {

REGISTER(BackendPromoCodesMicroservice)

void BackendPromoCodesMicroservice::SetupBackend(std::shared_ptr<Services::Backend::Api> api) {
    Base::Log::Info("Microservice : SetupBackend called");
    client = std::move(api);
    m_Initialized = client != nullptr;
}

void BackendPromoCodesMicroservice::GetPromoCodeContent(const std::string& promoCodeId, Done done) {
    if (!m_Initialized) {
        done(std::nullopt, "");
        return;
    }
    const nlohmann::json body = {{"code", promoCodeId}};
    client->Request("POST", std::string(kFetchPath), body.dump(), [done](const Services::Reply& reply) {
        if (!reply.Ok()) {
            // The error must not be empty here, or the caller would take the failure for an
            // unknown code. A reply with status 503 and no error text gives "status 503".
            done(std::nullopt, reply.error.empty() ? "status " + std::to_string(reply.status) : reply.error);
            return;
        }
        const nlohmann::json answer = reply.Json();
        if (!answer.is_object() || !answer.contains("content")) {
            done(std::nullopt, "The promo code's answer holds no content.");
            return;
        }
        if (answer.at("content").is_null()) {
            done(std::nullopt, "");
            return;
        }
        PromoCodeContent content;
        // Content that cannot be read must end in the callback too, not in an exception leaving
        // the reply handler.
        try {
            Base::ReadJson(Base::PlaceOfValue(content), answer.at("content"));
        } catch (const std::exception& error) {
            done(std::nullopt, error.what());
            return;
        }
        done(std::move(content), "");
    });
}

}  // namespace Game
