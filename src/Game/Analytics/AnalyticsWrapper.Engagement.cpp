// The quiz, promo codes and the rating prompt: what the hub hears of them, and the event it makes of each.
#include "Game/Analytics/AnalyticsWrapper.h"

#include "Game/Popups/Events/UIQuizQuestion.h"
#include "Game/Popups/Online/Popup_PromoCode.h"
#include "Game/Popups/Online/Popup_Rating.h"

namespace Game {

// The hooks belong to the classes and not to single windows, so one subscription hears every quiz
// question or popup. Each handler captures `this` and is registered under it;
// RemoveEngagementListeners must therefore run before this object is destroyed, or a later click
// would call into a dead one.
void AnalyticsWrapper::AddEngagementListeners() {
    UIQuizQuestion::OnSearchButtonClickedAnalytics.Add(this, [this](UIQuizQuestion& question) {
        // AnalyticFlag::NONE has the value 1, so it is a bit of its own and not an empty mask.
        SendCustomEventToThirdParties("research_done", {{"question_index", question.GetQuestionIndex()}},
                                      AnalyticFlag::NONE);
    });
    UIQuizQuestion::OnAnswerButtonClickedAnalytics.Add(
        this, [this](UIQuizQuestion& question, int answer, bool correct) {
            SendCustomEventToThirdParties(
                "question_answered",
                {{"question_index", question.GetQuestionIndex()}, {"answer_index", answer}, {"is_correct", correct}},
                AnalyticFlag::NONE);
        });
    Popup_PromoCode::onPromocodeEntered.Add(
        this, [this](const std::string& code, BackendPromoCodesService::ReturnCode returnCode) {
            // Sent whatever the return code is, so refused codes are reported too if the popup
            // announces them; return_code tells them apart.
            SendCustomEventToThirdParties(
                "redeem_code",
                {{"return_code", BackendPromoCodesService::ReturnCodeName(returnCode)}, {"code_redeemed", code}},
                AnalyticFlag::NONE);
        });
    Popup_Rating::onRatingAskedAnalytics.Add(this, [this](int action) {
        SendCustomEventToThirdParties("rating_asked", {{"action", action}}, AnalyticFlag::NONE);
    });
}

// Handlers are found by their owner, so each hook used in AddEngagementListeners needs its line
// here.
void AnalyticsWrapper::RemoveEngagementListeners() {
    UIQuizQuestion::OnSearchButtonClickedAnalytics.RemoveAll(this);
    UIQuizQuestion::OnAnswerButtonClickedAnalytics.RemoveAll(this);
    Popup_PromoCode::onPromocodeEntered.RemoveAll(this);
    Popup_Rating::onRatingAskedAnalytics.RemoveAll(this);
}

}  // namespace Game
