// What the hub hears, and the event it makes of each.
#include "Game/Analytics/AnalyticsWrapper.h"

#include "Base/Log.h"
#include "Game/Analytics/IAnalyticsConnector.h"
#include "Game/Core/GameManager.h"
#include "Game/Core/TimeSkip/TimeSkipInfo.h"
#include "Game/Core/TimeSkip/TimeSkipManager.h"
#include "Game/Data/Design/GameParametersData.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/Design/WorldParametersData.h"
#include "Game/Data/Player/FTUEState.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/PlayerStat.h"
#include "Game/Data/WorldData.h"
#include "Game/Meta/Achievements/Achievement.h"
#include "Game/Meta/Missions/DailyMission.h"
#include "Game/Meta/Rewards/MetaReward.h"
#include "Game/Pets/PetData.h"
#include "Game/Pets/Roster/PetsList.h"
#include "Game/Popups/Calendar/UIDailyConnectionRewardPanel.h"
#include "Game/Popups/Shop/Popup_PFO_LevelUpAll.h"
#include "Game/Popups/Shop/Popup_PFO_UnlockAll.h"
#include "Game/Popups/Shop/Popup_TLE_DynamicOffer_LevelUpAll.h"
#include "Game/Popups/Shop/Popup_TLE_DynamicOffer_UnlockAll.h"
#include "Game/Popups/TierSkip/Popup_TierSkip.h"
#include "Game/Popups/TimeTravel/Popup_TimeTravel.h"
#include "Game/PowerUps/PowerUp.h"
#include "Game/PowerUps/PowerUpsManager.h"
#include "Game/PowerUps/Runes/RuneStat.h"
#include "Game/PowerUps/TempBoostsManager.h"
#include "Game/UI/Pets/Page_Pets.h"
#include "Game/UI/Shop/Page_Shop.h"
#include "Game/UI/Tutorial/FTUE.h"
#include "Game/UI/Tutorial/UIDialogBox.h"
#include "Game/World/Biomes/Biome.h"
#include "Game/World/GiftBox/GiftBox.h"

