/*
 * Takes a typed promo code to its answer and, on success, to a mail in the player's profile.
 * GetRewardFromPromoCode first tries local state; a code that needs the backend goes to Send, or
 * into the waiting queue while codeOut is set. Send's callback turns the reply into a ReturnCode,
 * redeems valid content, answers the caller, and calls OnAnswered to free codeOut and start the
 * next code. codeOut must be released after each reply, or the queue would stand still.
 */
#include "Game/Online/PromoCodes/BackendPromoCodesService.h"

#include "Base/Log.h"
#include "Base/Text.h"
#include "Engine/Time.h"
#include "Game/Core/InternetCheckerManager.h"
#include "Game/Data/GameVersionExtension.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Meta/Mail/MailRawStruct.h"
#include "Game/Online/PromoCodes/BackendPromoCodesMicroservice.h"
#include "Game/UI/Mail/Page_Online.h"
#include "Game/UI/Pages/PagesPanel.h"

namespace Game {

REGISTER(BackendPromoCodesService)

std::string BackendPromoCodesService::ReturnCodeName(ReturnCode code) {
    switch (code) {
    case ReturnCode::SUCCESS: return "SUCCESS";
    case ReturnCode::ALREADY_USED: return "ALREADY_USED";
    case ReturnCode::INVALID_CODE: return "INVALID_CODE";
    case ReturnCode::INVALID_VERSION: return "INVALID_VERSION";
    case ReturnCode::NO_INTERNET: return "NO_INTERNET";
    case ReturnCode::INTERNAL_ERROR: return "INTERNAL_ERROR";
    }
    return std::to_string(static_cast<int32_t>(code));
}

void BackendPromoCodesService::SetupBackend(std::shared_ptr<Services::Backend::Api> api) {
    m_BackendAPI = std::move(api);
    m_Initialized = true;
    if (_promoCodesMicroservice)
        _promoCodesMicroservice->SetupBackend(m_BackendAPI);
}

std::optional<BackendPromoCodesService::ReturnCode>
BackendPromoCodesService::AnswerWithoutAsking(const std::string& code) const {
    // The order of the tests decides the answer: an already claimed code still gives NO_INTERNET
    // while offline, because the profile is looked at last.
    if (!m_Initialized || !m_BackendAPI || !_promoCodesMicroservice)
        return ReturnCode::INTERNAL_ERROR;
    const auto checker = InternetCheckerManager::Instance();
    if (!checker || !checker->IsOnline())
        return ReturnCode::NO_INTERNET;
    if (PlayerData::Instance()->HasClaimedPromoCode(code))
        return ReturnCode::ALREADY_USED;
    return std::nullopt;
}

void BackendPromoCodesService::GetRewardFromPromoCode(const std::string& promoCodeId, Done done) {
    // Upper case makes the comparisons with claimed and waiting codes independent of how the
    // player typed it: "gift" and "Gift" are both "GIFT".
    std::string code = Base::ToUpper(promoCodeId);
    if (const auto answer = AnswerWithoutAsking(code)) {
        done(*answer);
        return;
    }
    if (codeOut)
        waiting.push_back({std::move(code), std::move(done)});
    else
        Send(std::move(code), std::move(done));
}

void BackendPromoCodesService::Send(std::string code, Done done) {
    // Set before the call, because the microservice can answer at once, and OnAnswered would then
    // reset codeOut before a later assignment set it again for good.
    codeOut = code;
    const Engine::Ref<BackendPromoCodesService> self(this);
    _promoCodesMicroservice->GetPromoCodeContent(
        code, [self, code, done](std::optional<PromoCodeContent> content, const std::string& error) {
            ReturnCode answer = ReturnCode::SUCCESS;
            if (!error.empty()) {
                Base::Log::Error("[BackendPromoCodesService] The promo code could not be fetched: {}", error);
                // Any error counts as NO_INTERNET, including an answer that arrived but could not
                // be read; the log line keeps the actual cause.
                answer = ReturnCode::NO_INTERNET;
            } else if (!content || !content->HasValidPromoCodeId()) {
                answer = ReturnCode::INVALID_CODE;
            } else if (!GameVersionExtension::IsMinVersionValid(content->m_MinRequiredVersion)) {
                answer = ReturnCode::INVALID_VERSION;
            } else {
                // Redeeming precedes the answer, so the caller already finds the mail and the
                // claimed code in the profile when it hears SUCCESS.
                Redeem(code, *content);
            }
            done(answer);
            // The caller's callback may have destroyed this object, so the reference is tested
            // again after it. Until OnAnswered runs, codeOut is still set, and a code asked for
            // inside the callback joins the queue.
            if (self)
                self->OnAnswered(code, answer);
        });
}

void BackendPromoCodesService::OnAnswered(const std::string& code, ReturnCode answer) {
    // The twins are moved out before any of them is answered, since a callback can add to the
    // queue and upset the iteration. With A out and A, B waiting, a success gives the second A
    // ALREADY_USED and then sends B; a failure gives both A's the same code.
    std::vector<Done> twins;
    for (auto each = waiting.begin(); each != waiting.end();) {
        if (each->code == code) {
            twins.push_back(std::move(each->done));
            each = waiting.erase(each);
        } else {
            ++each;
        }
    }
    codeOut.reset();
    for (const Done& done : twins)
        done(answer == ReturnCode::SUCCESS ? ReturnCode::ALREADY_USED : answer);
    // An answer may have asked for a code itself, which is out by now.
    while (!codeOut && !waiting.empty()) {
        Waiting next = std::move(waiting.front());
        waiting.pop_front();
        // The state may have changed during the wait, for example the connection lost, so the
        // local tests are repeated. A code answered here leaves codeOut empty, and the loop goes
        // on to the next one.
        if (const auto answerNow = AnswerWithoutAsking(next.code))
            next.done(*answerNow);
        else
            Send(std::move(next.code), std::move(next.done));
    }
}

void BackendPromoCodesService::Redeem(const std::string& code, const PromoCodeContent& content) {
    PlayerData& player = *PlayerData::Instance();
    player.AddPromoCodeMail(GenerateRawMail(content, Engine::Time::Now()));
    // The mail is in the profile already; this only lets an existing online page notice it now.
    if (const auto panel = PagesPanel::Instance()) {
        if (const auto page = panel->GetPageAtIndex(panel->GetPageIndex<Page_Online>()))
            static_cast<Page_Online&>(*page).CheckMail();
    }
    player.AddClaimedPromoCode(code);
}

MailRawStruct BackendPromoCodesService::GenerateRawMail(const PromoCodeContent& content, Base::DateTime now) {
    MailRawStruct mail;
    mail.fromDate.date = RawDateData::FromDateTime(now);
    // The default delay of 604,800 seconds is 7 days: a mail made on the 3rd carries the 10th as
    // its expiration date.
    mail.expirationDate.date =
        RawDateData::FromDateTime(now.AddSeconds(static_cast<double>(content.m_MailExpirationDelay)));
    mail.ID = "PromoCode_" + content.GetFormattedPromoCodeId();
    mail.title = content.m_MailTitle;
    mail.content = content.m_MailContent;
    mail.imageUrl = content.m_MailImageURL;
    mail.imagePath = content.m_MailImagePath;
    mail.rawGifts = content.m_RawMetaRewards;
    mail.giftClaimRequiredVersion = content.m_MinRequiredVersion;
    return mail;
}

}  // namespace Game
