#pragma once

#include "Base/DateTime.h"
#include "Base/Event.h"
#include "Engine/Scene/Behaviour.h"

#include <map>
#include <memory>

namespace Services::Backend {
class Api;
}

namespace Game::Backend {

class GamedataOverrideContentScriptable;
class GameParameterScriptable;
class IContentService;
struct ContentManifest;

// The design data's changes from the backend's content: of the overrides, it hands the one that fits the running
// version to the design-data service, and it serves the parameters by name. Nothing in the game sets it up, so it
// stays idle with no override and no parameter until SetupBackend is called.
class BackendGamedataService : public Engine::Behaviour {
public:
    // In the frame after an override was handed on.
    Base::Event<> onGamedataUpdated;

    bool IsInitialized() const { return m_BackendAPI != nullptr && hasAppliedManifests; }
    bool HasAppliedManifests() const { return hasAppliedManifests; }
    // Follows the content's manifest from now on; does nothing once initialised.
    void SetupBackend(std::shared_ptr<Services::Backend::Api> api);
    void SetupBackend(std::shared_ptr<IContentService> content);

    static bool ContentInfoIsGamedataContent(std::string_view contentId);
    const std::string& GetGamedataOverride() const { return _gamedataOverride; }

    // Throws InvalidOperationError for an unknown name, and for a getter of another type than the parameter's.
    const GameParameterScriptable& GetGameParameter(const std::string& name) const;
    // An unknown name is a warning and gives the default.
    bool GetGameParameterBool(const std::string& name, bool fallback) const;
    int32_t GetGameParameterInt(const std::string& name, int32_t fallback) const;
    int64_t GetGameParameterLong(const std::string& name, int64_t fallback) const;
    std::string GetGameParameterString(const std::string& name, std::string fallback) const;
    Base::DateTime GetGameParameterDateTime(const std::string& name, Base::DateTime fallback) const;
    // `content` is a JSON object of names and value texts; names of no parameter are passed over.
    void UpdateGameParameters(const std::string& content);

    bool m_LogMessages = true;
    bool m_LogErrorMessages = true;

private:
    void Update() override;
    void OnDisable() override;

    void OnManifest(const ContentManifest& manifest);
    Engine::Routine UpdateGamedataContent(std::shared_ptr<const ContentManifest> manifest);
    void AddOrUpdateTGamedatas(const GamedataOverrideContentScriptable& content);
    const GameParameterScriptable* FindParameter(const std::string& name) const;
    void Log(std::string_view message) const;
    void LogError(std::string_view message) const;

    std::shared_ptr<Services::Backend::Api> m_BackendAPI;
    std::shared_ptr<IContentService> content;
    // The manifest's listener hears nothing once this is gone.
    std::shared_ptr<bool> m_EventServiceSubscription;
    std::map<std::string, std::shared_ptr<GameParameterScriptable>, std::less<>> gameParametersContentDic;
    std::string _gamedataOverride;
    bool hasAppliedManifests = false;
    bool m_FireOnGamedataUpdatedScheduled = false;

    DESCRIBE(BackendGamedataService, Engine::Behaviour, m_LogMessages, m_LogErrorMessages, IsInitialized)
};

}  // namespace Game::Backend
