/*
 * Establishes two separate sign-ins and reports their changes. Backend questions and logins go
 * through a BackendAuthService that is looked up on demand and may be absent. App platform
 * sign-ins meet in `user`, which the answer handlers or AuthStateChanged store, and they answer
 * with no user until FetchAppPlatformAuth has set `auth`. Answers arrive later through callbacks
 * that test their reference to the manager before using it, while the routines wait on flags
 * shared with those callbacks.
 */
#include "Game/Online/AuthentificationManager.h"

#include "Base/Hashes.h"
#include "Base/Log.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Storage/Settings.h"
#include "Engine/Time.h"
#include "Game/Data/Saving/SaveManager.h"
#include "Game/Online/Backend/BackendAuthService.h"
#include "Game/Online/Backend/BackendManager.h"
#include "Services/Credentials/Credentials.h"
#include "Services/SignIn/ProviderSignIn.h"

namespace Game {

namespace AppPlatform = Services::AppPlatform;
using Services::Reply;

namespace {

constexpr std::string_view kDeviceIdName = "DeviceUniqueIdentifier";
constexpr std::string_view kDefaultMailDomain = "devices.orbix.invalid";
constexpr size_t kDeviceIdBytes = 16;

}  // namespace

REGISTER(AuthentificationManager)

Engine::Ref<BackendAuthService> AuthentificationManager::GetBackendAuthService() {
    if (!_backendAuthService) {
        if (const auto manager = BackendManager::Instance())
            _backendAuthService = manager->GetBackendAuthService();
    }
    return _backendAuthService;
}

std::string AuthentificationManager::UserId() {
    const auto service = GetBackendAuthService();
    // Also empty for a backend user with no provider linked, since BackendAuthService::UserId
    // answers only for users who have one.
    return service && service->IsInitialized() ? service->UserId() : "";
}

bool AuthentificationManager::AuthenticatedOnline() {
    const auto service = GetBackendAuthService();
    return service && service->AuthenticatedOnline();
}

bool AuthentificationManager::Initialized() {
    const auto service = GetBackendAuthService();
    return service && service->IsInitialized();
}

bool AuthentificationManager::AuthenticatedOnlineGoogleOrApple() {
    // Besides giving the warning, this test makes sure that the service exists, so the return
    // below can use it without a check of its own.
    if (!Initialized()) {
        Base::Log::Warning("[BackendAuth] AuthenticatedOnlineGoogleOrApple returned false because not initialized "
                           "yet. Consider delaying the init before calling");
        return false;
    }
    return GetBackendAuthService()->IsAuthenticatedOnline(BackendAuthService::Provider::Google);
}

bool AuthentificationManager::AuthenticatedOnlineFacebook() {
    if (!Initialized()) {
        Base::Log::Warning("[BackendAuth] AuthenticatedOnlineFacebook returned false because the backend session is "
                           "not initialized yet");
        return false;
    }
    return GetBackendAuthService()->IsAuthenticatedOnline(BackendAuthService::Provider::Facebook);
}

bool AuthentificationManager::AuthenticatedAppPlatformOnline() const {
    return Services::ProviderSignIn::IsSignedIn();
}

bool AuthentificationManager::GetConnectionNeeded() const {
    // The key's presence counts and not its value: a failed login stores 0, and after that this
    // answers false just as it does after a success.
    return !Engine::Preferences::HasKey(kHasLoggedInKey);
}

void AuthentificationManager::Initialize() {
    Base::Log::Info("[AuthenticationManager] Starting the games-service sign-in");
}

// Tries the stored refresh token first, then a full sign-in if that failed and no login outcome
// has been stored yet, and at last waits for the user's providers to show. The service must
// already be initialized, or the routine ends after one frame.
Engine::Routine AuthentificationManager::HandleDefaultBackendAuthentication() {
    const auto service = GetBackendAuthService();
    if (!service || !service->IsInitialized()) {
        Base::Log::Info("Not connected online, skipping authentication");
        co_await NextFrame{};
        co_return;
    }
    // Cleared before the refresh, because a user change during it may set the flag again, and
    // clearing it later would lose that.
    service->isUserFullyAuthenticated = false;
    const auto successfullLogin = std::make_shared<bool>(false);
    Base::Log::Info("[AuthenticationManager] Backend Refreshing Connection");
    co_await service->RefreshConnection([successfullLogin](bool refreshed) {
        *successfullLogin = refreshed;
        Base::Log::Info("[AuthenticationManager] Backend Refresh Connection done ! Refreshed: {}", refreshed);
    });

    // With the key stored, a failed refresh does not lead to a provider sign-in.
    // `successfullLogin` then stays false and the wait below ends at once.
    if (!GetConnectionNeeded() || *successfullLogin) {
        Base::Log::Info("[AuthenticationManager] Backend logged in with refreshtoken !");
    } else {
        Base::Log::Info("[AuthenticationManager] Backend logged in with HandleBackendAuthentication !");
        co_await service->HandleBackendAuthentification(
            [self = Engine::Ref<AuthentificationManager>(this), successfullLogin](bool success) {
                *successfullLogin = success;
                Base::Log::Info("Login To Backend done ! OnlineSuccess : {}", success);
                Engine::Preferences::SetInt(kHasLoggedInKey, success ? 1 : 0);
                if (self)
                    self->TriggerUserChanged();
            });
        Base::Log::Info("[AuthenticationManager] HandleBackendAuthentication ended !");
    }

    // Counted from here, so the time the login took is not part of it: at 40 seconds elapsed, the
    // wait may last until 50.
    const double deadline = Engine::Time::RealElapsed() + TIMEOUT_TIME;
    Base::Log::Info("[AuthenticationManager] successfullLogin : {}, !AuthenticatedOnline : {}", *successfullLogin,
                    !AuthenticatedOnline());
    // A refresh can succeed before the current user shows a provider, so the routine allows up to
    // TIMEOUT_TIME for that and then goes on either way.
    co_await Until([self = Engine::Ref<AuthentificationManager>(this), successfullLogin, deadline] {
        return !self || !*successfullLogin || self->AuthenticatedOnline() || Engine::Time::RealElapsed() > deadline;
    });
    co_await NextFrame{};
}

// Goes straight to the provider sign-in, without trying the refresh token or asking whether an
// outcome was stored before.
Engine::Routine AuthentificationManager::HandleBackendAuthentication() {
    const auto service = GetBackendAuthService();
    if (!service) {
        Base::Log::Warning("[AuthenticationManager] There is no backend to sign in to");
        co_return;
    }
    co_await service->HandleBackendAuthentification([self = Engine::Ref<AuthentificationManager>(this)](bool success) {
        Base::Log::Info("Login To Backend done ! OnlineSuccess : {}", success);
        Engine::Preferences::SetInt(kHasLoggedInKey, success ? 1 : 0);
        if (self)
            self->TriggerUserChanged();
    });
}

Engine::Routine AuthentificationManager::HandleDefaultAuthentification(AppPlatformCallback callback) {
    // The backend logins write this key, so the choice depends on whether one of them has been
    // answered before this runs.
    const bool needConnection = GetConnectionNeeded();
    Base::Log::Info("[AuthentificationManager] needConnection : {}", needConnection);
    // The first branch is awaited up to its callback, while the device sign-in is only started, so
    // in that case the routine can finish before `callback` is called.
    if (needConnection)
        co_await HandleAppPlatformAuthentification(std::move(callback));
    else
        CreateOrSignInWithDeviceID(std::move(callback));
}

// Tries the outside provider and then, if that left no user, the device account, and calls back
// once with the final result. The first stage falls back to the device account by itself when the
// provider sign-in fails; the second also covers a provider that agreed while the platform did not
// accept its token.
Engine::Routine AuthentificationManager::HandleAppPlatformAuthentification(AppPlatformCallback callback) {
    struct Attempt {
        bool done = false;
        bool onlineConnected = false;
    };
    const auto attempt = std::make_shared<Attempt>();
    const auto self = Engine::Ref<AuthentificationManager>(this);
    // Forgets the previous user, so that a leftover of an earlier sign-in cannot pass for the
    // result of this attempt.
    user.reset();
    Base::Log::Info("Handling Authentification for Google PlayGames");
    InternalCreateOrSignInWithPlayGames([self, attempt](std::optional<AppPlatform::User> signedIn, bool connected) {
        attempt->done = true;
        attempt->onlineConnected = connected;
        if (self)
            self->user = std::move(signedIn);
    });
    co_await Until([attempt] { return attempt->done; });

    // Without the platform there is nobody to sign in again.
    if (!user && auth) {
        TriggerUserChanged();
        Base::Log::Info("Previous authFailed, login with DeviceId");
        // Lowered again before the second call, or the wait after it would end at once on the
        // first answer.
        attempt->done = false;
        // The second argument is ignored, so onlineConnected keeps what the first stage reported.
        // If the provider agreed but the platform refused, `callback` gets the device user
        // together with true.
        CreateOrSignInWithDeviceID([self, attempt](std::optional<AppPlatform::User> signedIn, bool) {
            attempt->done = true;
            if (self)
                self->user = std::move(signedIn);
        });
        co_await Until([attempt] { return attempt->done; });
    }
    if (callback)
        callback(user, attempt->onlineConnected);
}

void AuthentificationManager::InternalCreateOrSignInWithPlayGames(AppPlatformCallback callback) {
    if (!auth) {
        callback(std::nullopt, false);
        return;
    }
    Services::ProviderSignIn::SignIn([self = Engine::Ref<AuthentificationManager>(this),
                                      callback](const Services::ProviderSignIn::Outcome& outcome) {
        if (!self) {
            callback(std::nullopt, false);
            return;
        }
        // Anything but success leads to the device account, whose answer then carries false for
        // onlineConnected.
        if (!outcome.succeeded) {
            Base::Log::Info("Unable to authenticate with PlayGames, signing with DeviceID");
            self->CreateOrSignInWithDeviceID(callback);
            return;
        }
        AppPlatform::SignInWithProvider("games", outcome.token, self->SignInHandler(callback, true));
    });
}

void AuthentificationManager::CreateOrSignInWithDeviceID(AppPlatformCallback callback) {
    user.reset();
    if (!auth) {
        callback(std::nullopt, false);
        return;
    }
    const std::string email = DeviceAccountEmail(DeviceUniqueIdentifier());
    AppPlatform::CreateUserWithEmailAndPassword(
        email, GetMd5Hash(email),
        [self = Engine::Ref<AuthentificationManager>(this), callback,
         email](const Reply& reply, const std::optional<AppPlatform::User>& created) {
            if (!self) {
                callback(std::nullopt, false);
                return;
            }
            // Once an earlier run has made the account, creating it again fails and the same
            // address signs in instead. Other failures take this road too, and the sign-in's own
            // answer then reports how it ended.
            if (!created) {
                Base::Log::Error("CreateUserWithEmailAndPasswordAsync encountered an error. Will try to sign in. "
                                 "Error : {}",
                                 reply.error);
                Base::Log::Error("{}", GetErrorMessage(reply));
                AppPlatform::SignOut();
                AppPlatform::SignInWithEmailAndPassword(email, GetMd5Hash(email), self->SignInHandler(callback, false));
                return;
            }
            // Stored before the callback runs, so that AppPlatformUserId already answers with the
            // new user inside it.
            self->user = created;
            Base::Log::Info("User created and signed in successfully: {} ({})", "", created->id);
            callback(created, false);
        });
}

void AuthentificationManager::AuthenticateWithDeviceID(AppPlatformCallback callback, std::string deviceId) {
    if (!auth) {
        callback(std::nullopt, false);
        return;
    }
    AppPlatform::SignOut();
    // Unlike CreateOrSignInWithDeviceID, this creates no account, so an identifier without one
    // ends in a failure. An empty `deviceId` means this machine's own.
    const std::string email = DeviceAccountEmail(deviceId.empty() ? DeviceUniqueIdentifier() : deviceId);
    AppPlatform::SignInWithEmailAndPassword(email, GetMd5Hash(email), SignInHandler(callback, false));
}

void AuthentificationManager::AuthenticateAnonymously(AppPlatformCallback callback) {
    if (!auth) {
        callback(std::nullopt, false);
        return;
    }
    AppPlatform::SignOut();
    AppPlatform::SignInAnonymously(SignInHandler(callback, false));
}

void AuthentificationManager::LoginAnonymously(std::function<void(bool)> callback) {
    const auto service = GetBackendAuthService();
    if (service && service->IsInitialized())
        service->LoginAnonymously(std::move(callback));
    else if (callback)
        callback(false);
}

void AuthentificationManager::HandleBackendAuthFacebook() {
    const auto service = GetBackendAuthService();
    if (!service || !service->IsInitialized())
        return;
    service->LoginThirdParty([](bool success) { Base::Log::Info("success : {}", success); },
                             BackendAuthService::Provider::Facebook);
}

AppPlatform::SignedIn AuthentificationManager::SignInHandler(AppPlatformCallback callback, bool onlineConnected) {
    return [self = Engine::Ref<AuthentificationManager>(this), callback = std::move(callback),
            onlineConnected](const Reply& reply, const std::optional<AppPlatform::User>& signedIn) {
        if (self)
            self->HandleSignInWithUser(reply, signedIn, callback, onlineConnected);
        else
            callback(std::nullopt, onlineConnected);
    };
}

void AuthentificationManager::HandleSignInWithUser(const Reply& reply, const std::optional<AppPlatform::User>& signedIn,
                                                   const AppPlatformCallback& callback, bool onlineConnected) {
    Base::Log::Info("[AuthenticationManager] HandleSignInWithUser called");
    // A failure leaves `user` as it was. onlineConnected is passed on unchanged in both cases: it
    // tells which road was taken, not whether the sign-in succeeded.
    if (!signedIn) {
        Base::Log::Info("[AuthenticationManager] task is faulted");
        Base::Log::Error("{}", GetErrorMessage(reply));
        if (callback)
            callback(std::nullopt, onlineConnected);
        return;
    }
    user = signedIn;
    Base::Log::Info("[AuthentitcationManager] AppPlatform auth completed | User ID:{}", user->id);
    Base::Log::Info("[AuthenticationManager] returning user : {}", user->id);
    Base::Log::Info("[AuthenticationManager] returning onlineConnected : {}", onlineConnected);
    if (callback)
        callback(user, onlineConnected);
}

std::string AuthentificationManager::GetErrorMessage(const Reply& error) {
    Base::Log::Info("{}", error.error);
    // Only the platform's own refusals have a kind; a network failure tells its own text.
    if (error.status == 0)
        return error.error;
    // Reduces a refusal to a fixed set of names: with a nonzero status, "WeakPassword" comes back
    // as it is, while a kind outside the list becomes "AnotherError".
    for (const std::string_view known : {"AccountExistsWithDifferentCredentials", "EmailAlreadyInUse", "InvalidEmail",
                                         "WrongPassword", "WeakPassword", "MissingEmail", "MissingPassword"}) {
        if (error.error == known)
            return std::string(known);
    }
    return "AnotherError";
}

void AuthentificationManager::FetchAppPlatformAuth() {
    auth = true;
    // Removing the handler first keeps a single subscription when this runs more than once.
    AppPlatform::onAuthStateChanged.Remove(this, &AuthentificationManager::AuthStateChanged);
    AppPlatform::onAuthStateChanged.Add(this, &AuthentificationManager::AuthStateChanged);
    const auto& current = AppPlatform::CurrentUser();
    Base::Log::Info("AppPlatform Auth : {}", current ? current->id : "");
}

void AuthentificationManager::OnDestroy() {
    AppPlatform::onAuthStateChanged.Remove(this, &AuthentificationManager::AuthStateChanged);
}

// Brings `user` in line with the platform and announces a new sign-in. When an answer handler has
// already stored the same user, the ids match and no event is raised. A sign-out clears `user`
// without raising one either.
void AuthentificationManager::AuthStateChanged() {
    const auto& current = AppPlatform::CurrentUser();
    const auto idOf = [](const std::optional<AppPlatform::User>& of) { return of ? of->id : ""; };
    const bool changed = idOf(current) != idOf(user);
    Base::Log::Info("[AuthenticationManager] AuthStateChanged called. Changed? : {}", changed);
    if (!changed)
        return;
    const bool signedIn = current.has_value();
    if (!signedIn && user)
        Base::Log::Info("Signed out : {}", user->id);
    user = current;
    if (signedIn) {
        Base::Log::Info("Signed in : {}", user->id);
        onAppPlatformAuthConnected.Raise();
    }
}

// Ends the backend session only; the app platform's user stays until SignOutFromAppPlatform. The
// callback marks the end of these steps, not of the requests the service has started, and its
// argument is false in every case.
void AuthentificationManager::SignOut(std::function<void(bool)> callback) {
    const auto service = GetBackendAuthService();
    if (service && service->IsInitialized()) {
        // Asked before the service signs out, because it reads the providers of the very user that
        // the sign-out sets out to replace.
        if (AuthenticatedOnlineGoogleOrApple())
            Engine::Preferences::SetInt(kHasLoggedInKey, 0);
        service->SignOut();
    }
    TriggerUserChanged();
    if (const auto saveManager = SaveManager::Instance())
        saveManager->StartOrStopAutosave(false);
    if (callback)
        callback(false);
}

void AuthentificationManager::SignOutFromAppPlatform() {
    if (!auth)
        return;
    AppPlatform::SignOut();
    // The provider has a sign-in state of its own, which AuthenticatedAppPlatformOnline reads, so
    // it is ended along with the platform's.
    Services::ProviderSignIn::SignOut();
}

void AuthentificationManager::TriggerUserChanged() {
    if (updateOnlineConnected.HasListeners())
        updateOnlineConnected.Raise();
}

std::string AuthentificationManager::DeviceUniqueIdentifier() {
    std::string id = Services::Credentials::Get(kDeviceIdName);
    if (id.empty()) {
        // 16 random bytes give 32 hexadecimal digits. They are stored at once, since a different
        // value next time would mean a different device account.
        id = Base::Hashes::ToHex(Base::Hashes::SecureRandom(kDeviceIdBytes));
        Services::Credentials::Set(kDeviceIdName, id);
    }
    return id;
}

std::string AuthentificationManager::DeviceAccountEmail(const std::string& deviceId) {
    // With the identifier "ab12" and no setting, the address is "ab12@" followed by
    // kDefaultMailDomain. Changing the setting changes the address and so leads to another
    // account.
    return deviceId + "@" + Engine::Settings::Get("deviceAccountMailDomain", kDefaultMailDomain);
}

std::string AuthentificationManager::GetMd5Hash(const std::string& text) {
    return Base::Hashes::ToHex(Base::Hashes::Md5(text));
}

}  // namespace Game
