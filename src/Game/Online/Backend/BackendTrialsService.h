#pragma once

#include "Engine/Scene/Behaviour.h"

#include <memory>

namespace Services::Backend {
class Api;
}

namespace Game::Backend {

// Applies the trials of the player's cohort: it reads the player's trial manifest, fetches each trial's text from the
// backend and hands it on by the trial's reference name, to the design-data override, to the game parameters or to
// the events' A/B version. Nothing in the game sets it up, so no trial is loaded until SetupBackend is called.
class BackendTrialsService : public Engine::Behaviour {
public:
    struct Trial {
        int64_t id = 0;
        int64_t version = 0;
        std::string ref;
        std::string uri;  // without the scheme
    };

    // Starts the one load of this set-up, and returns at once.
    void SetupBackend(std::shared_ptr<Services::Backend::Api> api);
    bool IsInitialized() const { return m_Initialized; }
    bool IsReady() const;
    bool IsLoading() const { return load.IsRunning(); }
    const std::string& GetABVersion() const { return m_abVersion; }
    void SetupABVersion(const std::string& version);

    std::string m_baseCohortRefName = "base_cohort";
    std::string m_baseGamedataOverrideRefName = "base_gamedata_override";
    std::string m_baseGameParameterRefName = "base_remote_config";
    std::string m_baseABVersionRefName = "a_b_version_name";

private:
    Engine::Routine LoadTrialData();
    void Apply(const Trial& trial, const std::string& text);

    std::shared_ptr<Services::Backend::Api> m_BackendAPI;
    std::string m_abVersion;
    bool m_Initialized = false;
    Engine::RoutineHandle load;

    DESCRIBE(BackendTrialsService, Engine::Behaviour, m_baseCohortRefName, m_baseGamedataOverrideRefName,
             m_baseGameParameterRefName, m_baseABVersionRefName, IsInitialized)
};

}  // namespace Game::Backend