namespace Game {

namespace {

// Adds up the amounts of one reward type and leaves the other types out. Rewards of 5
// HardCurrency, 20 TLECurrency and 10 HardCurrency give 15 for HardCurrency. An empty list, or one
// without that type, gives 0, so the events below still carry the field.
int SumOf(const MetaRewards& rewards, MetaRewardType type) {
    int sum = 0;
    for (const MetaReward& reward : rewards) {
        if (reward.RewardType() == type)
            sum += reward.RewardAmount();
    }
    return sum;
}

}  // namespace

// Does not check whether a handler is already registered, so StartAnalytics calls RemoveListeners
// first. A second call without that would risk each fact being reported twice. A subscription
// added here needs its twin in RemoveListeners, with the same event and the same method.
void AnalyticsWrapper::AddListeners() {
    AdsManager::onImpressionSuccess.Add(this, &AnalyticsWrapper::OnAdImpressionSuccess);
    BaseAchievement::onAchievementLevelUpgraded.Add(this, &AnalyticsWrapper::OnAchievementLevelUpgraded);
    DailyMission::onDailyMissionRewardsCollectedAnalytics.Add(this, &AnalyticsWrapper::OnDailyMissionRewardCollected);
    UIDailyConnectionRewardPanel::onDailyConnectionRewardCollectedAnalytics.Add(
        this, &AnalyticsWrapper::OnDailyConnectionRewardCollected);
    // State changes and the dialog box's forced steps end in the same SendFTUEStepEvent; the
    // handler they arrive through decides the value of is_forced.
    FTUE::onFTUEStateChanged.Add(this, &AnalyticsWrapper::OnFTUEStep);
    FTUE::onFTUEComplete.Add(this, &AnalyticsWrapper::OnFTUEComplete);
    // Besides marking the game as loaded, this releases the "player_stats" event that
    // StartAnalytics holds back while the save is not there yet.
    GameManager::onGameLoaded.Add(this, &AnalyticsWrapper::CacheGameManagerObject);
    PetData::onPetLevelUpgraded.Add(this, &AnalyticsWrapper::OnPetLevelUpgraded);
    PetData::onPetUnlocked.Add(this, &AnalyticsWrapper::OnPetUnlocked);
    PetData::onEggCountChangedAnalytics.Add(this, &AnalyticsWrapper::OnEggCountChangedAnalytics);
    Page_Pets::onPetSlotPurchased.Add(this, &AnalyticsWrapper::OnPetSlotPurchased);
    PlayerData::onDiamondsChangedAnalytics.Add(this, &AnalyticsWrapper::OnDiamondsChangedAnalytics);
    PlayerData::onTLECurrencyChangedAnalytics.Add(this, &AnalyticsWrapper::OnTLECurrencyChanged);
    PlayerStat::onPlayerStatUpgraded.Add(this, &AnalyticsWrapper::OnPlayerStatUpgraded);
    RuneStat::onRuneUnlocked.Add(this, &AnalyticsWrapper::OnRuneUnlocked);
    RuneStat::onRuneUpgraded.Add(this, &AnalyticsWrapper::OnRuneUpgraded);
    UIDialogBox::onFTUEForcedStep.Add(this, &AnalyticsWrapper::OnFTUEForcedStep);
    // Two events describe one time travel: the start takes a snapshot of the run, and the second
    // one sends "prestige" from it. Dropping the first would leave "prestige" with the values
    // after the reset.
    GameManager::onTimeTravelStarted.Add(this, &AnalyticsWrapper::OnTimeTravelStarted);
    GameManager::onTimeTravel.Add(this, &AnalyticsWrapper::OnTimeTravel);
    Popup_TimeTravel::onTimeTravelStartedWithHC.Add(this, &AnalyticsWrapper::OnTimeTravelStartedWithHC);
    PowerUpsManager::onPowerUpStart.Add(this, &AnalyticsWrapper::OnPowerUpStart);
    PowerUpsManager::onPowerUpEndCooldown.Add(this, &AnalyticsWrapper::OnPowerupCooldownEnded);
    PowerUpsManager::onPowerUpAdCooldownSkipWatched.Add(this, &AnalyticsWrapper::OnPowerUpAdCooldownSkipped);
    PowerUpsManager::onPowerUpHCCooldownSkipped.Add(this, &AnalyticsWrapper::OnPowerUpHCCooldownSkipped);
    TempBoostsManager::onTempBoostDurationExtended.Add(this, &AnalyticsWrapper::OnTempBoostDurationExtended);
    TimeSkipManager::onTimeSkipDone.Add(this, &AnalyticsWrapper::TimeSkipDone);
    Popup_TierSkip::onTierSkipPopupClosed.Add(this, &AnalyticsWrapper::OnTierSkipPopupClosed);
    GiftBox::onGiftboxActionAnalytics.Add(this, &AnalyticsWrapper::OnGiftBoxFireDTEvent);
    Page_Shop::onAnyOfferPurchased.Add(this, &AnalyticsWrapper::OnAnyShopOfferPurchased);
    Page_Shop::onDailDealPurchased.Add(this, &AnalyticsWrapper::OnDailyDealPurchased);
    Page_Shop::onPageShopIsOpen.Add(this, &AnalyticsWrapper::OnPageShopIsOpen);
    // Four popups share one handler. They are told apart in the data only by the name each of them
    // passes.
    Popup_TLE_DynamicOffer_UnlockAll::onOfferAnsweredAnalyticsDTD.Add(this, &AnalyticsWrapper::OnDynamicOfferAnswered);
    Popup_TLE_DynamicOffer_LevelUpAll::onOfferAnsweredAnalyticsDTD.Add(this, &AnalyticsWrapper::OnDynamicOfferAnswered);
    Popup_PFO_UnlockAll::onOfferAnsweredAnalyticsDTD.Add(this, &AnalyticsWrapper::OnDynamicOfferAnswered);
    Popup_PFO_LevelUpAll::onOfferAnsweredAnalyticsDTD.Add(this, &AnalyticsWrapper::OnDynamicOfferAnswered);
    AddEngagementListeners();
}

// Undoes AddListeners and must name the same pairs of event and method. It runs before the first
// registration, twice in a row on a restart, and again from OnDisable, so it relies on Remove
// accepting a handler that is not registered. The order differs from AddListeners without effect,
// as each line works on an event of its own.
void AnalyticsWrapper::RemoveListeners() {
    AdsManager::onImpressionSuccess.Remove(this, &AnalyticsWrapper::OnAdImpressionSuccess);
    BaseAchievement::onAchievementLevelUpgraded.Remove(this, &AnalyticsWrapper::OnAchievementLevelUpgraded);
    UIDailyConnectionRewardPanel::onDailyConnectionRewardCollectedAnalytics.Remove(
        this, &AnalyticsWrapper::OnDailyConnectionRewardCollected);
    DailyMission::onDailyMissionRewardsCollectedAnalytics.Remove(this,
                                                                 &AnalyticsWrapper::OnDailyMissionRewardCollected);
    FTUE::onFTUEStateChanged.Remove(this, &AnalyticsWrapper::OnFTUEStep);
    FTUE::onFTUEComplete.Remove(this, &AnalyticsWrapper::OnFTUEComplete);
    GameManager::onGameLoaded.Remove(this, &AnalyticsWrapper::CacheGameManagerObject);
    PetData::onPetLevelUpgraded.Remove(this, &AnalyticsWrapper::OnPetLevelUpgraded);
    PetData::onPetUnlocked.Remove(this, &AnalyticsWrapper::OnPetUnlocked);
    PetData::onEggCountChangedAnalytics.Remove(this, &AnalyticsWrapper::OnEggCountChangedAnalytics);
    Page_Pets::onPetSlotPurchased.Remove(this, &AnalyticsWrapper::OnPetSlotPurchased);
    PlayerData::onDiamondsChangedAnalytics.Remove(this, &AnalyticsWrapper::OnDiamondsChangedAnalytics);
    PlayerData::onTLECurrencyChangedAnalytics.Remove(this, &AnalyticsWrapper::OnTLECurrencyChanged);
    PlayerStat::onPlayerStatUpgraded.Remove(this, &AnalyticsWrapper::OnPlayerStatUpgraded);
    RuneStat::onRuneUnlocked.Remove(this, &AnalyticsWrapper::OnRuneUnlocked);
    RuneStat::onRuneUpgraded.Remove(this, &AnalyticsWrapper::OnRuneUpgraded);
    UIDialogBox::onFTUEForcedStep.Remove(this, &AnalyticsWrapper::OnFTUEForcedStep);
    GameManager::onTimeTravelStarted.Remove(this, &AnalyticsWrapper::OnTimeTravelStarted);
    GameManager::onTimeTravel.Remove(this, &AnalyticsWrapper::OnTimeTravel);
    Page_Shop::onAnyOfferPurchased.Remove(this, &AnalyticsWrapper::OnAnyShopOfferPurchased);
    Page_Shop::onDailDealPurchased.Remove(this, &AnalyticsWrapper::OnDailyDealPurchased);
    Page_Shop::onPageShopIsOpen.Remove(this, &AnalyticsWrapper::OnPageShopIsOpen);
    Popup_TimeTravel::onTimeTravelStartedWithHC.Remove(this, &AnalyticsWrapper::OnTimeTravelStartedWithHC);
    PowerUpsManager::onPowerUpStart.Remove(this, &AnalyticsWrapper::OnPowerUpStart);
    PowerUpsManager::onPowerUpEndCooldown.Remove(this, &AnalyticsWrapper::OnPowerupCooldownEnded);
    PowerUpsManager::onPowerUpAdCooldownSkipWatched.Remove(this, &AnalyticsWrapper::OnPowerUpAdCooldownSkipped);
    PowerUpsManager::onPowerUpHCCooldownSkipped.Remove(this, &AnalyticsWrapper::OnPowerUpHCCooldownSkipped);
    TempBoostsManager::onTempBoostDurationExtended.Remove(this, &AnalyticsWrapper::OnTempBoostDurationExtended);
    TimeSkipManager::onTimeSkipDone.Remove(this, &AnalyticsWrapper::TimeSkipDone);
    Popup_TierSkip::onTierSkipPopupClosed.Remove(this, &AnalyticsWrapper::OnTierSkipPopupClosed);
    GiftBox::onGiftboxActionAnalytics.Remove(this, &AnalyticsWrapper::OnGiftBoxFireDTEvent);
    Popup_TLE_DynamicOffer_UnlockAll::onOfferAnsweredAnalyticsDTD.Remove(this,
                                                                         &AnalyticsWrapper::OnDynamicOfferAnswered);
    Popup_TLE_DynamicOffer_LevelUpAll::onOfferAnsweredAnalyticsDTD.Remove(this,
                                                                          &AnalyticsWrapper::OnDynamicOfferAnswered);
    Popup_PFO_UnlockAll::onOfferAnsweredAnalyticsDTD.Remove(this, &AnalyticsWrapper::OnDynamicOfferAnswered);
    Popup_PFO_LevelUpAll::onOfferAnsweredAnalyticsDTD.Remove(this, &AnalyticsWrapper::OnDynamicOfferAnswered);
    RemoveEngagementListeners();
}

// ---- The tutorial ---------------------------------------------------------------------------------------------------

void AnalyticsWrapper::SendFTUEStepEvent(FTUEState state, bool isForced) {
    // One step goes out in two forms: as a named event with the common block, and as a bare number
    // through the connectors' tutorial hook. The number is the state's enum value, so renumbering
    // FTUEState changes what the providers receive.
    const auto send = [&](const std::string& step, int hookState) {
        SendCustomEventToThirdParties("ftue_step", {{"step", step}, {"is_forced", isForced}}, AnalyticFlag::NONE);
        ForEnabledProviders([&](IAnalyticsConnector& connector) { connector.SendTutorialAdvancement(hookState); });
    };
    // Each state reports the step that has just been finished.
    if (state == FTUEState::Welcome) {
        // Welcome has no state before it to report, so it gets a name of its own and -1 as its
        // number. The early return keeps the subtraction below from running on it.
        send("GameStart", -1);
        return;
    }
    // The step just finished is the state with the next lower value, so the states have to stay
    // numbered without gaps and in the order they are played. A new state placed in the middle
    // shifts the numbers sent for all the later ones.
    const auto finished = static_cast<FTUEState>(static_cast<int>(state) - 1);
    send(Base::EnumName(finished), static_cast<int>(finished));
    // No later state follows to report Complete as finished, so it is sent here as well. Reaching
    // Complete therefore gives two "ftue_step" events: the step before it, then "Complete".
    if (state == FTUEState::Complete)
        send("Complete", static_cast<int>(FTUEState::Complete));
}

void AnalyticsWrapper::OnFTUEComplete() {
    // Separate from the "Complete" step above: it comes from FTUE's own completion event, goes out
    // under the APP_PLATFORM flag and has no parameters beyond the common block.
    SendCustomEventToThirdParties("ftue_complete", AnalyticFlag::APP_PLATFORM);
}

// ---- Skips and the gift box -----------------------------------------------------------------------------------------

void AnalyticsWrapper::OnTierSkipPopupClosed(int adsNumber, const Base::BigInteger&) {
    // A negative count means no offer was made.
    if (adsNumber >= 0)
        SendCustomEventToThirdParties("tier_skip", {{"step", adsNumber}}, AnalyticFlag::NONE);
}

// Everything but the price comes from the finished skip itself. The price is read from the design
// data at this moment, so it is the configured cost and not an amount taken from the transaction.
void AnalyticsWrapper::TimeSkipDone(const TimeSkipInfo& info) {
    const std::string eggs = info.SerializeEggsList();
    Base::Log::Info("[TimeSkipDone] eggs_earned : '" + eggs + "'");
    SendCustomEventToThirdParties("time_jump",
                                  {{"hc_price", DesignData().GetGameParametersData()->timeSkipHCCost},
                                   {"eggs_earned", eggs},
                                   {"tle_currency_earned", info.TLECurrencyEarned},
                                   {"tier_before_time_jump", info.startTier},
                                   {"tier_after_time_jump", info.reachedTier}},
                                  AnalyticFlag::NONE);
}

// The box's content serves as the event's id, and the action is passed through as GiftBox words
// it. Changing those strings at the source changes the reported values.
void AnalyticsWrapper::OnGiftBoxFireDTEvent(const std::string& content, const std::string& action, bool golden) {
    SendCustomEventToThirdParties("gift_box", {{"id", content}, {"action", action}, {"has_golden_giftbox", golden}},
                                  AnalyticFlag::NONE);
}

// ---- Progress -------------------------------------------------------------------------------------------------------

void AnalyticsWrapper::OnAchievementLevelUpgraded(BaseAchievement& achievement) {
    // The asset name is the default id. It is a copy, so replacing it below does not touch the
    // achievement.
    std::string id = achievement.AssetName();
    // Biome achievements are reported per biome: a biome whose asset name is "Forest" gives
    // "Achievement_BiomeFound_Forest". The pointer form of dynamic_cast yields null for the other
    // kinds, which keep their asset name.
    if (const auto* biomeFound = dynamic_cast<const Achievement_BiomeFound*>(&achievement))
        id = "Achievement_BiomeFound_" + biomeFound->GetBiome()->AssetName();
    // Level() is taken as the level just reached, while rewards are looked up by the level that
    // was left. Reaching level 3 reads the rewards at 2, and reaching level 1 reads those at 0.
    const int level = achievement.Level();
    SendCustomEventToThirdParties(
        "achievement_unlocked",
        {{"id", id},
         {"level", level},
         {"hc_earned", SumOf(achievement.GetRewardsAtLevel(level - 1), MetaRewardType::HardCurrency)}},
        AnalyticFlag::NONE);
}

void AnalyticsWrapper::OnDailyMissionRewardCollected(const std::string& name, int difficulty,
                                                     const MetaRewards& rewards) {
    // A mission can pay in several kinds at once, so the same list is summed once per currency.
    // Rewards of any other type do not show up in the event, and a currency that was not paid is
    // sent as 0.
    SendCustomEventToThirdParties("daily_mission",
                                  {{"id", name},
                                   {"difficulty", difficulty},
                                   {"hc_earned", SumOf(rewards, MetaRewardType::HardCurrency)},
                                   {"tle_currency_earned", SumOf(rewards, MetaRewardType::TLECurrency)}},
                                  AnalyticFlag::NONE);
}

// Sends whether the reward was doubled, not the amounts. The day is forwarded with the numbering
// the panel uses.
void AnalyticsWrapper::OnDailyConnectionRewardCollected(int day, bool doubled) {
    SendCustomEventToThirdParties("daily_connection_reward", {{"day_number", day}, {"double_reward", doubled}},
                                  AnalyticFlag::NONE);
}

// The common shape for pets, player stats and runes, which upgrade_type tells apart. The callers
// here pass -1 as eggsSpent when they have no egg price to give, so sums over eggs_spent have to
// leave the negative values out.
void AnalyticsWrapper::TrackUpgradePurchased(const std::string& id, int levelReached, int upgradeCount,
                                             const std::string& upgradeType, int eggsSpent) {
    SendCustomEventToThirdParties("upgrade_purchased_v2",
                                  {{"id", id},
                                   {"level_reached", levelReached},
                                   {"upgrade_count", upgradeCount},
                                   {"upgrade_type", upgradeType},
                                   {"eggs_spent", eggsSpent}},
                                  AnalyticFlag::NONE);
}

// An unlock is reported as an upgrade to level 1 with a count of 1, so it shares the event with
// later level-ups.
void AnalyticsWrapper::OnPetUnlocked(PetData& pet) {
    TrackUpgradePurchased(pet.AssetName(), 1, 1, "pet", -1);
}

// The level passed in is the one reached, but the price list is keyed by the level the pet starts
// from. A pet arriving at level 5 is therefore priced from level 4.
void AnalyticsWrapper::OnPetLevelUpgraded(PetData& pet, int level) {
    TrackUpgradePurchased(pet.AssetName(), level, 1, "pet",
                          PetsList::Instance()->GetEggPriceToLevelUpFromLevel(pet, level - 1));
}

// Automatic upgrades are not reported. A purchase of several levels gives a single event: with the
// stat now at level 25 after buying 10, level_reached is 25 and upgrade_count is 10.
void AnalyticsWrapper::OnPlayerStatUpgraded(PlayerStat& stat, int levels, bool isAuto, const std::string&) {
    if (!isAuto)
        TrackUpgradePurchased(stat.AssetName(), stat.Level(), levels, "player_stat", -1);
}

// Follows the pet unlock: level 1, one upgrade, and -1 for the eggs.
void AnalyticsWrapper::OnRuneUnlocked(RuneStat& rune) {
    TrackUpgradePurchased(rune.AssetName(), 1, 1, "rune", -1);
}

// Same rule as for player stats: automatic upgrades are dropped, and levels bought together make
// one event carrying the rune's current level.
void AnalyticsWrapper::OnRuneUpgraded(RuneStat& rune, int levels, bool isAuto, const std::string&) {
    if (!isAuto)
        TrackUpgradePurchased(rune.AssetName(), rune.Level(), levels, "rune", -1);
}

// Public and free of any state of its own, so a slot can also be reported without going through
// the Page_Pets event.
void AnalyticsWrapper::TrackUnlockedPetSlot(int slotNumber, int slotPrice) {
    SendCustomEventToThirdParties("pet_slot_unlocked", {{"slot_number", slotNumber}, {"slot_price", slotPrice}},
                                  AnalyticFlag::NONE);
}

// The index goes out unchanged as slot_number, with no shift between counting from 0 and counting
// from 1.
void AnalyticsWrapper::OnPetSlotPurchased(int slotIndex, int price) {
    TrackUnlockedPetSlot(slotIndex, price);
}

// Reports the pet's rarity and not its name, so eggs of different pets with the same rarity look
// alike in the data. The amount keeps the sign it was raised with.
void AnalyticsWrapper::OnEggCountChangedAnalytics(PetData& pet, int amount, const std::string& context) {
    SendCustomEventToThirdParties(
        "egg_collect", {{"context", context}, {"amount", amount}, {"egg_rarity", Base::EnumName(pet.GetRarity())}},
        AnalyticFlag::NONE);
}

// ---- The economy ----------------------------------------------------------------------------------------------------

void AnalyticsWrapper::OnDiamondsChangedAnalytics(const std::string& context, int delta, const std::string& offerName,
                                                  const std::string& transactionId) {
    // The sign picks the event. A delta of -50 becomes "currency_spent", a delta of 20 becomes
    // "currency_earned", and 0 counts as earned.
    if (delta < 0) {
        // The delta is handed on as it is, so the spent amount is reported as a negative number,
        // -50 and not 50. The return keeps a spending away from the earned hook below.
        TrackCurrencySpent(context, delta, CurrencyId::DIAMONDS, offerName);
        return;
    }
    TrackCurrencyEarned(context, delta, CurrencyId::DIAMONDS, transactionId);
    // The hook does not receive the transaction id, only whether there is one. An empty id is how
    // a gain without a transaction is recognised.
    ForEnabledProviders([&](IAnalyticsConnector& connector) {
        connector.SendHCCurrencyEarnedEvent("DIAMONDS", delta, context, !transactionId.empty());
    });
}

// Splits on the sign as diamonds do, with 0 again counted as earned, but there is no connector
// hook for this currency: the event is all that goes out.
void AnalyticsWrapper::OnTLECurrencyChanged(const std::string& context, int delta, const std::string& offerName,
                                            const std::string& transactionId) {
    if (delta < 0)
        TrackCurrencySpent(context, delta, CurrencyId::TLE_CURRENCY, offerName);
    else
        TrackCurrencyEarned(context, delta, CurrencyId::TLE_CURRENCY, transactionId);
}

// The transaction id is accepted but left unnamed, because the event does not include it. The
// currency is sent as its enumerator's name, so renaming a CurrencyId value changes the reported
// id.
void AnalyticsWrapper::TrackCurrencyEarned(const std::string& context, int amount, CurrencyId currency,
                                           const std::string&) {
    SendCustomEventToThirdParties("currency_earned",
                                  {{"id", Base::EnumName(currency)}, {"amount", amount}, {"context", context}},
                                  AnalyticFlag::NONE);
}

// The amount is forwarded with its sign, and both currency handlers call this with a negative
// delta. The offer name they receive ends up as item_purchased, whether or not it is empty.
void AnalyticsWrapper::TrackCurrencySpent(const std::string& context, int amount, CurrencyId currency,
                                          const std::string& itemPurchased) {
    Base::Log::Info("Tracking currency spent : " + Base::EnumName(currency));
    SendCustomEventToThirdParties(
        "currency_spent",
        {{"id", Base::EnumName(currency)}, {"context", context}, {"amount", amount}, {"item_purchased", itemPurchased}},
        AnalyticFlag::NONE);
}

// Nothing here depends on the answer, so a refused offer carries its price and currency just like
// a bought one. Filter on action before adding up prices.
void AnalyticsWrapper::OnDynamicOfferAnswered(const std::string& name, const std::string& answer, int price,
                                              CurrencyId currency) {
    SendCustomEventToThirdParties(
        "dynamic_offer",
        {{"name", name}, {"action", answer}, {"price", price}, {"currency_id", Base::EnumName(currency)}},
        AnalyticFlag::NONE);
}

// One impression is sent twice under the same event name, with a different set of parameters for
// each flag. A change to what is reported usually has to be made in both.
void AnalyticsWrapper::OnAdImpressionSuccess(const Services::AdImpression& impression, AdsManager::AdType adType) {
    const std::string type = Base::EnumName(adType);
    SendCustomEventToThirdParties("ad_impression",
                                  {{"context", type},
                                   {"revenue", impression.revenue},
                                   {"money_iso", "USD"},
                                   {"is_interstitial", AdsManager::IsInterstitialAd(adType) ? 1 : 0}},
                                  AnalyticFlag::NONE);
    // This form spells out network, unit and format, and sends the revenue as text: 0.0125 becomes
    // "0.0125". The form above keeps it as a number. Neither converts the currency; "USD" is a
    // fixed label.
    SendCustomEventToThirdParties("ad_impression",
                                  {{"ad_platform", "adMediation"},
                                   {"ad_source", impression.adNetwork},
                                   {"ad_unit_name", impression.adUnit},
                                   {"ad_format", impression.instanceName},
                                   {"ad_type", type},
                                   {"currency", "USD"},
                                   {"value", fmt::format("{}", impression.revenue)}},
                                  AnalyticFlag::APP_PLATFORM);
}

// Carries the advert type under the same "context" key that the first impression event uses, so
// the two can be compared by type.
void AnalyticsWrapper::OnAdImpressionCancelled(AdsManager::AdType adType) {
    SendCustomEventToThirdParties("ad_cancelled", {{"context", Base::EnumName(adType)}}, AnalyticFlag::NONE);
}

// ---- Time travel, power-ups and boosts ----------------------------------------------------------------------------

AnalyticsWrapper::RunBeforeTimeTravel AnalyticsWrapper::ReadRunBeforeTimeTravel() {
    // The world data, game manager and player data are dereferenced without a check. Both callers
    // first make sure that the game has loaded and that the game manager exists; a new caller has
    // to do the same.
    const WorldData& world = *WorldData::Instance();
    // Turns tier and world into one running count. With 10 worlds per tier, world 3 of tier 2
    // gives 3 + 10 * (2 - 1) = 13, and in tier 1 the count is just the world. The earnings are
    // kept as text because they are a big number.
    return {world.WorldCount() + DesignData().GetWorldParametersData()->worldsPerTier * (world.TierCount() - 1),
            GameManager::Instance()->OverallTesseractsEarnings().ToString(),
            PlayerData::Instance()->TimeTravelOption()};
}

// A new start overwrites a snapshot that was never used. Before the game has loaded nothing is
// stored, as there is no run to read yet.
void AnalyticsWrapper::OnTimeTravelStarted() {
    if (gameLoaded && GameManager::Instance())
        runBeforeTimeTravel = ReadRunBeforeTimeTravel();
}

void AnalyticsWrapper::OnTimeTravel() {
    if (!gameLoaded || !GameManager::Instance())
        return;
    // A start that this run did not hear (the game was left while the stone stood) leaves only the run after the
    // reset to describe.
    const RunBeforeTimeTravel run = runBeforeTimeTravel ? *runBeforeTimeTravel : ReadRunBeforeTimeTravel();
    // The values were copied into run above, so clearing here is harmless to this event. It keeps
    // the next time travel from reporting this run again if its own start is not heard.
    runBeforeTimeTravel.reset();
    // The bonus and prestige_type both come from the option in the snapshot, so they agree with
    // each other. Option 1 is "ad_button", 2 is "hard_currency", and any other value is "normal".
    SendCustomEventToThirdParties("prestige",
                                  {{"world_reached", run.worldReached},
                                   {"tesseract_earned", run.tesseractsEarned},
                                   {"bonus", GameManager::GetTimeTravelTesseractBonusPercent(run.option)},
                                   {"prestige_type", run.option == 1   ? "ad_button"
                                                     : run.option == 2 ? "hard_currency"
                                                                       : "normal"}},
                                  AnalyticFlag::NONE);
}

void AnalyticsWrapper::RegisterHardTransactionEvent(const std::string& offerType, const std::string& offerName,
                                                    int price, std::optional<int> keyType, int itemAmount) {
    // The shared event for purchases in the shop and for the time travel bonus. The price goes out
    // as currency_spent with the sign the caller gives it, positive or not, unlike the deltas of
    // "currency_spent".
    Parameters parameters{{"transaction_type", offerType},
                          {"item_purchased", offerName},
                          {"item_amount", itemAmount},
                          {"currency_spent", price}};
    // Tests whether a value was given, not whether it is zero: std::nullopt leaves the key out,
    // while 0 is sent as key_type 0.
    if (keyType)
        parameters.Add("key_type", *keyType);
    SendCustomEventToThirdParties("hard_transaction", std::move(parameters), AnalyticFlag::NONE);
}

// The price is the configured cost from the design data. With std::nullopt the event has no
// key_type at all. The time travel itself is reported separately as "prestige".
void AnalyticsWrapper::OnTimeTravelStartedWithHC() {
    RegisterHardTransactionEvent("TesseractsBonus", "TesseractsBonusHC",
                                 DesignData().GetGameParametersData()->timeTravelTesseractsBonus02Cost, std::nullopt,
                                 1);
}

// A chest bought with a key names the key's tier; everything else bought in the shop is paid in diamonds.
void AnalyticsWrapper::OnAnyShopOfferPurchased(OfferType type, OfferName name, int price) {
    // The tier is the distance from KeyToEggs001 plus one: KeyToEggs002 gives 1 + 1 = 2. The three
    // names must stay next to each other and in order in OfferName. Any other offer keeps 0, which
    // is still sent.
    int keyType = 0;
    if (name == OfferName::KeyToEggs001 || name == OfferName::KeyToEggs002 || name == OfferName::KeyToEggs003)
        keyType = static_cast<int>(name) - static_cast<int>(OfferName::KeyToEggs001) + 1;
    RegisterHardTransactionEvent(Base::EnumName(type), OfferNameText(name), price, keyType, 1);
}

// The plain 0 fills the optional, so a daily deal carries key_type 0, the same value as a shop
// offer without a key.
void AnalyticsWrapper::OnDailyDealPurchased(OfferType type, OfferName name, int price) {
    RegisterHardTransactionEvent(Base::EnumName(type), OfferNameText(name), price, 0, 1);
}

// Each opening of the shop page that Page_Shop raises gives one event, with no memory of earlier
// ones.
void AnalyticsWrapper::OnPageShopIsOpen() {
    SendCustomEventToThirdParties("ui_navigation", {{"context", "shop_access"}}, AnalyticFlag::NONE);
}

// The power-up is identified by its enumerator's name, the same id that "powerup_cooldown" uses,
// so a use can be matched with the end of its cooldown.
void AnalyticsWrapper::OnPowerUpStart(PowerUp& powerUp) {
    SendCustomEventToThirdParties("powerup_used", {{"powerup_id", Base::EnumName(powerUp.ID())}}, AnalyticFlag::NONE);
}

// All the ways a cooldown can end share this event, and the context alone tells them apart: run
// out, skipped for hard currency, or skipped through an advert with or without the ad remover.
void AnalyticsWrapper::SetPowerupCooldownEnded(PowerUp& powerUp, const std::string& context) {
    SendCustomEventToThirdParties(
        "powerup_cooldown", {{"powerup_id", Base::EnumName(powerUp.ID())}, {"context", context}}, AnalyticFlag::NONE);
}

// A player who has removed the adverts reaches this handler by the same event, so the context is
// chosen from the player data. Without the split, those skips would count as watched adverts.
void AnalyticsWrapper::OnPowerUpAdCooldownSkipped(PowerUp& powerUp) {
    SetPowerupCooldownEnded(powerUp, PlayerData::Instance()->AdsRemoved() ? "cooldown_ad_remover_skipped"
                                                                          : "cooldown_ad_skipped");
}

// One extension gives two events with different names and flags. The boost type is turned into
// text once, so both carry the same spelling.
void AnalyticsWrapper::OnTempBoostDurationExtended(BoostType boostType) {
    const std::string type = Base::EnumName(boostType);
    SendCustomEventToThirdParties("ad_boost_ended", {{"boostType", type}}, AnalyticFlag::APP_PLATFORM);
    // The manager may be missing; has_double_tesseract is then false and the event still goes out.
    const auto boosts = TempBoostsManager::Instance();
    SendCustomEventToThirdParties("temp_boost_activation",
                                  {{"context", type}, {"has_double_tesseract", boosts && boosts->AllBoostEnabled()}},
                                  AnalyticFlag::NONE);
}

}  // namespace Game
