/*
 * Talks to the backend's platform routes over HTTP: installation tokens, sign-in, remote values
 * and a user's documents. Requests go out through Send, and two layers above it add a token and
 * renew it at most once: SendAsInstallation for the installation, SendAsUser for the signed-in
 * user. Both tokens and the user live in one shared state, in memory alone. An installation token
 * must have been fetched before remote values or installation requests, and a user signed in
 * before documents. Failures known without asking the server are posted, not called back in place.
 */
#include "Services/AppPlatform/AppPlatform.h"

#include "Base/Files.h"
#include "Base/Reflection/Describe.h"
#include "Base/Text.h"
#include "Engine/Background.h"
#include "Engine/Runtime.h"
#include "Engine/Time.h"
#include "Services/AppPlatform/RemoteConfig.h"
#include "Services/Backend/ServiceHost.h"
#include "Services/Http/Http.h"

#include <nlohmann/json.hpp>

namespace Services::AppPlatform {
namespace {

using nlohmann::json;

// Holds for one request; a renewal and the repeat after it each get their own.
constexpr float kRequestSeconds = 10;
// A token with 29 seconds left is refreshed before use, one with 30 is still sent.
constexpr int64_t kRefreshAheadSeconds = 30;

struct Session {
    User user;
    std::string accessToken;
    std::string refreshToken;
    // Unix seconds by this device's clock, worked out when the answer is read.
    int64_t expires = 0;
};

struct State {
    std::string installationToken;
    // Repeats the session's user, and ChangeUser sets the two together.
    std::optional<User> user;
    std::optional<Session> session;
};
State state;

// Drops the listeners as well as the tokens, so that none is called after the shutdown.
void Reset() {
    state = {};
    onAuthStateChanged.Clear();
}
AT_STARTUP(Engine::Runtime::onShutdown.Add(&Reset));

int64_t Now() {
    return Engine::Time::UtcNow().ToUnixSeconds();
}

void Post(std::function<void()> action) {
    Engine::Background::Post(std::move(action));
}

void Send(std::string method, std::string path, std::string body, const std::string& token,
          std::function<void(const Reply&)> done) {
    Http::Request request{.url = ServiceHost::Url() + path,
                          .method = std::move(method),
                          .body = std::move(body),
                          .timeoutSeconds = kRequestSeconds};
    if (!request.body.empty())
        request.headers["Content-Type"] = "application/json";
    if (!token.empty())
        request.headers["Authorization"] = "Bearer " + token;
    // Taken before the request is moved away in the next statement.
    std::string answer = Reply::NameOf(request);
    Http::Send(std::move(request), [done = std::move(done), answer = std::move(answer)](
                                       const Http::Response& response) { done(Reply::From(response, answer)); });
}

// Percent-encodes every step; nothing when a step is not a plain name.
std::optional<std::string> EncodePath(const std::string& path) {
    // Each step gets a slash before it, so "users/42" gives "/users/42" and callers add none of
    // their own.
    std::string encoded;
    for (const std::string& step : Base::Split(path, '/')) {
        // Dots are not escaped below, so this check alone decides whether a step such as ".." may
        // stand.
        if (!Base::Files::IsPlainName(step))
            return std::nullopt;
        encoded += '/';
        // Unsigned, since isalnum is undefined for negative values. Letters beyond ASCII are
        // escaped byte by byte: a UTF-8 "é" becomes %C3%A9.
        for (const unsigned char letter : step) {
            if (std::isalnum(letter) || letter == '-' || letter == '_' || letter == '.' || letter == '~')
                encoded += static_cast<char>(letter);
            else
                encoded += fmt::format("%{:02X}", letter);
        }
    }
    return encoded;
}

// Gives a session only when both tokens and the user's id are there, so the rest of the code need
// not check for half of one.
std::optional<Session> ReadSession(const Reply& reply) {
    const json body = reply.Json();
    if (!reply.Ok() || !body.is_object())
        return std::nullopt;
    // A missing or wrongly typed member reads as empty text, which the check below refuses.
    // contains must come first, as a const json object may not be indexed by a missing key.
    const auto text = [&](const json& object, const char* name) {
        return object.contains(name) && object[name].is_string() ? object[name].get<std::string>() : "";
    };
    Session session{.accessToken = text(body, "access_token"), .refreshToken = text(body, "refresh_token")};
    if (const auto found = body.find("user"); found != body.end() && found->is_object())
        session.user.id = text(*found, "id");
    if (session.accessToken.empty() || session.refreshToken.empty() || session.user.id.empty())
        return std::nullopt;
    const auto lasts = body.find("expires_in");
    // A lifetime of 3600 read at 1000 gives 4600, and SendAsUser then refreshes from 4571 on.
    // Without a lifetime the token counts as run out at once, so the next request refreshes first.
    session.expires = Now() + (lasts != body.end() && lasts->is_number_integer() ? lasts->get<int64_t>() : 0);
    return session;
}

void ChangeUser(std::optional<Session> session) {
    const std::optional<User> before = state.user;
    state.session = std::move(session);
    state.user = state.session ? std::optional(state.session->user) : std::nullopt;
    // Raised after both fields are set, so that listeners see the new user. Signing in again as
    // the same user changes the tokens without an event.
    if ((before ? before->id : "") != (state.user ? state.user->id : ""))
        onAuthStateChanged.Raise();
}

void SignInBy(std::string path, std::string body, SignedIn done) {
    Send("POST", std::move(path), std::move(body), "", [done = std::move(done)](const Reply& reply) {
        std::optional<Session> session = ReadSession(reply);
        if (!session) {
            // A successful reply without a whole session is turned into a failure, so that the
            // caller never takes it for a sign-in. The session held before stays as it was.
            done(reply.Ok() ? Reply::Failure("The sign-in's answer is not whole") : reply, std::nullopt);
            return;
        }
        // The listeners of onAuthStateChanged hear of the user before the caller's own callback
        // does.
        ChangeUser(std::move(session));
        done(reply, state.user);
    });
}

std::string Login(const std::string& email, const std::string& password) {
    // Building the body as json escapes quotes and backslashes in the password.
    return json{{"email", email}, {"password", password}}.dump();
}

// Reads state.session unchecked, so callers must have made sure that there is one.
void Refresh(std::function<void(bool)> done) {
    Send("POST", "/platform/auth/refresh", json{{"refresh_token", state.session->refreshToken}}.dump(), "",
         [done = std::move(done), id = state.session->user.id](const Reply& reply) {
             std::optional<Session> session = ReadSession(reply);
             // The user may have signed out or changed meanwhile.
             const bool isSame = state.session && state.session->user.id == id;
             // Stored directly and not through ChangeUser: the user is the same, so there is no
             // change to announce. An answer that comes after a sign-out is dropped, and does not
             // sign the user in again.
             if (session && isSame && session->user.id == id)
                 state.session = std::move(session);
             done(isSame && state.session && reply.Ok());
         });
}

// As the current user, with one refresh of a token that has run out.
void SendAsUser(std::string method, std::string path, std::string body, std::function<void(const Reply&)> done,
                bool mayRefresh = true) {
    if (!state.session) {
        Post([done = std::move(done)] { done(Reply::Failure("NoUser")); });
        return;
    }
    // Holds copies of the whole request, since it may be sent a second time after the first
    // answer. The repeat passes false for mayRefresh, so a second refusal goes to the caller and
    // cannot start a loop.
    const auto retry = [method, path, body, done](bool refreshed) {
        if (refreshed)
            SendAsUser(method, path, body, done, false);
        else
            done(Reply{.status = 401, .error = "InvalidToken"});
    };
    if (mayRefresh && state.session->expires - Now() < kRefreshAheadSeconds) {
        Refresh(retry);
        return;
    }
    Send(method, path, body, state.session->accessToken, [mayRefresh, retry, done](const Reply& reply) {
        // Other refusals, even with status 401, go to the caller as they are. The session is
        // checked again because the user may have signed out while the request was under way, and
        // Refresh needs one.
        if (mayRefresh && reply.status == 401 && reply.error == "InvalidToken" && state.session)
            Refresh(retry);
        else
            done(reply);
    });
}

std::optional<Document> ReadDocument(const json& entry) {
    if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_string() || !entry.contains("fields") ||
        !entry["fields"].is_object())
        return std::nullopt;
    // The fields are kept as JSON text, the same form that SetDocument takes.
    return Document{entry["id"].get<std::string>(), entry["fields"].dump()};
}

}  // namespace

