#pragma once

#include "Server/Routes/Call.h"

#include <optional>

// Accounts, the outside identities that open them, and their tokens.
namespace Server::Sessions {

// Each has accounts of its own, and a token of one opens nothing in another. The numbers are stored.
enum class Realm { Backend = 0, Platform = 1, Installation = 2 };

// Who a player is to an outside provider. Whoever knows the token is that player.
struct Identity {
    // From the body's "provider" and "token".
    static Identity Of(const Call& call);

    std::string provider;
    std::string digest;
};

// An unguessable text that fits in an address.
std::string NewSecret();

int64_t CreateAccount(const Call& call, Realm realm);
std::optional<int64_t> FindAccount(const Call& call, Realm realm, const Identity& identity);
void Link(const Call& call, Realm realm, const Identity& identity, int64_t account);

// The account whose access token the request bears. Refuses any other request.
int64_t Authenticate(const Call& call, Realm realm);

// An access token, as the members of a token reply.
nlohmann::json GrantAccess(const Call& call, Realm realm, int64_t account);

// Grants new access for the body's "refresh_token", and answers with `describe`'s account as "user".
using Describe = nlohmann::json (*)(const Call& call, int64_t account);
Response Refresh(const Call& call, Realm realm, Describe describe);
// Opens a session, and answers in the same form.
Response SignIn(const Call& call, Realm realm, int64_t account, Describe describe);

}  // namespace Server::Sessions
