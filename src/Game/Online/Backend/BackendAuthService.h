#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Services/Backend/BackendApi.h"

namespace Game {

// The backend session as the game sees it: a refresh at boot, the sign-in through the outside provider that links it
// to the backend account, a fresh anonymous account on sign-out, and whether the account is linked. Authenticated
// online means exactly that the account carries an outside provider: cloud saving, the autosave and the player id on
// screen depend on it. It lives on BackendManager's object, which hands it the Api once the backend is up.
class BackendAuthService : public Engine::Behaviour {
public:
    enum class Provider { Google, Facebook };

    // The name in the credentials of the refresh token of an account that was linked, or made to be linked.
    static constexpr std::string_view kRefreshTokenName = "BackendRefreshToken";

    static void DeleteStoredRefreshToken();

    void SetupBackend(std::shared_ptr<Services::Backend::Api> api);
    bool IsInitialized() const { return initialized; }

    bool AuthenticatedOnline() const;
    bool IsAuthenticatedOnline(Provider provider) const;
    // The player's number while AuthenticatedOnline, else empty.
    std::string UserId() const;

    Engine::Routine RefreshConnection(std::function<void(bool)> callback);
    Engine::Routine HandleBackendAuthentification(std::function<void(bool)> callback);
    void LoginToBackend(std::function<void(bool)> callback);
    void LoginThirdParty(std::function<void(bool)> callback, Provider provider);
    void AttachThirdPartyToCurrentUser(std::function<void(bool)> callback, Provider provider, std::string token);
    void LoginAnonymously(std::function<void(bool)> callback);
    void SignOut();

    bool isUserFullyAuthenticated = false;

private:
    void OnDestroy() override;
    void BackendAPI_OnUserChanged(Services::Backend::User user);
    void BackendAPI_OnUserLoggingOut(Services::Backend::User user);
    void CreateUserAndAttach(std::function<void(bool)> callback, Provider provider, std::string token);
    void SwitchToLinkedUser(std::function<void(bool)> callback, Provider provider, std::string token);

    static std::string ReadStoredRefreshToken();
    static void StoreRefreshToken(const std::string& token);

    std::shared_ptr<Services::Backend::Api> backendApi;
    bool initialized = false;

    DESCRIBE(BackendAuthService, Engine::Behaviour, isUserFullyAuthenticated, IsInitialized, AuthenticatedOnline,
             UserId)
};

}  // namespace Game
