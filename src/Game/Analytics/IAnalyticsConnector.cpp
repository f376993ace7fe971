/*
 * Links analytics providers to the hub and gives the optional events a fallback that notes the
 * call in the log. OnCreate enters the connector in the hub's list under its own flag, and the
 * same flag names the provider in its log lines. The app platform's connector is the concrete
 * provider here; it turns parameter values into text before passing the event on.
 */
#include "Game/Analytics/IAnalyticsConnector.h"

#include "Game/Analytics/AnalyticsWrapper.h"
#include "QZR/Logging/Logger.h"
#include "Services/AppPlatform/Analytics.h"

namespace Game {

REGISTER(AppPlatformAnalyticsConnector)

void IAnalyticsConnector::OnCreate() {
    // Without a hub the connector is left unlisted and nothing is logged, so the hub has to exist
    // before its connectors are created.
    if (const auto hub = AnalyticsWrapper::Instance())
        hub->AddThirdPartyWrapperToList(ThirdPartyIdentifier(), this);
}

void IAnalyticsConnector::Log(std::string_view message) const {
    if (DoLogDebug)
        QZR::Logger::Log(
            fmt::format("[AnalyticsThirdParties] [{}] {}", Base::EnumName(ThirdPartyIdentifier()), message));
}

// Errors go out whatever DoLogDebug says; that switch silences Log alone.
void IAnalyticsConnector::LogError(std::string_view message) const {
    QZR::Logger::Error(fmt::format("[AnalyticsThirdParties] [{}] {}", Base::EnumName(ThirdPartyIdentifier()), message));
}

void IAnalyticsConnector::SendAdImpressionEvent(const Parameters&) {
    Log("SendAdImpressionEvent is called but wasn't implemented for this SDK");
}

void IAnalyticsConnector::SendTutorialAdvancement(int) {
    Log("SendTutorialAdvancement is called but wasn't implemented for this SDK");
}

void IAnalyticsConnector::SendLevelUpAdvancement(int) {
    Log("SendLevelUpAdvancement is called but wasn't implemented for this SDK");
}

void IAnalyticsConnector::SendHCCurrencyEarnedEvent(const std::string&, int, const std::string&, bool) {
    Log("SendHCCurrencyEarnedEvent is called but wasn't implemented for this SDK");
}

void IAnalyticsConnector::SendInGameShopBuyEvent(const std::string&, const std::string&, int, const std::string&, int) {
    Log("InGameShopBuyEvent is called but wasn't implemented for this SDK");
}

// The texts live in a local list, built anew for each event, so the caller's parameters stay
// unchanged.
void AppPlatformAnalyticsConnector::SendCustomEvent(const std::string& eventName, const Parameters& parameters) {
    Services::Analytics::Parameters texts;
    texts.reserve(parameters.size());
    // Null goes as the empty text: an impression without a network's name is still an impression.
    for (const auto& [key, value] : parameters)
        texts.emplace_back(key, value.ToString());
    Services::Analytics::LogEvent(eventName, texts);
}

}  // namespace Game
