#pragma once

#include "Base/Variant.h"
#include "Engine/Scene/Behaviour.h"
#include "Game/Analytics/AnalyticsFlag.h"

namespace Game {

// Hands the hub's events to one analytics provider. It registers itself with the hub when it is created, under its
// provider's flag; the hub then calls it for every event whose flag selects it.
class IAnalyticsConnector : public Engine::Behaviour {
public:
    using Parameters = Base::VariantDictionary;

    virtual AnalyticFlag ThirdPartyIdentifier() const = 0;
    // At every start of the analytics.
    virtual void Init() = 0;
    virtual void SendCustomEvent(const std::string& eventName, const Parameters& parameters) = 0;
    // A provider that has its own form of these overrides them; the others note the call.
    virtual void SendAdImpressionEvent(const Parameters& parameters);
    virtual void SendTutorialAdvancement(int ftueState);  // -1 for the start
    virtual void SendLevelUpAdvancement(int level);
    virtual void SendHCCurrencyEarnedEvent(const std::string& currencyName, int amount, const std::string& source,
                                           bool isBought);
    virtual void SendInGameShopBuyEvent(const std::string& purchaseName, const std::string& purchaseType,
                                        int purchaseAmount, const std::string& purchaseCurrency, int purchasePrice);

    bool DoLogDebug = true;

protected:
    void OnCreate() override;
    void Log(std::string_view message) const;
    void LogError(std::string_view message) const;

    DESCRIBE(IAnalyticsConnector, Engine::Behaviour, DoLogDebug)
};

// Sends the events to the app platform's analytics, each parameter as text.
class AppPlatformAnalyticsConnector : public IAnalyticsConnector {
public:
    AnalyticFlag ThirdPartyIdentifier() const override { return AnalyticFlag::APP_PLATFORM; }
    void Init() override {}  // the app platform's analytics need no set-up
    void SendCustomEvent(const std::string& eventName, const Parameters& parameters) override;

    DESCRIBE(AppPlatformAnalyticsConnector, IAnalyticsConnector)
};

}  // namespace Game
