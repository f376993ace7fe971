// The app platform's installations and users.
#include "Base/Hashes.h"
#include "Base/Text.h"
#include "Server/Database.h"
#include "Server/Routes/Routes.h"
#include "Server/Routes/Sessions.h"

#include <nlohmann/json.hpp>

namespace Server::Routes {

namespace Hashes = Base::Hashes;
using nlohmann::json;

namespace {

// Goes into each account, identity and token query made from here, so a Backend account never
// opens a Platform session.
constexpr auto kRealm = Sessions::Realm::Platform;
constexpr int64_t kIterations = 100'000;  // stored with each password, so it can be raised
constexpr size_t kSaltBytes = 16;
constexpr size_t kDigestBytes = 32;
constexpr size_t kMinPasswordBytes = 6;
constexpr size_t kMaxEmailBytes = 254;

// What ReadLogin hands on once the body has passed its checks. The password is still as the player
// typed it, and goes through HashPassword before it is stored or compared.
struct Login {
    // A device's password follows from its e-mail, so the e-mail is as secret as the password.
    std::string emailDigest;
    std::string password;
};

// A rough shape check, not the full grammar: "a@b" passes, while "a@b@c" gives three parts and
// "@b" an empty half. The characters are taken as unsigned so that UTF-8 bytes above 127 don't
// turn negative and count as control characters.
bool IsEmail(std::string_view text) {
    const auto halves = Base::Split(text, '@');
    return halves.size() == 2 && !halves[0].empty() && !halves[1].empty() && text.size() <= kMaxEmailBytes &&
           std::ranges::none_of(text, [](unsigned char c) { return c <= ' '; });
}

Login ReadLogin(const Call& call) {
    const json& body = call.Body();
    const auto required = [&](const char* key, const char* whenMissing) {
        if (!body.contains(key) || TextIn(body, key).empty())
            throw Refusal(Status::BadRequest, whenMissing);
        return TextIn(body, key);
    };
    const std::string email = required("email", "MissingEmail");
    if (!IsEmail(email))
        throw Refusal(Status::BadRequest, "InvalidEmail");
    return {Hashes::Sha256(Base::ToLowerAscii(email)), required("password", "MissingPassword")};
}

std::optional<Row> FindLogin(const Call& call, const Login& login) {
    return call.database.First("SELECT account, salt, iterations, digest FROM logins WHERE email_digest = ?",
                               {login.emailDigest});
}

// Sign-up passes kIterations, sign-in the count stored in the row, so old passwords still match
// after the constant is raised. The digest's length isn't stored, so kDigestBytes can't change in
// the same way.
std::string HashPassword(std::string_view password, std::string_view salt, int64_t iterations) {
    return Hashes::Pbkdf2(Hashes::Digest::Sha256, password, salt, static_cast<int>(iterations), kDigestBytes);
}

json DescribeUser(const Call&, int64_t account) {
    return {{"id", std::to_string(account)}};
}

}  // namespace

// Comes without a refresh token: when the hour of access is over, the installation calls this
// again.
Response RegisterInstallation(const Call& call) {
    // An installation owns nothing, so it needs no account.
    return Reply(Sessions::GrantAccess(call, Sessions::Realm::Installation, 0));
}

// Each call makes a new account, with no identity or login tied to it; the refresh token in the
// reply is what leads back to it.
Response SignInAnonymously(const Call& call) {
    return Sessions::SignIn(call, kRealm, Sessions::CreateAccount(call, kRealm), DescribeUser);
}

Response SignInWithProvider(const Call& call) {
    const auto identity = Sessions::Identity::Of(call);
    auto account = Sessions::FindAccount(call, kRealm, identity);
    if (!account) {
        account = Sessions::CreateAccount(call, kRealm);
        Sessions::Link(call, kRealm, identity, *account);
    }
    return Sessions::SignIn(call, kRealm, *account, DescribeUser);
}

Response SignUpWithEmail(const Call& call) {
    const Login login = ReadLogin(call);
    // Counted in bytes, so three two-byte letters are enough. Sign-in doesn't check it, so a
    // higher minimum would not shut out older passwords.
    if (login.password.size() < kMinPasswordBytes)
        throw Refusal(Status::BadRequest, "WeakPassword");
    if (FindLogin(call, login))
        throw Refusal(Status::Conflict, "EmailAlreadyInUse");

    const int64_t account = Sessions::CreateAccount(call, kRealm);
    const std::string salt = Hashes::SecureRandom(kSaltBytes);
    call.database.Run("INSERT INTO logins VALUES (?, ?, ?, ?, ?)",
                      {login.emailDigest, account, salt, kIterations, HashPassword(login.password, salt, kIterations)});
    return Sessions::SignIn(call, kRealm, account, DescribeUser);
}

Response SignInWithEmail(const Call& call) {
    const Login login = ReadLogin(call);
    const auto row = FindLogin(call, login);
    // An unknown e-mail and a wrong password get the same refusal. The column numbers follow the
    // SELECT in FindLogin: account, salt, iterations, digest.
    if (!row || !Hashes::SecureEquals(HashPassword(login.password, row->Text(1), row->Integer(2)), row->Text(3)))
        throw Refusal(Status::Unauthorized, "WrongPassword");
    return Sessions::SignIn(call, kRealm, row->Integer(0), DescribeUser);
}

Response RefreshUser(const Call& call) {
    return Sessions::Refresh(call, kRealm, DescribeUser);
}

}  // namespace Server::Routes
