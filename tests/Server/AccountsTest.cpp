/*
 * Talks to the account routes as a client would and checks the answer's status and error name.
 * Players under /basic and users under /platform have separate routes, and a sign-in yields a
 * session with an id, an access token and a refresh token. Pass moves the clock on and Restart
 * brings the server up again, which shows what expires and what was stored.
 */
#include "Base/Files.h"
#include "Server/ServerTest.h"
#include "Support/Base/ExpectedLog.h"

namespace Testing {
namespace {

using Accounts = ServerTest;

constexpr int64_t kDay = 86'400;

// The suffix makes every token long enough to look real. A test that needs an empty token
// therefore has to build its own body.
json Identity(const std::string& token, const std::string& provider = "google") {
    return {{"provider", provider}, {"token", token + "-0123456789abcdef"}};
}

json Login(const std::string& email, const std::string& password) {
    return {{"email", email}, {"password", password}};
}

TEST_F(Accounts, ALinkedIdentityOpensItsAccountAndNoOtherCanTakeIt) {
    const Session ann = NewPlayer();
    const Session bob = NewPlayer();
    // Bob asks, so after Ann has linked the identity the answer is about someone else's account.
    const auto isAvailable = [&] {
        return Send("POST", "/basic/accounts/available", bob.token, Identity("ann")).Json().at("available");
    };
    const auto attach = [&](const Session& player, const json& identity) {
        return Send("POST", "/basic/accounts/attach", player.token, identity).Outcome();
    };
    EXPECT_EQ(isAvailable(), true);
    // An identity nobody has linked is refused here and does not open a new account.
    EXPECT_EQ(Send("POST", "/basic/auth/provider", {}, Identity("ann")).Outcome(), "401 UnknownIdentity");

    // Linking the same identity again is harmless, but a second one from the same provider is a
    // conflict, and so is one that another player holds.
    EXPECT_EQ(attach(ann, Identity("ann")), "200");
    EXPECT_EQ(attach(ann, Identity("ann")), "200");
    EXPECT_EQ(attach(ann, Identity("second")), "409 ProviderAlreadyLinked");
    EXPECT_EQ(attach(bob, Identity("ann")), "409 IdentityInUse");
    EXPECT_EQ(attach(bob, Identity("bob", "nobody")), "400 InvalidCredential");
    EXPECT_EQ(attach(bob, {{"provider", "google"}, {"token", ""}}), "400 InvalidCredential");

    // From here on the link can only come from what the server stored.
    Restart();
    EXPECT_EQ(isAvailable(), false);
    const Session again = SignIn("/basic/auth/provider", Identity("ann"));
    EXPECT_EQ(Send("GET", "/basic/accounts/me", again.token).Json(),
              json({{"id", ann.id}, {"thirdPartyAppAssociations", {"google"}}}));
    // Bob's refused attempts must have left nothing behind.
    EXPECT_EQ(Send("GET", "/basic/accounts/me", bob.token).Json(),
              json({{"id", bob.id}, {"thirdPartyAppAssociations", json::array()}}));
}

TEST_F(Accounts, AccessLastsAnHourAndARefreshTokenAYearFromItsLastUse) {
    const Session player = NewPlayer();
    // The same refresh token is sent every time, so using it must not use it up.
    const json refresh = {{"refresh_token", player.refreshToken}};
    Pass(3599);
    EXPECT_EQ(Send("GET", "/basic/accounts/me", player.token).Outcome(), "200");
    // The two kinds of token are not interchangeable, and a player's refresh token is not accepted
    // on the platform route.
    EXPECT_EQ(Send("POST", "/basic/auth/refresh", {}, {{"refresh_token", player.token}}).Outcome(), "401 InvalidToken");
    EXPECT_EQ(Send("POST", "/platform/auth/refresh", {}, refresh).Outcome(), "401 InvalidToken");
    // This completes 3600 seconds: the token is refused at the full hour, not after it.
    Pass(1);
    EXPECT_EQ(Send("GET", "/basic/accounts/me", player.token).Outcome(), "401 InvalidToken");

    // Each use starts the year anew. Without that, the second round would fail, being 728 days
    // after the first sign-in.
    for (int year = 0; year < 2; ++year) {
        Pass(364 * kDay);
        const Session renewed = SignIn("/basic/auth/refresh", refresh);
        EXPECT_EQ(Send("GET", "/basic/accounts/me", renewed.token).Json().at("id"), player.id);
    }
    // Exactly 365 days without use is already too late.
    Pass(365 * kDay);
    EXPECT_EQ(Send("POST", "/basic/auth/refresh", {}, refresh).Outcome(), "401 InvalidToken");
}

TEST_F(Accounts, PlatformUsersComeBackByTheirCredentials) {
    // The address is later given with other capitals and must still open the same account. Its
    // apostrophe has to come through storage unharmed.
    const Session device = SignIn("/platform/auth/sign-up", Login("o'neil@orbix.test", "password"));
    // Here an unknown identity creates a user at first sign-in, unlike the route for players.
    const Session gamer = SignIn("/platform/auth/provider", Identity("ann", "games"));
    EXPECT_NE(device.id, gamer.id);
    EXPECT_EQ(SignIn("/platform/auth/sign-in", Login("O'Neil@orbix.test", "password")).id, device.id);
    EXPECT_EQ(SignIn("/platform/auth/provider", Identity("ann", "games")).id, gamer.id);
    EXPECT_EQ(SignIn("/platform/auth/refresh", {{"refresh_token", device.refreshToken}}).id, device.id);

    // An address in use is refused whatever the password. The rejected sign-up leaves no user
    // behind, so the last row signs in with an unknown address and gets the same answer as a wrong
    // password.
    const std::tuple<std::string, json, std::string> refused[] = {
        {"sign-up", Login("o'neil@orbix.test", "another"), "409 EmailAlreadyInUse"},
        {"sign-up", Login("new@orbix.test", "short"), "400 WeakPassword"},
        {"sign-up", Login("orbix.test", "password"), "400 InvalidEmail"},
        {"sign-up", Login("", "password"), "400 MissingEmail"},
        {"sign-in", {{"email", "new@orbix.test"}}, "400 MissingPassword"},
        {"sign-in", Login("o'neil@orbix.test", "another"), "401 WrongPassword"},
        {"sign-in", Login("new@orbix.test", "password"), "401 WrongPassword"},
    };
    for (const auto& [route, body, outcome] : refused)
        EXPECT_EQ(Send("POST", "/platform/auth/" + route, {}, body).Outcome(), outcome) << body;
}

TEST_F(Accounts, NoSecretIsStoredOrLogged) {
    const Session user = SignIn("/platform/auth/sign-up", Login("device-17@orbix.test", "open sesame"));
    const Session player = NewPlayer();
    Send("POST", "/basic/accounts/attach", player.token, Identity("ann"));
    // The body breaks off inside the password, so the parse error it causes must not carry the
    // text into the log.
    SendBytes("POST", "/platform/auth/sign-in", {}, R"({"password": "open sesame)");
    const std::string url = FirstUrl(Send("POST", kUploadUrl, player.token, UploadRequest(player, {{"a", "1"}})));

    std::string written;
    for (const auto& file : Base::Files::ListFiles(folder / "state")) {
        using std::filesystem::perms;
        // Stored files must be readable and writable by their owner and by nobody else.
        EXPECT_EQ(std::filesystem::status(file).permissions(), perms::owner_read | perms::owner_write) << file;
        written += Base::Files::Read(file);
    }
    // The linked provider must turn up in the files. If nothing had been collected, the searches
    // below would all pass without proving anything.
    ASSERT_NE(written.find("google"), std::string::npos);
    for (const auto level : {Base::Log::Level::Info, Base::Log::Level::Warning, Base::Log::Level::Error})
        written += testing::PrintToString(Logged(level));
    // Short pieces such as the start of Ann's token would also reveal a secret that was stored or
    // logged in part. The last entry is the final segment of the upload URL.
    const std::vector<std::string> secrets{
        "open sesame", "device-17",       "ann-0123",          user.token,
        player.token,  user.refreshToken, player.refreshToken, url.substr(url.rfind('/') + 1)};
    for (const std::string& secret : secrets)
        EXPECT_EQ(written.find(secret), std::string::npos) << secret;
}

}  // namespace
}  // namespace Testing
