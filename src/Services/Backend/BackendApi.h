#pragma once

#include "Base/Event.h"
#include "Services/Http/Reply.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The game backend's client: one session (a player and its access and refresh tokens) and the calls that the game
// makes. Routes and bodies are those of docs/server.md. Every completion comes on the main thread in a later frame,
// and always comes. For the main thread.
namespace Services::Backend {

// A player of the backend.
struct User {
    int64_t id = 0;
    // Outside providers linked to the account: "google", "facebook", "games".
    std::vector<std::string> providers;

    bool Has(std::string_view provider) const;
};

using Done = std::function<void(const Reply&)>;

class Api : public std::enable_shared_from_this<Api> {
public:
    // The session as it stands, to come back to when the one that replaced it came to nothing.
    struct Session {
        std::string accessToken;
        std::string refreshToken;
        int64_t expires = 0;
        std::optional<User> user;
    };

    // Delivers the one Api of the runtime, its session restored from the credentials `sessionName` + ".access_token",
    // ".refresh_token" and ".expires", and its user fetched when the service answers. Without a stored session it
    // begins one as a new anonymous player. It fails only by
    // Services::Faults, which know it as "backend/connect"; the error is then not empty.
    static void Connect(std::string sessionName, std::function<void(std::shared_ptr<Api>, const std::string&)> done);

    // After a session was applied, or the account's providers changed.
    Base::Event<User> onUserChanged;
    // Before a session's user is given up for another.
    Base::Event<User> onUserLoggingOut;

    // Known once a session has been applied, or restored with its user fetched.
    const std::optional<User>& CurrentUser() const { return user; }
    bool HasSession() const { return !refreshToken.empty(); }

    // Makes a reply's TOKENS the session, and stores them. False, changing nothing, when they are not whole.
    bool ApplyTokens(const Reply& tokens);
    // Takes the PLAYER of a reply as the session's user.
    bool UpdateUser(const Reply& player);
    // Forgets the session here and in the credentials.
    void ForgetSession();
    Session CurrentSession() const { return {accessToken, refreshToken, expires, user}; }
    // Makes a session taken earlier the current one again, and stores it.
    void RestoreSession(const Session& session);

    // Calls that need no session; their TOKENS are not applied.
    void CreateUser(Done done);
    void LoginWithRefreshToken(const std::string& refreshToken, Done done);
    void LoginWithProvider(const std::string& provider, const std::string& secret, Done done);

    // The session's player, and its outside identities. The answer is not applied.
    void FetchCurrentUser(Done done);
    void IsIdentityAvailable(const std::string& provider, const std::string& secret, Done done);
    void AttachIdentity(const std::string& provider, const std::string& secret, Done done);

    // Any route as the session's player, such as "GET", "/basic/cloudsaving?playerId=1" and an empty body. An access
    // token that has run out is refreshed with the session's refresh token, and the request sent once more.
    void Request(std::string method, std::string path, std::string body, Done done);
    // As Request, to a whole address of the service (a pre-signed transfer), with no token and raw bytes.
    void Transfer(std::string method, std::string url, std::string body, Done done);

    const std::string& Url() const { return url; }
    // Whether a whole address lies on this service, below its own address.
    bool IsServiceAddress(std::string_view address) const {
        return address.size() > url.size() && address.starts_with(url) && address[url.size()] == '/';
    }

private:
    void Send(std::string method, std::string path, std::string body, std::string token, Done done);
    void SendAuthorized(std::string method, std::string path, std::string body, bool mayRefresh, Done done);
    void StoreSession() const;
    void Refresh(Done done);
    void Restore(std::function<void()> done);

    std::string url;
    std::string sessionName;
    std::string accessToken;
    std::string refreshToken;
    int64_t expires = 0;  // Unix seconds
    std::optional<User> user;
    std::vector<Done> waitingForRefresh;  // while a refresh is under way
};

}  // namespace Services::Backend
