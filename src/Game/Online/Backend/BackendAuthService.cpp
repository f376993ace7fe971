/*
 * Ties a backend session to the player: it resumes one from a stored refresh token, links an
 * outside identity to it or swaps it for another user's, and goes back to an anonymous user on
 * sign-out. SetupBackend must come before any request, since the requests use `backendApi`
 * directly. Replies arrive through callbacks, while changes of the current user come as Api events
 * that maintain isUserFullyAuthenticated and, for a new user, tell AuthentificationManager. The
 * routines let a caller wait for these results.
 */
#include "Game/Online/Backend/BackendAuthService.h"

#include "Base/Log.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Time.h"
#include "Game/Online/AuthentificationManager.h"
#include "Services/Credentials/Credentials.h"
#include "Services/SignIn/ProviderSignIn.h"

#include <nlohmann/json.hpp>

namespace Game {

namespace {

using Services::Reply;
using Services::Backend::User;
using Callback = std::function<void(bool)>;

// A backend that never answers must not hold the player at a sign-in for ever.
constexpr double kLongestLoginSeconds = 30;

std::string_view NameOf(BackendAuthService::Provider provider) {
    return provider == BackendAuthService::Provider::Google ? "Google" : "Facebook";
}

// These names go to the backend and are compared with the user's linked providers, so changing one
// would break that match. Those of NameOf go only to the log.
std::string IdOf(BackendAuthService::Provider provider) {
    return provider == BackendAuthService::Provider::Google ? "google" : "facebook";
}

void Answer(const Callback& callback, bool success) {
    if (callback)
        callback(success);
}

}  // namespace

REGISTER(BackendAuthService)

std::string BackendAuthService::ReadStoredRefreshToken() {
    // Earlier versions kept it among the preferences, in clear.
    if (!Services::Credentials::Has(kRefreshTokenName) && Engine::Preferences::HasKey(kRefreshTokenName)) {
        // Copied before the old entry is deleted, so that stopping between the two steps still
        // leaves the token in one of the places.
        Services::Credentials::Set(kRefreshTokenName, Engine::Preferences::GetString(kRefreshTokenName));
        Engine::Preferences::DeleteKey(kRefreshTokenName);
    }
    return Services::Credentials::Get(kRefreshTokenName);
}

void BackendAuthService::StoreRefreshToken(const std::string& token) {
    Services::Credentials::Set(kRefreshTokenName, token);
}

void BackendAuthService::DeleteStoredRefreshToken() {
    Services::Credentials::Delete(kRefreshTokenName);
    // The old place must be emptied too, or ReadStoredRefreshToken would bring a token back from
    // there.
    Engine::Preferences::DeleteKey(kRefreshTokenName);
}

void BackendAuthService::SetupBackend(std::shared_ptr<Services::Backend::Api> api) {
    // A second call moves the handlers to the new Api, so that events of the replaced one no
    // longer reach this service. `api` must not be null, as it is used at once.
    if (backendApi) {
        backendApi->onUserChanged.Remove(this, &BackendAuthService::BackendAPI_OnUserChanged);
        backendApi->onUserLoggingOut.Remove(this, &BackendAuthService::BackendAPI_OnUserLoggingOut);
    }
    backendApi = std::move(api);
    backendApi->onUserChanged.Add(this, &BackendAuthService::BackendAPI_OnUserChanged);
    backendApi->onUserLoggingOut.Add(this, &BackendAuthService::BackendAPI_OnUserLoggingOut);
    // Set last, once the Api is in place, because HandleBackendAuthentification waits for it
    // before it sends the login.
    initialized = true;
}

void BackendAuthService::OnDestroy() {
    if (backendApi) {
        backendApi->onUserChanged.Remove(this, &BackendAuthService::BackendAPI_OnUserChanged);
        backendApi->onUserLoggingOut.Remove(this, &BackendAuthService::BackendAPI_OnUserLoggingOut);
    }
}

bool BackendAuthService::AuthenticatedOnline() const {
    if (!initialized) {
        Base::Log::Warning("[BackendAuth] Authenticated Online returned false because not initialized yet. Considere "
                           "delaying the init before calling");
        return false;
    }
    const auto& user = backendApi->CurrentUser();
    // An anonymous user does not count as online: with an empty provider list the answer is false
    // even though there is a current user.
    return user && !user->providers.empty();
}

bool BackendAuthService::IsAuthenticatedOnline(Provider provider) const {
    if (!initialized) {
        Base::Log::Error("[BackendAuth] IsAuthenticatedOnline Online returned false because not initialized yet. "
                         "Considere delaying the init before calling");
        return false;
    }
    const auto& user = backendApi->CurrentUser();
    return user && user->Has(IdOf(provider));
}

std::string BackendAuthService::UserId() const {
    if (!AuthenticatedOnline())
        return "";
    return std::to_string(backendApi->CurrentUser()->id);
}

// Tries to resume the session from the stored token and answers true only if the backend accepted
// it and the tokens in the reply could be applied. Without a stored token no request is made and
// the answer is false.
Engine::Routine BackendAuthService::RefreshConnection(Callback callback) {
    const auto success = std::make_shared<bool>(false);
    const std::string token = ReadStoredRefreshToken();
    Base::Log::Info("[BackendAuth] Trying to refresh the connection");
    if (token.empty()) {
        Base::Log::Info("[BackendAuth] No Refresh Token");
    } else {
        const auto refreshing = std::make_shared<bool>(true);
        Base::Log::Info("[BackendAuth] Starting refresh");
        backendApi->LoginWithRefreshToken(token, [api = backendApi, success, refreshing](const Reply& reply) {
            if (reply.Ok()) {
                Base::Log::Info("[BackendAuth] Refresh done");
                Base::Log::Info("[BackendAuth] Applying Token");
                if (api->ApplyTokens(reply)) {
                    *success = true;
                    Base::Log::Info("[BackendAuth] Token Applied");
                } else {
                    Base::Log::Info("[BackendAuth] Refreshing token is corrupted. Aborting");
                }
            } else {
                Base::Log::Info("[BackendAuth] Refresh failed: {}", reply.error);
            }
            *refreshing = false;
        });
        co_await Until([refreshing] { return !*refreshing; });
    }
    Answer(callback, *success);
    if (!*success)
        DeleteStoredRefreshToken();
}

// Can be called before SetupBackend: the login starts once that has run, and kLongestLoginSeconds
// is counted from the login, not from the wait for the setup.
Engine::Routine BackendAuthService::HandleBackendAuthentification(Callback callback) {
    Base::Log::Info("[BackendAuth] Waiting for Backend to be init");
    co_await Until([self = Engine::Ref<BackendAuthService>(this)] { return !self || self->initialized; });
    Base::Log::Info("[BackendAuth] Backend is initialised. Continuing");
    const auto completed = std::make_shared<bool>(false);
    const auto success = std::make_shared<bool>(false);
    LoginToBackend([completed, success](bool result) {
        *success = result;
        Base::Log::Info("[BackendAuth] Login To Backend callback - successfullLogin : {}", result);
        *completed = true;
    });
    const double deadline = Engine::Time::RealElapsed() + kLongestLoginSeconds;
    // A failed login ends the wait at once, while a successful one goes on until
    // BackendAPI_OnUserChanged has seen a linked provider. If success came after 5 seconds but no
    // such change followed, the wait ends after 30 and the answer is still true.
    co_await Until([self = Engine::Ref<BackendAuthService>(this), completed, success, deadline] {
        if (Engine::Time::RealElapsed() > deadline)
            return true;
        return *completed && (!*success || !self || self->isUserFullyAuthenticated);
    });
    // The deadline ends the wait but does not cancel the login, whose answer may still change the
    // session afterwards. The flags are shared so that its callback can write to them even then.
    if (!*completed)
        Base::Log::Warning("[BackendAuth] The backend did not answer the login in time");
    Base::Log::Info("[BackendAuth] backend ID : {}", UserId());
    Answer(callback, *completed && *success);
}

void BackendAuthService::LoginToBackend(Callback callback) {
    Base::Log::Info("[BackendAuth] LoginToBackend called");
    LoginThirdParty(std::move(callback), Provider::Google);
}

// Signs in to the provider, asks the backend whether that identity is still free, and takes one of
// three ways. An identity already taken means switching to its user. A free one is attached to the
// current user, unless that user already has an identity of the same provider. So a user linked to
// one Google account who picks a second, free one gets a new user instead of a second link.
void BackendAuthService::LoginThirdParty(Callback callback, Provider provider) {
    Base::Log::Info("[BackendAuth] LoginThirdParty called {}", NameOf(provider));
    Services::ProviderSignIn::SignIn([self = Engine::Ref<BackendAuthService>(this), callback,
                                      provider](const Services::ProviderSignIn::Outcome& outcome) {
        // A cancelled sign-in is not logged as an error, so it passes this test and is answered
        // false further down.
        if (!outcome.succeeded && !outcome.cancelled) {
            Base::Log::Error("[BackendAuth] {} Third Party Promise failed: {}", NameOf(provider), outcome.error);
            Answer(callback, false);
            return;
        }
        Base::Log::Info("[BackendAuth] {} Third Party Promise success. Cancelled? {}", NameOf(provider),
                        outcome.cancelled);
        if (outcome.cancelled || !self) {
            Answer(callback, false);
            return;
        }
        Base::Log::Info("[BackendAuth] {} Check if the thirdparty association is already linked to another Backend "
                        "account",
                        NameOf(provider));
        const std::string token = outcome.token;
        self->backendApi->IsIdentityAvailable(
            IdOf(provider), token, [self, callback, provider, token](const Reply& reply) {
                const nlohmann::json answer = reply.Json();
                // The order matters: in a const json object, reading a missing key is undefined
                // behaviour, and get<bool> throws on a value of another type.
                const bool isWhole =
                    answer.is_object() && answer.contains("available") && answer["available"].is_boolean();
                // The service may have gone between the provider's answer and this one, so `self`
                // is tested again before its methods are called.
                if (!self || !reply.Ok() || !isWhole) {
                    Base::Log::Error("[BackendAuth] IsThirdPartyAvailable error: {}",
                                     reply.Ok() ? "the answer is not whole" : reply.error);
                    Answer(callback, false);
                    return;
                }
                if (!answer["available"].get<bool>()) {
                    self->SwitchToLinkedUser(callback, provider, token);
                } else if (self->IsAuthenticatedOnline(provider)) {
                    Base::Log::Info("[BackendAuth] Account already created on this phone. Creating new user to attach "
                                    "third party account");
                    self->CreateUserAndAttach(callback, provider, token);
                } else {
                    Base::Log::Info("[BackendAuth] Attaching third party to current Backend account.");
                    self->AttachThirdPartyToCurrentUser(callback, provider, token);
                }
            });
    });
}

void BackendAuthService::SwitchToLinkedUser(Callback callback, Provider provider, std::string token) {
    Base::Log::Info("[BackendAuth] ShouldSwitchUsers called. If the player already had an account linked with "
                    "Backend, we will log in to this account");
    backendApi->LoginWithProvider(IdOf(provider), token, [api = backendApi, callback](const Reply& reply) {
        if (!api->ApplyTokens(reply)) {
            Base::Log::Error("[BackendAuth] LoginThirdParty error: {}",
                             reply.Ok() ? "the tokens are not whole" : reply.error);
            Answer(callback, false);
            return;
        }
        // Stored only after the tokens were applied, so a failed switch leaves the earlier refresh
        // token in place.
        StoreRefreshToken(reply.Json().value("refresh_token", ""));
        Answer(callback, true);
    });
}

// The new user's session is applied before the link, so that the link goes to it. Its refresh token is kept only once
// the link holds; when the link fails, the previous player's session comes back, so that this device never stays on
// an account that nothing is linked to.
void BackendAuthService::CreateUserAndAttach(Callback callback, Provider provider, std::string token) {
    backendApi->CreateUser(
        [self = Engine::Ref<BackendAuthService>(this), callback, provider, token](const Reply& reply) {
            if (!self)
                return Answer(callback, false);
            // Must be read before ApplyTokens puts the new user's session in its place.
            const Services::Backend::Api::Session previous = self->backendApi->CurrentSession();
            if (!self->backendApi->ApplyTokens(reply)) {
                Base::Log::Error("[BackendAuth] CreateUser error: {}",
                                 reply.Ok() ? "the tokens are not whole" : reply.error);
                Answer(callback, false);
                return;
            }
            // Taken out of the reply now, because the callback of the link hears only whether it
            // succeeded.
            const std::string refreshToken = reply.Json().value("refresh_token", "");
            self->AttachThirdPartyToCurrentUser(
                [api = self->backendApi, previous, callback, refreshToken](bool attached) {
                    if (attached)
                        StoreRefreshToken(refreshToken);
                    else
                        api->RestoreSession(previous);
                    Answer(callback, attached);
                },
                provider, token);
        });
}

void BackendAuthService::AttachThirdPartyToCurrentUser(Callback callback, Provider provider, std::string token) {
    backendApi->AttachIdentity(IdOf(provider), token, [api = backendApi, callback](const Reply& reply) {
        // This reply describes the user and brings no new session, so UpdateUser is used here
        // where the logins use ApplyTokens.
        if (!api->UpdateUser(reply)) {
            Base::Log::Error("[BackendAuth] AttachThirdPartyToCurrentUser RegisterThirdPartyCredentials error: {}",
                             reply.Ok() ? "the player is not whole" : reply.error);
            Answer(callback, false);
            return;
        }
        Answer(callback, true);
    });
}

// Leads to a user without providers: an existing one is kept, while a user with any provider is
// replaced by a new one. The callback hears true only when a new user was created, so false also
// covers the case where the current one was kept.
void BackendAuthService::LoginAnonymously(Callback callback) {
    Base::Log::Info("[BackendAuth] LoginAnonymously called.");
    const auto createUser = [api = backendApi, callback] {
        api->CreateUser([api, callback](const Reply& reply) {
            if (!api->ApplyTokens(reply)) {
                Base::Log::Error("[BackendAuth] Couldn't create user, exception : {}",
                                 reply.Ok() ? "the tokens are not whole" : reply.error);
                Answer(callback, false);
                return;
            }
            Answer(callback, true);
        });
    };
    if (!backendApi->HasSession()) {
        createUser();
        return;
    }
    backendApi->FetchCurrentUser([api = backendApi, callback, createUser](const Reply& reply) {
        // "NoSession" is treated like having no session at all, and a new user is made. Any other
        // failure stops here, so that a backend out of reach does not cost the player the current
        // user.
        if (!reply.Ok() && reply.error != "NoSession") {
            Base::Log::Error("[BackendAuth] Couldn't retrieve user, exception : {}", reply.error);
            Answer(callback, false);
            return;
        }
        if (reply.Ok())
            api->UpdateUser(reply);
        // Read after UpdateUser, so that the decision rests on the providers the backend has just
        // reported.
        const auto& user = api->CurrentUser();
        if (!reply.Ok() || !user || !user->providers.empty())
            createUser();
        else
            Answer(callback, false);
    });
}

void BackendAuthService::SignOut() {
    // The token goes first, or a later RefreshConnection could log the same player in again. The
    // anonymous login is only started here, and with no callback its outcome reaches nobody
    // directly.
    DeleteStoredRefreshToken();
    LoginAnonymously({});
}

void BackendAuthService::BackendAPI_OnUserChanged(User user) {
    Base::Log::Info("[BackendAuth] OnUserChanged() User.id = {}", user.id);
    Base::Log::Info("[BackendAuth] OnUserChanged() User.thirdPartyAppAssociations.Count() = {}", user.providers.size());
    // Raised but not lowered here: a user without providers leaves the flag as it was.
    // BackendAPI_OnUserLoggingOut lowers it, as does the start of
    // HandleDefaultBackendAuthentication.
    if (!user.providers.empty())
        isUserFullyAuthenticated = true;
    if (const auto manager = AuthentificationManager::Instance())
        manager->TriggerUserChanged();
}

void BackendAuthService::BackendAPI_OnUserLoggingOut(User user) {
    // Lowered so that a later login waits for its own user change instead of passing on the
    // strength of the previous user's.
    isUserFullyAuthenticated = false;
    Base::Log::Info("[BackendAuth] OnUserLoggingOut() User.id = {}", user.id);
    Base::Log::Info("[BackendAuth] OnUserLoggingOut() User.thirdPartyAppAssociations.Count() = {}",
                    user.providers.size());
}

}  // namespace Game
