#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Game/Data/Saving/IBaseData.h"

#include <map>
#include <memory>

namespace Services::Backend {
class Api;
}

namespace Game::Backend {

// Copies a few of the player's values to their private stats on the backend, so that it can tell players apart:
// only what changed since the last upload that succeeded, when the game has loaded, when it loses focus, and every
// 40 s. Nothing in the game sets it up, so it stays idle until SetupBackend is called.
class BackendStatsService : public Engine::Behaviour {
public:
    using Stats = std::vector<std::pair<std::string, std::string>>;

    void SetupBackend(std::shared_ptr<Services::Backend::Api> api);
    bool IsInitialized() const { return m_Initialized; }
    bool IsReady() const;
    bool CanUpdateStatsNow() const;
    bool ShouldUpdateStatsNow() const;
    // Returns at once.
    void UpdateAndUploadStats();

    // The relevant keys of the four singletons' saves, in order, and "session_idx".
    Stats GetCurrentStats() const;
    static Stats ExtractRelevantStats(const std::vector<std::string>& relevantKeys, const SaveDictionary& data);

    float m_DelayBetweenUploads = 40;
    // Makes the next frame try an upload.
    bool m_DebugForceUpdateStatsNow = false;
    bool m_LogMessages = true;
    bool m_LogErrorMessages = true;
    std::vector<std::string> m_PlayerDataRelevantStatKeys{"ftueState", "isTleFtueCompleted", "diamonds",
                                                          "lifetimeDiamonds"};
    std::vector<std::string> m_StatisticsDataRelevantStatKeys{"dailyAdsWatched", "dailyGiftBoxesOpened"};
    std::vector<std::string> m_WorldDataRelevantStatKeys{"tierCount", "worldCount"};
    std::vector<std::string> m_TimeDataRelevantStatKeys{"lastSessionStart", "lastConnectionDay"};

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFocus(bool hasFocus) override;
    void Update() override;
    void OnGameLoaded();

    void Log(std::string_view message) const;
    void LogError(std::string_view message) const;

    std::shared_ptr<Services::Backend::Api> m_BackendAPI;
    std::map<std::string, std::string> m_PreviousStats;
    double m_LastUploadAttemptTime = 0;
    bool m_Initialized = false;

    DESCRIBE(BackendStatsService, Engine::Behaviour, m_DelayBetweenUploads, m_DebugForceUpdateStatsNow, m_LogMessages,
             m_LogErrorMessages, IsInitialized)
};

}  // namespace Game::Backend
