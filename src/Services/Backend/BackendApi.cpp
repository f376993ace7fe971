#include "Services/Backend/BackendApi.h"

#include "Base/Reflection/Describe.h"
#include "Engine/Background.h"
#include "Engine/Runtime.h"
#include "Engine/Time.h"
#include "Services/Backend/ServiceHost.h"
#include "Services/Credentials/Credentials.h"
#include "Services/Faults/Faults.h"
#include "Services/Http/Http.h"

#include <nlohmann/json.hpp>

namespace Services::Backend {
namespace {

using nlohmann::json;

// An access token this close to its end is refreshed before it is used.
constexpr int64_t kRefreshAheadSeconds = 30;
constexpr float kRequestSeconds = 10;
constexpr float kTransferSeconds = 20;
constexpr float kLongestConnectSeconds = 30;

std::shared_ptr<Api> current;

void Reset() {
    current.reset();
}

AT_STARTUP(Engine::Runtime::onShutdown.Add(&Reset));

int64_t Now() {
    return Engine::Time::UtcNow().ToUnixSeconds();
}

std::optional<User> ReadUser(const json& player) {
    if (!player.is_object() || !player.contains("id") || !player["id"].is_number_integer())
        return std::nullopt;
    User user{.id = player["id"].get<int64_t>()};
    if (const auto found = player.find("thirdPartyAppAssociations"); found != player.end() && found->is_array()) {
        for (const json& provider : *found) {
            if (provider.is_string())
                user.providers.push_back(provider.get<std::string>());
        }
    }
    return user;
}

bool SameUser(const std::optional<User>& a, const std::optional<User>& b) {
    return a.has_value() == b.has_value() && (!a || (a->id == b->id && a->providers == b->providers));
}

std::string IdentityBody(const std::string& provider, const std::string& secret) {
    return json{{"provider", provider}, {"token", secret}}.dump();
}

}  // namespace

bool User::Has(std::string_view provider) const {
    return std::ranges::find(providers, provider) != providers.end();
}

void Api::Connect(std::string sessionName, std::function<void(std::shared_ptr<Api>, const std::string&)> done) {
    using Faults::Kind;
    const Faults::Fault fault = Faults::Find("backend/connect");
    if (fault.kind == Kind::Fail || fault.kind == Kind::Cancel || fault.kind == Kind::Deep ||
        fault.kind == Kind::Stall) {
        const auto fail = [done = std::move(done)] { done(nullptr, "The backend could not be set up"); };
        if (fault.kind != Kind::Stall)
            Engine::Background::Post(fail);
        else
            Faults::After(fault.seconds > 0 ? fault.seconds : kLongestConnectSeconds, fail);
        return;
    }
    const auto deliver = [fault, done = std::move(done)] {
        const auto hand = [done] { done(current, ""); };
        if (fault.kind == Kind::Delay)
            Faults::After(fault.seconds, hand);
        else
            hand();
    };
    if (current && current->CurrentUser()) {
        Engine::Background::Post(deliver);
        return;
    }
    // One that began offline has its user still to learn.
    if (!current) {
        current = std::make_shared<Api>();
        current->url = ServiceHost::Url();
        current->sessionName = std::move(sessionName);
    }
    current->Restore(deliver);
}

void Api::Restore(std::function<void()> done) {
    accessToken = Credentials::Get(sessionName + ".access_token");
    refreshToken = Credentials::Get(sessionName + ".refresh_token");
    expires = std::atoll(Credentials::Get(sessionName + ".expires").c_str());
    if (refreshToken.empty()) {
        // As a phone's backend does, it starts every newcomer as an anonymous player.
        CreateUser([self = shared_from_this(), done = std::move(done)](const Reply& reply) {
            self->ApplyTokens(reply);
            done();
        });
        return;
    }
    FetchCurrentUser([self = shared_from_this(), done = std::move(done)](const Reply& reply) {
        if (reply.Ok())
            self->UpdateUser(reply);
        done();
    });
}

bool Api::ApplyTokens(const Reply& tokens) {
    const json body = tokens.Json();
    const auto isText = [&](const char* name) { return body.contains(name) && body[name].is_string(); };
    if (!tokens.Ok() || !body.is_object() || !isText("access_token") || !isText("refresh_token") ||
        !body.contains("expires_in") || !body["expires_in"].is_number() || !body.contains("user"))
        return false;
    const std::optional<User> newUser = ReadUser(body["user"]);
    if (!newUser)
        return false;
    if (user && user->id != newUser->id)
        onUserLoggingOut.Raise(*user);
    accessToken = body["access_token"].get<std::string>();
    refreshToken = body["refresh_token"].get<std::string>();
    expires = Now() + body["expires_in"].get<int64_t>();
    StoreSession();
    user = newUser;
    onUserChanged.Raise(*user);
    return true;
}

bool Api::UpdateUser(const Reply& player) {
    const std::optional<User> newUser = player.Ok() ? ReadUser(player.Json()) : std::nullopt;
    if (!newUser)
        return false;
    const bool changed = !SameUser(user, newUser);
    user = newUser;
    if (changed)
        onUserChanged.Raise(*user);
    return true;
}

void Api::ForgetSession() {
    if (const auto old = std::exchange(user, std::nullopt))
        onUserLoggingOut.Raise(*old);
    accessToken.clear();
    refreshToken.clear();
    expires = 0;
    for (const char* ending : {".access_token", ".refresh_token", ".expires"})
        Credentials::Delete(sessionName + ending);
}

void Api::RestoreSession(const Session& session) {
    if (session.refreshToken.empty()) {
        ForgetSession();
        return;
    }
    if (user && (!session.user || user->id != session.user->id))
        onUserLoggingOut.Raise(*user);
    accessToken = session.accessToken;
    refreshToken = session.refreshToken;
    expires = session.expires;
    StoreSession();
    user = session.user;
    if (user)
        onUserChanged.Raise(*user);
}

void Api::StoreSession() const {
    Credentials::Set(sessionName + ".access_token", accessToken);
    Credentials::Set(sessionName + ".refresh_token", refreshToken);
    Credentials::Set(sessionName + ".expires", std::to_string(expires));
}

void Api::CreateUser(Done done) {
    Send("POST", "/basic/auth/guest", "{}", "", std::move(done));
}

void Api::LoginWithRefreshToken(const std::string& token, Done done) {
    Send("POST", "/basic/auth/refresh", json{{"refresh_token", token}}.dump(), "", std::move(done));
}

void Api::LoginWithProvider(const std::string& provider, const std::string& secret, Done done) {
    Send("POST", "/basic/auth/provider", IdentityBody(provider, secret), "", std::move(done));
}

void Api::FetchCurrentUser(Done done) {
    SendAuthorized("GET", "/basic/accounts/me", "", true, std::move(done));
}

void Api::IsIdentityAvailable(const std::string& provider, const std::string& secret, Done done) {
    SendAuthorized("POST", "/basic/accounts/available", IdentityBody(provider, secret), true, std::move(done));
}

void Api::AttachIdentity(const std::string& provider, const std::string& secret, Done done) {
    SendAuthorized("POST", "/basic/accounts/attach", IdentityBody(provider, secret), true, std::move(done));
}

void Api::Request(std::string method, std::string path, std::string body, Done done) {
    SendAuthorized(std::move(method), std::move(path), std::move(body), true, std::move(done));
}

void Api::Transfer(std::string method, std::string address, std::string body, Done done) {
    // A pre-signed address is only ever one of this service's.
    if (!IsServiceAddress(address)) {
        Engine::Background::Post([done = std::move(done)] { done(Reply::Failure("Not an address of the service")); });
        return;
    }
    Http::Request request{.url = std::move(address),
                          .method = std::move(method),
                          .body = std::move(body),
                          .timeoutSeconds = kTransferSeconds};
    if (request.method == "PUT")
        request.headers["Content-Type"] = "application/octet-stream";
    std::string answer = Reply::NameOfTransfer(request);
    Http::Send(std::move(request), [done = std::move(done), answer = std::move(answer)](
                                       const Http::Response& response) { done(Reply::From(response, answer)); });
}

void Api::Send(std::string method, std::string path, std::string body, std::string token, Done done) {
    Http::Request request{
        .url = url + path, .method = std::move(method), .body = std::move(body), .timeoutSeconds = kRequestSeconds};
    if (!request.body.empty())
        request.headers["Content-Type"] = "application/json";
    if (!token.empty())
        request.headers["Authorization"] = "Bearer " + token;
    std::string answer = Reply::NameOf(request);
    Http::Send(std::move(request), [done = std::move(done), answer = std::move(answer)](
                                       const Http::Response& response) { done(Reply::From(response, answer)); });
}

void Api::SendAuthorized(std::string method, std::string path, std::string body, bool mayRefresh, Done done) {
    if (!HasSession()) {
        Engine::Background::Post([done = std::move(done)] { done(Reply::Failure("NoSession")); });
        return;
    }
    const auto retry = [self = shared_from_this(), method, path, body, done](const Reply& refreshed) {
        if (refreshed.Ok())
            self->SendAuthorized(method, path, body, false, done);
        else
            done(refreshed);
    };
    if (mayRefresh && (accessToken.empty() || expires - Now() < kRefreshAheadSeconds)) {
        Refresh(retry);
        return;
    }
    Send(method, path, body, accessToken, [self = shared_from_this(), mayRefresh, retry, done](const Reply& reply) {
        if (mayRefresh && reply.status == 401 && reply.error == "InvalidToken")
            self->Refresh(retry);
        else
            done(reply);
    });
}

// Refreshes one at a time: whoever asks meanwhile waits for the same answer.
void Api::Refresh(Done done) {
    waitingForRefresh.push_back(std::move(done));
    if (waitingForRefresh.size() > 1)
        return;
    LoginWithRefreshToken(refreshToken, [self = shared_from_this()](const Reply& reply) {
        Reply outcome = reply;
        if (reply.Ok() && !self->ApplyTokens(reply))
            outcome = Reply::Failure("The refreshed tokens are not whole");
        else if (reply.status == 401)
            self->ForgetSession();
        for (const Done& waiting : std::exchange(self->waitingForRefresh, {}))
            waiting(outcome);
    });
}

}  // namespace Services::Backend
