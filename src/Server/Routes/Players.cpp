// The game backend's accounts: anonymous at first, and linked to outside providers later.
#include "Server/Database.h"
#include "Server/Routes/Routes.h"
#include "Server/Routes/Sessions.h"

#include <nlohmann/json.hpp>

namespace Server::Routes {

using nlohmann::json;
using Sessions::Identity;

namespace {

constexpr auto kRealm = Sessions::Realm::Backend;

// The rowid order lists providers as they were linked. The query needs no realm, because account
// numbers are not repeated between realms.
json DescribePlayer(const Call& call, int64_t account) {
    json providers = json::array();
    for (const Row& row :
         call.database.Run("SELECT provider FROM identities WHERE account = ? ORDER BY rowid", {account}))
        providers.push_back(row.Text(0));
    return {{"id", account}, {"thirdPartyAppAssociations", providers}};
}

}  // namespace

Response CreatePlayer(const Call& call) {
    return Sessions::SignIn(call, kRealm, Sessions::CreateAccount(call, kRealm), DescribePlayer);
}

Response RefreshPlayer(const Call& call) {
    return Sessions::Refresh(call, kRealm, DescribePlayer);
}

// An unknown identity is refused here and gets no new account, unlike in SignInWithProvider; it
// has to be attached to a player first.
Response SignInPlayer(const Call& call) {
    const auto account = Sessions::FindAccount(call, kRealm, Identity::Of(call));
    if (!account)
        throw Refusal(Status::Unauthorized, "UnknownIdentity");
    return Sessions::SignIn(call, kRealm, *account, DescribePlayer);
}

Response GetPlayer(const Call& call) {
    return Reply(DescribePlayer(call, call.account));
}

// An identity that the caller already holds counts as taken too, though AttachIdentity would
// accept it.
Response IsIdentityAvailable(const Call& call) {
    return Reply({{"available", !Sessions::FindAccount(call, kRealm, Identity::Of(call))}});
}

Response AttachIdentity(const Call& call) {
    const Identity identity = Identity::Of(call);
    const auto owner = Sessions::FindAccount(call, kRealm, identity);
    // An empty owner never equals an account, so this holds just for a repeated request, which
    // succeeds without a second insert.
    if (owner == call.account)
        return GetPlayer(call);
    if (owner)
        throw Refusal(Status::Conflict, "IdentityInUse");
    // One identity per provider: a player with a "google" one may add "facebook", but not another
    // "google". The table's UNIQUE (account, provider) demands the same; asking first gives the
    // client a refusal it can tell apart.
    if (call.database.First("SELECT 1 FROM identities WHERE account = ? AND provider = ?",
                            {call.account, identity.provider}))
        throw Refusal(Status::Conflict, "ProviderAlreadyLinked");
    Sessions::Link(call, kRealm, identity, call.account);
    return GetPlayer(call);
}

}  // namespace Server::Routes
