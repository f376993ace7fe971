/*
 * Keeps the list of connectors and carries each event from a handler to them. Starting a session
 * raises the stored session number, initialises the connectors, registers the handlers and sends
 * "player_stats", or holds it until the game has loaded. Each event gets its own copy of the
 * parameters, has the common player block added, and then goes to the connectors whose key fits
 * the event's flag. A failure while filling the block drops the event, while a failure in one
 * connector leaves the others served.
 */
#include "Game/Analytics/AnalyticsWrapper.h"

#include "Base/Log.h"
#include "Base/Version.h"
#include "Engine/Storage/Preferences.h"
#include "Game/Analytics/IAnalyticsConnector.h"
#include "Game/Core/GameManager.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/Statistics/StatisticsData.h"
#include "Game/Events/TLEManager.h"
#include "Game/Pets/PetData.h"
#include "Game/Pets/Roster/PetsList.h"
#include "Services/AppPlatform/RemoteConfig.h"

#include <nlohmann/json.hpp>

namespace Game {

REGISTER(AnalyticsWrapper)

namespace {

// All bits of the key must be present in the flag. Flag 6 selects key 2, since 6 & 2 is 2, but not
// key 3, since 6 & 3 is 2. A key without bits is selected by any flag.
bool Selects(AnalyticFlag flag, AnalyticFlag key) {
    const int keyBits = static_cast<int>(key);
    return (static_cast<int>(flag) & keyBits) == keyBits;
}

// Empty text counts as blank. The unsigned char matters: std::isspace is undefined for negative
// values, which bytes beyond ASCII can have as plain char.
bool IsBlank(std::string_view text) {
    return std::ranges::all_of(text, [](unsigned char c) { return std::isspace(c); });
}

// {"name":"value"}, the value escaped as JSON.
std::string Entry(std::string_view name, const std::string& value) {
    // Doubled braces print as single ones, so the value B under the name x gives {"x":"B"}.
    // Invalid UTF-8 in the value is replaced instead of throwing, which would cost the whole
    // event. The name is not escaped.
    return fmt::format("{{\"{}\":{}}}", name,
                       nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace

void AnalyticsWrapper::RestartAnalytics() {
    Base::Log::Info("[AnalyticsWrapper] RestartAnalytics called");
    RemoveListeners();
    StartAnalytics();
}

void AnalyticsWrapper::StartAnalytics() {
    // The default of -1 makes the first session number 0. It is stored at once, so the next start
    // counts on from it.
    sessionIdx = Engine::Preferences::GetInt(kSessionIndexKey, -1) + 1;
    Engine::Preferences::SetInt(kSessionIndexKey, sessionIdx);
    Base::Log::Info("[AnalyticsWrapper] Start New Session: {}", sessionIdx);

    for (const auto& [flag, connector] : thirdPartiesAnalytics) {
        if (connector)
            connector->Init();
    }
    RemoveListeners();
    AddListeners();
    // The boot starts the analytics before the save is loaded, when the block would describe an empty player.
    const auto hub = GameManager::Instance();
    // Checked after the handlers are registered, so a load that finishes later is heard by
    // CacheGameManagerObject, which then sends the event.
    playerStatsAwaitGame = !(hub && hub->GameInitialized());
    if (!playerStatsAwaitGame)
        SendCustomEventToThirdParties("player_stats", AnalyticFlag::NONE);
}

void AnalyticsWrapper::CacheGameManagerObject() {
    gameLoaded = true;
    // The exchange clears the flag as it reads it, so another load in the same session does not
    // send "player_stats" again.
    if (std::exchange(playerStatsAwaitGame, false))
        SendCustomEventToThirdParties("player_stats", AnalyticFlag::NONE);
}

void AnalyticsWrapper::AddThirdPartyWrapperToList(AnalyticFlag flag, Base::Ref<IAnalyticsConnector> connector) {
    // A null connector is ignored. One added after the start receives events at once, but its Init
    // runs only at the next start.
    if (!connector ||
        std::ranges::find(thirdPartiesAnalytics, flag, &decltype(thirdPartiesAnalytics)::value_type::first) !=
            thirdPartiesAnalytics.end())
        return;
    thirdPartiesAnalytics.emplace_back(flag, std::move(connector));
}

void AnalyticsWrapper::SendCustomEventToThirdParties(const std::string& eventName, AnalyticFlag flag) {
    SendCustomEventToThirdParties(eventName, {}, flag);
}

void AnalyticsWrapper::SendCustomEventToThirdParties(const std::string& eventName, Parameters parameters,
                                                     AnalyticFlag flag) {
    // An event parameter that reuses a key of the common block makes this throw, and the event is
    // then logged and dropped for all connectors.
    try {
        FillAnalyticsParam(parameters);
    } catch (const std::exception& error) {
        Base::Log::Error("[AnalyticsWrapper] {} was not sent: {}", eventName, error.what());
        return;
    }
    for (const auto& [key, connector] : thirdPartiesAnalytics) {
        if (!connector || !Selects(flag, key))
            continue;
        try {
            connector->SendCustomEvent(eventName, parameters);
        } catch (const std::exception& error) {
            Base::Log::Error("[AnalyticsWrapper] {} did not reach {}: {}", eventName, Base::EnumName(key),
                             error.what());
        }
    }
}

void AnalyticsWrapper::FillAnalyticsParam(Parameters& parameters) const {
    const PlayerData& player = *PlayerData::Instance();
    const StatisticsData& statistics = *StatisticsData::Instance();
    parameters.Add("session_id_count", sessionIdx);
    parameters.Add("max_tier", statistics.HighestTierReached());
    parameters.Add("current_hardcurrency", player.Diamonds());
    parameters.Add("current_tle_currency", player.TLECurrency());
    parameters.Add("app_version", std::string(Base::Version()));

    std::vector<std::string> abVersions;
    if (const auto ads = AdsManager::Instance(); ads && ads->InterstitialEligible())
        abVersions.push_back(Entry("has_interstitial", Services::RemoteConfig::GetString("a_b_testing_version")));
    if (const std::string variant = Services::RemoteConfig::GetString("gamedata_variant"); !IsBlank(variant))
        abVersions.push_back(Entry("gamedata_variant", variant));
    if (!abVersions.empty())
        parameters.Add("a_b_version", fmt::format("[{}]", fmt::join(abVersions, ", ")));

    parameters.Add("prestige_count", statistics.TimeTravelsPerformed());
    // Both times are left out until the game has loaded, so early events simply lack these keys.
    if (const auto hub = GameManager::Instance(); gameLoaded && hub) {
        parameters.Add("total_game_time", hub->TotalPlayTime());
        parameters.Add("active_session_time", hub->SessionTime());
    }
    const auto events = TLEManager::Instance();
    parameters.Add("tle_context", events && events->TLEisLootOrShopActive() ? events->CurrentTLEID() : std::string());

    nlohmann::json pets = nlohmann::json::array();
    for (int slot = 0; slot < player.GetPetDeckNbSlots(); ++slot) {
        const int id = player.GetPetIDAtDeckSlot(slot);
        // An empty slot holds -1 and becomes an empty string, so the position in the list still
        // matches the deck slot.
        pets.push_back(id == -1 ? std::string() : PetsList::Instance()->GetPetData(id)->AssetName());
    }
    parameters.Add("pet_list", pets.dump());
    parameters.Add("is_ftue", !player.IsFTUECompleted());
}

// The hook runs before this returns, so callers can capture their locals by reference.
void AnalyticsWrapper::ForEnabledProviders(const std::function<void(IAnalyticsConnector&)>& hook) const {
    for (const auto& [key, connector] : thirdPartiesAnalytics) {
        if (connector && Selects(ANALYTICS_PROVIDERS_ENABLED, key))
            hook(*connector);
    }
}

}  // namespace Game
