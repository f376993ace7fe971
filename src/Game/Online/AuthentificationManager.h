#pragma once

#include "Hollowpine/Core/Singleton.h"
#include "Services/AppPlatform/AppPlatform.h"

namespace Game {

class BackendAuthService;

// The player's two online identities and the routines that establish them: the backend session (BackendAuthService)
// with the boot's sign-in policy, the settings' sign-in and the sign-out; and the app platform's user, which owns the
// player's documents, signed in through the outside provider or else a device account (docs/services.md).
class AuthentificationManager : public Hollowpine::Singleton<AuthentificationManager> {
public:
    using AppPlatformCallback = std::function<void(std::optional<Services::AppPlatform::User>, bool onlineConnected)>;

    // Whenever the backend user or a login's outcome may have changed.
    static inline Base::Event<> updateOnlineConnected;
    static inline Base::Event<> onAppPlatformAuthConnected;

    static constexpr float TIMEOUT_TIME = 10;
    static constexpr std::string_view kHasLoggedInKey = "HasLoggedIn";

    // Empty when the backend has no such object yet.
    Engine::Ref<BackendAuthService> GetBackendAuthService();
    std::string UserId();
    // Empty while nobody is signed in to the app platform.
    std::string AppPlatformUserId() const { return user ? user->id : ""; }
    bool AuthenticatedOnline();
    bool Initialized();
    bool AuthenticatedOnlineGoogleOrApple();
    bool AuthenticatedOnlineFacebook();
    bool AuthenticatedAppPlatformOnline() const;
    bool GetConnectionNeeded() const;

    void Initialize();
    Engine::Routine HandleDefaultBackendAuthentication();
    Engine::Routine HandleBackendAuthentication();
    Engine::Routine HandleDefaultAuthentification(AppPlatformCallback callback);
    Engine::Routine HandleAppPlatformAuthentification(AppPlatformCallback callback);
    void InternalCreateOrSignInWithPlayGames(AppPlatformCallback callback);
    void CreateOrSignInWithDeviceID(AppPlatformCallback callback);
    void AuthenticateWithDeviceID(AppPlatformCallback callback, std::string deviceId = {});
    void AuthenticateAnonymously(AppPlatformCallback callback);
    void LoginAnonymously(std::function<void(bool)> callback);
    void HandleBackendAuthFacebook();
    void FetchAppPlatformAuth();
    void SignOut(std::function<void(bool)> callback);
    void SignOutFromAppPlatform();
    void TriggerUserChanged();
    static std::string GetErrorMessage(const Services::Reply& error);

    // This machine's own identifier, made once and kept with the credentials.
    static std::string DeviceUniqueIdentifier();
    // The device account of an identifier: its e-mail in the domain of the setting "deviceAccountMailDomain", and its
    // password, which is made from the e-mail. Never log or store either.
    static std::string DeviceAccountEmail(const std::string& deviceId);
    static std::string GetMd5Hash(const std::string& text);

private:
    void OnDestroy() override;
    void AuthStateChanged();
    void HandleSignInWithUser(const Services::Reply& reply, const std::optional<Services::AppPlatform::User>& signedIn,
                              const AppPlatformCallback& callback, bool onlineConnected);
    // The answer to a sign-in, for HandleSignInWithUser while this manager lives; after, the caller hears of no user.
    Services::AppPlatform::SignedIn SignInHandler(AppPlatformCallback callback, bool onlineConnected);

    bool auth = false;  // the app platform's authentication can be reached
    std::optional<Services::AppPlatform::User> user;
    Engine::Ref<BackendAuthService> _backendAuthService;

    DESCRIBE(AuthentificationManager, Hollowpine::SingletonBase, UserId, AppPlatformUserId, AuthenticatedOnline,
             AuthenticatedOnlineGoogleOrApple, AuthenticatedAppPlatformOnline, GetConnectionNeeded)
};

}  // namespace Game
