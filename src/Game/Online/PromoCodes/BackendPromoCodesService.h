#pragma once

#include "Base/DateTime.h"
#include "Engine/Scene/Behaviour.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>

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
//
// One code is out with the backend at a time, whoever asks: a code asked for meanwhile waits its turn, and the same
// code asked for again is never sent twice: the backend gives a player's code again, and its second answer would be
// redeemed a second time (a popup closed and reopened while the answer is slow can ask again).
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
    // answered. The profile is read before the request and changed only after the answer. A code that waits behind
    // the same code takes that one's answer, ALREADY_USED for a success.
    void GetRewardFromPromoCode(const std::string& promoCodeId, std::function<void(ReturnCode)> done);
    bool IsChecking() const { return codeOut.has_value(); }

    // Shown from the day of `now`, local time, and gone at the midnight that begins the day its delay reaches.
    static MailRawStruct GenerateRawMail(const PromoCodeContent& content, Base::DateTime now);

private:
    using Done = std::function<void(ReturnCode)>;
    struct Waiting {
        std::string code;
        Done done;
    };

    // The answer of a code that needs no request.
    std::optional<ReturnCode> AnswerWithoutAsking(const std::string& code) const;
    void Send(std::string code, Done done);
    void OnAnswered(const std::string& code, ReturnCode answer);
    static void Redeem(const std::string& code, const PromoCodeContent& content);

    Engine::Ref<BackendPromoCodesMicroservice> _promoCodesMicroservice;
    std::shared_ptr<Services::Backend::Api> m_BackendAPI;
    bool m_Initialized = false;
    std::optional<std::string> codeOut;
    std::deque<Waiting> waiting;

    DESCRIBE(BackendPromoCodesService, Engine::Behaviour, _promoCodesMicroservice, IsInitialized, IsChecking)
};

}  // namespace Game
