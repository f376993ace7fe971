/*
 * Turns identities into accounts, and accounts into tokens, with all state in the database. SignIn
 * and Refresh both end in TokenReply, which stores the refresh token and adds a new access token;
 * Authenticate later leads that access token back to its account. A token is looked up by its
 * digest together with its realm and use, so a refresh token can't serve as an access token.
 */
#include "Server/Routes/Sessions.h"

#include "Base/Hashes.h"
#include "Server/Database.h"

#include <nlohmann/json.hpp>

namespace Server::Sessions {

using Base::Hashes::Sha256;
using nlohmann::json;

namespace {

// Stored with each token, so the numbers must stay as they are.
enum class Use { Access = 0, Refresh = 1 };

constexpr int64_t kAccessSeconds = 3600;
constexpr int64_t kRefreshSeconds = 365 * 86'400;
constexpr int64_t kFirstAccountId = 100'000'001;
constexpr size_t kSecretBytes = 32;
constexpr size_t kMinProviderTokenBytes = 16;
constexpr std::array<std::string_view, 3> kProviders{"google", "facebook", "games"};
constexpr std::string_view kBearer = "Bearer ";

int64_t Stored(auto enumerator) {
    return static_cast<int64_t>(enumerator);
}

// Clears out every expired token, whoever owns it, then writes this one. REPLACE matters for a
// refresh token that is kept again: its row gets a new expiry, so a session lapses only after 365
// days without a refresh.
void Keep(const Call& call, std::string_view token, Realm realm, Use use, int64_t account) {
    const int64_t expires = call.UnixNow() + (use == Use::Access ? kAccessSeconds : kRefreshSeconds);
    call.database.Run("DELETE FROM tokens WHERE expires <= ?", {call.UnixNow()});
    call.database.Run("REPLACE INTO tokens VALUES (?, ?, ?, ?, ?)",
                      {Sha256(token), Stored(realm), Stored(use), account, expires});
}

int64_t OwnerOf(const Call& call, std::string_view token, Realm realm, Use use) {
    // A token is dead in the very second it expires, which agrees with the "expires <= ?" of the
    // clean-up in Keep.
    const auto row =
        call.database.First("SELECT account FROM tokens WHERE digest = ? AND realm = ? AND use = ? AND expires > ?",
                            {Sha256(token), Stored(realm), Stored(use), call.UnixNow()});
    if (!row)
        throw Refusal(Status::Unauthorized, "InvalidToken");
    return row->Integer(0);
}

Response TokenReply(const Call& call, Realm realm, int64_t account, const std::string& refreshToken,
                    Describe describe) {
    Keep(call, refreshToken, realm, Use::Refresh, account);
    json reply = GrantAccess(call, realm, account);
    reply["refresh_token"] = refreshToken;
    reply["user"] = describe(call, account);
    return Reply(reply);
}

}  // namespace

Identity Identity::Of(const Call& call) {
    const json& body = call.Body();
    const std::string& provider = TextIn(body, "provider");
    const std::string& token = TextIn(body, "token");
    if (std::ranges::count(kProviders, provider) == 0 || token.size() < kMinProviderTokenBytes)
        throw Refusal(Status::BadRequest, "InvalidCredential");
    return {provider, Sha256(token)};
}

std::string NewSecret() {
    return Base::Hashes::ToHex(Base::Hashes::SecureRandom(kSecretBytes));
}

// The aggregate yields one row even from an empty table, where max is null and coalesce gives
// 100000001; the next account is 100000002, whatever its realm.
int64_t CreateAccount(const Call& call, Realm realm) {
    const auto rows =
        call.database.Run("INSERT INTO accounts SELECT coalesce(max(id) + 1, ?), ? FROM accounts RETURNING id",
                          {kFirstAccountId, Stored(realm)});
    return rows.at(0).Integer(0);
}

std::optional<int64_t> FindAccount(const Call& call, Realm realm, const Identity& identity) {
    const auto row =
        call.database.First("SELECT account FROM identities WHERE realm = ? AND provider = ? AND digest = ?",
                            {Stored(realm), identity.provider, identity.digest});
    return row ? std::optional(row->Integer(0)) : std::nullopt;
}

// A plain insert, which the table's keys reject if the identity is taken or the account already
// has one from that provider. Callers look first.
void Link(const Call& call, Realm realm, const Identity& identity, int64_t account) {
    call.database.Run("INSERT INTO identities VALUES (?, ?, ?, ?)",
                      {Stored(realm), identity.provider, identity.digest, account});
}

int64_t Authenticate(const Call& call, Realm realm) {
    const std::string_view header = call.request.authorization;
    if (!header.starts_with(kBearer))
        throw Refusal(Status::Unauthorized, "InvalidToken");
    return OwnerOf(call, header.substr(kBearer.size()), realm, Use::Access);
}

// Stores no refresh token; RegisterInstallation uses it alone for that reason.
json GrantAccess(const Call& call, Realm realm, int64_t account) {
    const std::string token = NewSecret();
    Keep(call, token, realm, Use::Access, account);
    return {{"access_token", token}, {"expires_in", kAccessSeconds}};
}

Response Refresh(const Call& call, Realm realm, Describe describe) {
    // The token is prolonged and not replaced: a reply lost on its way must not lock the player out.
    const std::string token = TextIn(call.Body(), "refresh_token");
    // OwnerOf runs before TokenReply begins, so an expired or unknown token is refused before
    // anything is written.
    return TokenReply(call, realm, OwnerOf(call, token, realm, Use::Refresh), token, describe);
}

Response SignIn(const Call& call, Realm realm, int64_t account, Describe describe) {
    return TokenReply(call, realm, account, NewSecret(), describe);
}

}  // namespace Server::Sessions
