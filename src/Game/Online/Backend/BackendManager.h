#pragma once

#include "Hollowpine/Core/Singleton.h"

namespace Services::Backend {
class Api;
}

namespace Game {

class BackendAuthService;
class BackendPromoCodesService;
namespace Backend {
class BackendGamedataService;
class BackendTrialsService;
}  // namespace Backend

// Brings the backend up and hands its Api to the game's backend services, or, while the game is offline, waits and
// tries again after the next probe that succeeds. Its object holds the services (docs/services.md).
class BackendManager : public Hollowpine::Singleton<BackendManager> {
public:
    // At the end of the set-up online.
    static inline Base::Event<std::shared_ptr<Services::Backend::Api>> onBackendInitialized;

    // The credentials of the backend's session begin with this: "cid.pid" of the backend's configuration.
    static std::string SessionName();
    // Forgets the backend's session and the linked account's refresh token, as a new player's boot does.
    static void DeleteStoredSessions();

    // Returns at once; see IsInitializedOrOffline.
    void SetupBackend() { SetupBackend(false); }
    bool IsInitialized() const { return m_Initialized; }
    bool IsWaitingForInternet() const { return m_isWaitingForInternet; }
    bool IsInitializedOrOffline() const { return m_Initialized || m_isWaitingForInternet; }
    bool IsInitializedAndAppliedManifest() const { return m_Initialized; }
    bool HasBeenInitializedOnline() const;

    Engine::Ref<BackendAuthService> GetBackendAuthService() const { return m_BackendAuthService; }
    Engine::Ref<BackendPromoCodesService> GetBackendPromoCodesService() const { return m_BackendPromoCodesService; }
    // The set-up leaves these two alone: nothing in the game starts them.
    Engine::OptionalRef<Backend::BackendGamedataService> GetBackendGamedataService() const {
        return m_BackendGamedataService;
    }
    Engine::OptionalRef<Backend::BackendTrialsService> GetBackendTrialsService() const {
        return m_BackendTrialsService;
    }
    // Empty until the backend is up.
    const std::shared_ptr<Services::Backend::Api>& Api() const { return m_BackendAPI; }

    // Heard from the connectivity probe: `failed` is true when it failed.
    void CheckShouldInit(bool failed);
    void ClearTokens();
    void SetupOfflineMode();

private:
    void OnDestroy() override;
    // A set-up that a successful probe starts needs not ask whether the game is online: the probe's own flag changes
    // only after its listeners have heard it.
    void SetupBackend(bool isKnownOnline);
    Engine::Routine Setup(bool isKnownOnline);
    Engine::Routine Connect(std::shared_ptr<std::shared_ptr<Services::Backend::Api>> api);

    Engine::Ref<BackendAuthService> m_BackendAuthService;
    Engine::Ref<BackendPromoCodesService> m_BackendPromoCodesService;
    Engine::OptionalRef<Backend::BackendGamedataService> m_BackendGamedataService;
    Engine::OptionalRef<Backend::BackendTrialsService> m_BackendTrialsService;
    std::shared_ptr<Services::Backend::Api> m_BackendAPI;
    bool m_Initialized = false;
    bool m_isWaitingForInternet = false;
    bool autoSetup = false;

    DESCRIBE(BackendManager, Hollowpine::SingletonBase, m_BackendAuthService, m_BackendPromoCodesService,
             m_BackendGamedataService, m_BackendTrialsService, autoSetup, IsInitialized, IsWaitingForInternet,
             HasBeenInitializedOnline)
};

}  // namespace Game
