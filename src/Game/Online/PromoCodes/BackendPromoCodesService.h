#pragma once

#include "Base/DateTime.h"
#include "Engine/Scene/Behaviour.h"

#include <functional>
#include <memory>

namespace Services::Backend {
class Api;
}

namespace Game {

class BackendPromoCodesMicroservice;
struct MailRawStruct;
struct PromoCodeContent;

// Redeems a promo code that the player typed: the backend gives its content, and a valid one becomes a mail of its
// rewards in the profile, the code a used one. It lives on BackendManager's object, which sets it up once the backend
// is up; until then every code answers INTERNAL_ERROR. Nothing is saved here: the next save of the profile takes them.
class BackendPromoCodesService : public Engine::Behaviour {
public:
    enum class ReturnCode : int32_t {
        SUCCESS = 200,
        ALREADY_USED = 301,
        INVALID_CODE = 302,
        INVALID_VERSION = 303,
        NO_INTERNET = 404,
        INTERNAL_ERROR = 500,
    };
    // "SUCCESS" and the others; the number for a value that is none of them.
    static std::string ReturnCodeName(ReturnCode code);

    void SetupBackend(std::shared_ptr<Services::Backend::Api> api);
    bool IsInitialized() const { return m_Initialized; }

    // Every failure is a code, and `done` always comes: at once when no request is needed, or when the backend
    // answered. The profile is read before the request and changed only after the answer.
    void GetRewardFromPromoCode(const std::string& promoCodeId, std::function<void(ReturnCode)> done);

    // Shown from the day of `now`, local time, and gone at the midnight that begins the day its delay reaches.
    static MailRawStruct GenerateRawMail(const PromoCodeContent& content, Base::DateTime now);

private:
    static void Redeem(const std::string& code, const PromoCodeContent& content);

    Engine::Ref<BackendPromoCodesMicroservice> _promoCodesMicroservice;
    std::shared_ptr<Services::Backend::Api> m_BackendAPI;
    bool m_Initialized = false;

    DESCRIBE(BackendPromoCodesService, Engine::Behaviour, _promoCodesMicroservice, IsInitialized)
};

}  // namespace Game