void CheckAndFixDependencies(std::function<void(const std::string&)> done) {
    // Being available here means that an installation token can be had; one already held is
    // enough, and no request is made.
    GetInstallationToken(false, [done = std::move(done)](const Reply& reply, const std::string& token) {
        done(token.empty() ? "Unavailable (" + reply.error + ")" : "Available");
    });
}

void GetInstallationToken(bool forceRefresh, std::function<void(const Reply&, const std::string&)> done) {
    if (!forceRefresh && !state.installationToken.empty()) {
        // The token is read when the posted action runs, so a renewal in between is the one handed
        // over.
        Post([done = std::move(done)] { done(Reply{.status = 200}, state.installationToken); });
        return;
    }
    Send("POST", "/platform/installations", "{}", "", [done = std::move(done)](const Reply& reply) {
        const json body = reply.Json();
        if (reply.Ok() && body.is_object() && body.contains("access_token") && body["access_token"].is_string())
            state.installationToken = body["access_token"].get<std::string>();
        // A failed renewal hands over no token but leaves the old one in the state. A successful
        // reply that holds none hands over the old one, which SendAsInstallation recognises.
        done(reply, reply.Ok() ? state.installationToken : "");
    });
}

void FetchAndActivate(std::function<void(bool)> done) {
    // Does not fetch a token by itself; without one the answer is false.
    if (state.installationToken.empty()) {
        Post([done = std::move(done)] { done(false); });
        return;
    }
    Send("GET", "/platform/remote-values", "", state.installationToken, [done = std::move(done)](const Reply& reply) {
        const json body = reply.Json();
        if (!reply.Ok() || !body.is_object() || !body.contains("values") || !body["values"].is_object()) {
            done(false);
            return;
        }
        RemoteConfig::Values values;
        // Values that are not strings are passed on as their JSON text, so true becomes "true" and
        // 5 becomes "5".
        for (const auto& [key, value] : body["values"].items())
            values[key] = value.is_string() ? value.get<std::string>() : value.dump();
        // Reached only with a whole answer, so a failed fetch leaves the active values alone.
        RemoteConfig::ActivateFetched(values);
        done(true);
    });
}

