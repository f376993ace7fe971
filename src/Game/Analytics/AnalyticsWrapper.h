#pragma once

#include "Base/Variant.h"
#include "Game/Analytics/AnalyticsFlag.h"
#include "Game/Online/Adverts/AdsManager.h"
#include "Game/Shop/OfferTypes.h"
#include "Hollowpine/Core/Singleton.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Game {

class BaseAchievement;
class IAnalyticsConnector;
class MetaReward;
class PetData;
class PlayerStat;
class PowerUp;
enum class BoostType;
class RuneStat;
enum class FTUEState;
struct TimeSkipInfo;
using MetaRewards = std::vector<MetaReward>;

// The one place where the game's facts become analytics events. It hears the other features' events, builds one named
// event for each with its parameters and a common block that describes the player, and hands it to the connectors
// that the event's flag selects. Features never call it.
class AnalyticsWrapper : public Hollowpine::Singleton<AnalyticsWrapper> {
public:
    using Parameters = Base::VariantDictionary;

    enum class CurrencyId { DIAMONDS = 0, TLE_CURRENCY = 1 };

    // The connector hooks that are not events go to these providers.
    static constexpr AnalyticFlag ANALYTICS_PROVIDERS_ENABLED = AnalyticFlag::NONE;
    static constexpr std::string_view kSessionIndexKey = "dat_session_sessionIdx";

    // After the agreement, and when the player comes back after a while: a new session.
    void RestartAnalytics();
    // The first registration of a flag stands.
    void AddThirdPartyWrapperToList(AnalyticFlag flag, Base::Ref<IAnalyticsConnector> connector);

    void SendCustomEventToThirdParties(const std::string& eventName, AnalyticFlag flag);
    void SendCustomEventToThirdParties(const std::string& eventName, Parameters parameters, AnalyticFlag flag);
    // Throws ArgumentError when the map holds one of the block's keys.
    void FillAnalyticsParam(Parameters& parameters) const;
    int GetSessionIdx() const { return sessionIdx; }

    void TrackUpgradePurchased(const std::string& id, int levelReached, int upgradeCount,
                               const std::string& upgradeType, int eggsSpent);
    void TrackUnlockedPetSlot(int slotNumber, int slotPrice);
    void SetPowerupCooldownEnded(PowerUp& powerUp, const std::string& context);
    void TrackCurrencyEarned(const std::string& context, int amount, CurrencyId currency,
                             const std::string& transactionId);
    void TrackCurrencySpent(const std::string& context, int amount, CurrencyId currency,
                            const std::string& itemPurchased);
    // A purchase paid in diamonds or keys; `keyType` is left out where the purchase has none.
    void RegisterHardTransactionEvent(const std::string& offerType, const std::string& offerName, int price,
                                      std::optional<int> keyType, int itemAmount);
    // An advert that was closed before it counted. Nothing in the game reports one yet.
    void OnAdImpressionCancelled(AdsManager::AdType adType);
    // The answer to one of the offers to unlock or level up all the pets of an event or a family: "bought",
    // "cannot_affort" or "refused". Each offer's popup raises it as `onOfferAnsweredAnalyticsDTD`.
    void OnDynamicOfferAnswered(const std::string& name, const std::string& answer, int price, CurrencyId currency);

private:
    void StartAnalytics();
    void AddListeners();
    void RemoveListeners();
    void OnDisable() override { RemoveListeners(); }
    // The connector hooks that are not events.
    void ForEnabledProviders(const std::function<void(IAnalyticsConnector&)>& hook) const;

    // The handlers of the other features' events, in AnalyticsWrapper.Handlers.cpp.
    // The game has loaded: the session's "player_stats" goes now if it waited for the save.
    void CacheGameManagerObject();
    void OnFTUEStep(FTUEState state) { SendFTUEStepEvent(state, false); }
    void OnFTUEForcedStep(FTUEState state) { SendFTUEStepEvent(state, true); }
    void SendFTUEStepEvent(FTUEState state, bool isForced);
    void OnFTUEComplete();
    void OnAchievementLevelUpgraded(BaseAchievement& achievement);
    void OnDailyMissionRewardCollected(const std::string& name, int difficulty, const MetaRewards& rewards);
    void OnDailyConnectionRewardCollected(int day, bool doubled);
    void OnPetUnlocked(PetData& pet);
    void OnPetLevelUpgraded(PetData& pet, int level);
    void OnEggCountChangedAnalytics(PetData& pet, int amount, const std::string& context);
    void OnPetSlotPurchased(int slotIndex, int price);
    void OnRuneUnlocked(RuneStat& rune);
    void OnRuneUpgraded(RuneStat& rune, int levels, bool isAuto, const std::string& context);
    void OnPlayerStatUpgraded(PlayerStat& stat, int levels, bool isAuto, const std::string& context);
    void OnDiamondsChangedAnalytics(const std::string& context, int delta, const std::string& offerName,
                                    const std::string& transactionId);
    void OnTLECurrencyChanged(const std::string& context, int delta, const std::string& offerName,
                              const std::string& transactionId);
    void OnAdImpressionSuccess(const Services::AdImpression& impression, AdsManager::AdType adType);
    // What the run was when its time travel began: the reset, before "prestige", takes world, shards and option away.
    struct RunBeforeTimeTravel {
        int worldReached = 0;
        std::string tesseractsEarned;
        int option = 0;
    };
    static RunBeforeTimeTravel ReadRunBeforeTimeTravel();
    void OnTimeTravelStarted();
    void OnTimeTravel();
    void OnTimeTravelStartedWithHC();
    void OnAnyShopOfferPurchased(OfferType type, OfferName name, int price);
    void OnDailyDealPurchased(OfferType type, OfferName name, int price);
    void OnPageShopIsOpen();
    void OnPowerUpStart(PowerUp& powerUp);
    void OnPowerupCooldownEnded(PowerUp& powerUp) { SetPowerupCooldownEnded(powerUp, "cooldown_ended"); }
    void OnPowerUpAdCooldownSkipped(PowerUp& powerUp);
    void OnPowerUpHCCooldownSkipped(PowerUp& powerUp) { SetPowerupCooldownEnded(powerUp, "cooldown_hc_skipped"); }
    void OnTempBoostDurationExtended(BoostType boostType);
    void TimeSkipDone(const TimeSkipInfo& info);
    void OnTierSkipPopupClosed(int adsNumber, const Base::BigInteger& shards);
    void OnGiftBoxFireDTEvent(const std::string& content, const std::string& action, bool golden);

    // The quiz, promo codes and the rating prompt, in AnalyticsWrapper.Engagement.cpp.
    void AddEngagementListeners();
    void RemoveEngagementListeners();

    int sessionIdx = 0;
    std::vector<std::pair<AnalyticFlag, Base::Ref<IAnalyticsConnector>>> thirdPartiesAnalytics;
    bool gameLoaded = false;
    bool playerStatsAwaitGame = false;                       // the session's "player_stats" waits for the loaded save
    std::optional<RunBeforeTimeTravel> runBeforeTimeTravel;  // until its "prestige" is sent

    DESCRIBE(AnalyticsWrapper, Singleton, GetSessionIdx)
};

}  // namespace Game
