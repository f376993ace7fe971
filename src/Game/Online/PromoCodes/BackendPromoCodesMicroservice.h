#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Game/Online/PromoCodes/PromoCodeContent.h"

#include <functional>
#include <memory>
#include <optional>

namespace Services::Backend {
class Api;
}

namespace Game {

// The backend's promo-code route: the content of a code, looked up by the backend in upper case.
class BackendPromoCodesMicroservice : public Engine::Behaviour {
public:
    static constexpr std::string_view kFetchPath = "/basic/promocodes/fetch";

    // The content, or none for a code that the backend does not know; or the error of a call that failed.
    using Done = std::function<void(std::optional<PromoCodeContent> content, const std::string& error)>;

    void SetupBackend(std::shared_ptr<Services::Backend::Api> api);
    bool IsInitialized() const { return m_Initialized; }
    // Before the set-up it answers none at once.
    void GetPromoCodeContent(const std::string& promoCodeId, Done done);

private:
    std::shared_ptr<Services::Backend::Api> client;
    bool m_Initialized = false;

    DESCRIBE(BackendPromoCodesMicroservice, Engine::Behaviour, IsInitialized)
};

}  // namespace Game