void SendAsInstallation(std::string path, std::string body, std::function<void(const Reply&)> done) {
    if (state.installationToken.empty()) {
        Post([done = std::move(done)] { done(Reply::Failure("NoInstallation")); });
        return;
    }
    // Remembers the token it was sent with, to tell later whether the renewal brought another.
    Send("POST", path, body, state.installationToken,
         [path, body, done = std::move(done), used = state.installationToken](const Reply& reply) {
             if (reply.status != 401 || reply.error != "InvalidToken") {
                 done(reply);
                 return;
             }
             GetInstallationToken(true, [path, body, done, used](const Reply& renewed, const std::string& token) {
                 // Sending the same token again would only repeat the refusal, so the caller gets
                 // the 401 instead. With a new token the request goes out once more, and its
                 // answer is final.
                 if (token.empty() || token == used)
                     done(token.empty() ? renewed : Reply{.status = 401, .error = "InvalidToken"});
                 else
                     Send("POST", path, body, token, done);
             });
         });
}

// Refers to the live state, which changes with each sign-in and sign-out; copy it to keep it.
const std::optional<User>& CurrentUser() {
    return state.user;
}

void SignInAnonymously(SignedIn done) {
    SignInBy("/platform/auth/anonymous", "{}", std::move(done));
}

void CreateUserWithEmailAndPassword(const std::string& email, const std::string& password, SignedIn done) {
    SignInBy("/platform/auth/sign-up", Login(email, password), std::move(done));
}

void SignInWithEmailAndPassword(const std::string& email, const std::string& password, SignedIn done) {
    SignInBy("/platform/auth/sign-in", Login(email, password), std::move(done));
}

void SignInWithProvider(const std::string& provider, const std::string& secret, SignedIn done) {
    SignInBy("/platform/auth/provider", json{{"provider", provider}, {"token", secret}}.dump(), std::move(done));
}

// Sends nothing to the server: the session is just forgotten here, and listeners are told if there
// was a user.
void SignOut() {
    ChangeUser(std::nullopt);
}

void GetDocument(const std::string& path, std::function<void(const Reply&, const std::optional<Document>&)> done) {
    const auto encoded = EncodePath(path);
    if (!encoded) {
        Post([done = std::move(done)] { done(Reply::Failure("BadPath"), std::nullopt); });
        return;
    }
    SendAsUser("GET", "/platform/documents" + *encoded, "", [done = std::move(done)](const Reply& reply) {
        const auto document = reply.Ok() ? ReadDocument(reply.Json()) : std::nullopt;
        // A success therefore always comes with a document, and callers need not test for both.
        done(reply.Ok() && !document ? Reply::Failure("The document is not whole") : reply, document);
    });
}

void SetDocument(const std::string& path, const std::string& fields, std::function<void(const Reply&)> done) {
    const auto encoded = EncodePath(path);
    if (!encoded) {
        Post([done = std::move(done)] { done(Reply::Failure("BadPath")); });
        return;
    }
    // The fields go out unchanged as the request's body, so they must already be JSON text.
    SendAsUser("PUT", "/platform/documents" + *encoded, fields, std::move(done));
}

void GetCollection(const std::string& path, std::function<void(const Reply&, const std::vector<Document>&)> done) {
    const auto encoded = EncodePath(path);
    if (!encoded) {
        Post([done = std::move(done)] { done(Reply::Failure("BadPath"), {}); });
        return;
    }
    SendAsUser("GET", "/platform/collections" + *encoded, "", [done = std::move(done)](const Reply& reply) {
        std::vector<Document> documents;
        const json body = reply.Json();
        if (reply.Ok() && body.is_object() && body.contains("documents") && body["documents"].is_array()) {
            for (const json& entry : body["documents"]) {
                // Entries that cannot be read are left out and the rest are kept, so the list may
                // be shorter than what the server sent. After a failure it is empty, and the reply
                // tells why.
                if (auto document = ReadDocument(entry))
                    documents.push_back(std::move(*document));
            }
        }
        done(reply, documents);
    });
}

}  // namespace Services::AppPlatform
