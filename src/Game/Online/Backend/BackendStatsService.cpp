/*
 * Gathers chosen values from four save singletons as texts, compares them with the snapshot of the
 * last successful upload and sends the differences to the backend. The game's load, a loss of
 * focus and the per-frame timer all lead to the same upload method, and all pass the same
 * availability check first. The snapshot moves forward only in the reply's callback, while the
 * attempt time moves when an upload is tried. SetupBackend must have supplied an Api before any of
 * this has an effect.
 */
#include "Game/Online/Backend/BackendStatsService.h"

#include "Base/Log.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Time.h"
#include "Game/Analytics/AnalyticsWrapper.h"
#include "Game/Core/GameManager.h"
#include "Game/Core/InternetCheckerManager.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/Statistics/StatisticsData.h"
#include "Game/Data/TimeData.h"
#include "Game/Data/WorldData.h"
#include "Services/Backend/BackendApi.h"

#include <nlohmann/json.hpp>

namespace Game::Backend {

REGISTER(BackendStatsService)

void BackendStatsService::Log(std::string_view message) const {
    if (m_LogMessages)
        Base::Log::Info(message);
}

void BackendStatsService::LogError(std::string_view message) const {
    if (m_LogErrorMessages)
        Base::Log::Error(message);
}

void BackendStatsService::SetupBackend(std::shared_ptr<Services::Backend::Api> api) {
    m_BackendAPI = std::move(api);
    // A null Api switches the service off again, since every upload depends on this flag through
    // IsReady.
    m_Initialized = m_BackendAPI != nullptr;
}

bool BackendStatsService::IsReady() const {
    const auto hub = GameManager::Instance();
    return m_Initialized && hub && hub->GameInitialized();
}

bool BackendStatsService::CanUpdateStatsNow() const {
    const auto checker = InternetCheckerManager::Instance();
    return IsReady() && checker && checker->IsOnline();
}

bool BackendStatsService::ShouldUpdateStatsNow() const {
    // With the delay at 40 and the last attempt at 100 s, the next is due from 140 s on. The debug
    // flag skips the delay, but not the check for readiness and connectivity.
    return CanUpdateStatsNow() && (m_DebugForceUpdateStatsNow ||
                                   Engine::Time::RealElapsed() - m_LastUploadAttemptTime >= m_DelayBetweenUploads);
}

void BackendStatsService::OnEnable() {
    // The event is static, so OnDisable has to undo this, or a disabled service would still upload
    // on a load.
    GameManager::onGameLoaded.Add(this, &BackendStatsService::OnGameLoaded);
}

void BackendStatsService::OnDisable() {
    GameManager::onGameLoaded.Remove(this, &BackendStatsService::OnGameLoaded);
}

void BackendStatsService::OnGameLoaded() {
    if (CanUpdateStatsNow())
        UpdateAndUploadStats();
}

void BackendStatsService::OnFocus(bool hasFocus) {
    // The delay is ignored here, as the game may get no further frames once it is in the
    // background.
    if (!hasFocus && CanUpdateStatsNow())
        UpdateAndUploadStats();
}

void BackendStatsService::Update() {
    if (CanUpdateStatsNow() && ShouldUpdateStatsNow()) {
        // Cleared before the upload, so a request to force counts for one attempt. While the
        // service is unavailable it stays pending.
        m_DebugForceUpdateStatsNow = false;
        UpdateAndUploadStats();
    }
}

BackendStatsService::Stats BackendStatsService::ExtractRelevantStats(const std::vector<std::string>& relevantKeys,
                                                                     const SaveDictionary& data) {
    Stats stats;
    for (const std::string& key : relevantKeys) {
        // A key the save does not hold is left out, not sent as an empty text.
        if (const Base::Variant* value = data.Find(key))
            stats.emplace_back(key, value->ToString());
    }
    return stats;
}

BackendStatsService::Stats BackendStatsService::GetCurrentStats() const {
    Stats stats;
    const auto add = [&](const std::vector<std::string>& keys, IBaseData* data) {
        // A singleton that does not exist adds nothing, and the others are still read.
        if (!data)
            return;
        for (auto& pair : ExtractRelevantStats(keys, data->GetDictionaryToSerialize()))
            stats.push_back(std::move(pair));
    };
    add(m_PlayerDataRelevantStatKeys, PlayerData::Instance().Get());
    add(m_StatisticsDataRelevantStatKeys, StatisticsData::Instance().Get());
    add(m_WorldDataRelevantStatKeys, WorldData::Instance().Get());
    add(m_TimeDataRelevantStatKeys, TimeData::Instance().Get());
    // Present in every result: without a stored index it reads "-1".
    stats.emplace_back("session_idx",
                       std::to_string(Engine::Preferences::GetInt(AnalyticsWrapper::kSessionIndexKey, -1)));
    return stats;
}

// The changes are those since the last upload that succeeded, so a failed one's come again with the next.
void BackendStatsService::UpdateAndUploadStats() {
    // The method is public, so it checks for itself. A call refused here leaves the attempt time
    // as it was.
    if (!CanUpdateStatsNow()) {
        LogError("[BackendStatsService] Tried to update stats while the service is not available.");
        return;
    }
    // Set before the comparison, so an attempt that finds no changes or fails also waits out the
    // full delay.
    m_LastUploadAttemptTime = Engine::Time::RealElapsed();
    std::map<std::string, std::string> currentStats;
    nlohmann::json changed = nlohmann::json::object();
    for (auto& [key, value] : GetCurrentStats()) {
        // If "diamonds" was "50" and is now "70", only {"diamonds":"70"} is added. Before the
        // first success there is no snapshot, so every value counts as changed.
        if (const auto previous = m_PreviousStats.find(key);
            previous == m_PreviousStats.end() || previous->second != value)
            changed[key] = value;
        // Has to follow the comparison and the copy into `changed`, because it moves the value
        // away.
        currentStats[key] = std::move(value);
    }
    if (changed.empty()) {
        Log("<color=orange>[BackendStatsService] UpdateStats NO CHANGES DETECTED</color>");
        return;
    }
    // The callback carries the whole set of values as they were when sent. A value that changes
    // while the request is under way therefore still differs from the snapshot and goes out later.
    m_BackendAPI->Request("PUT", "/basic/stats/private", nlohmann::json{{"stats", changed}}.dump(),
                          [self = Engine::Ref<BackendStatsService>(this),
                           currentStats = std::move(currentStats)](const Services::Reply& reply) {
                              // The service may have been destroyed before the reply arrives.
                              if (!self)
                                  return;
                              if (!reply.Ok()) {
                                  self->LogError("[BackendStatsService] UpdateStats ERROR");
                                  return;
                              }
                              self->Log("<color=green>[BackendStatsService] UpdateStats SUCCESS</color>");
                              self->m_PreviousStats = currentStats;
                          });
}

}  // namespace Game::Backend
