// The clients of the game's own service, against a real one on loopback.
#include "Base/Files.h"
#include "Engine/Background.h"
#include "Engine/Time.h"
#include "Server/Service.h"
#include "Services/AppPlatform/Analytics.h"
#include "Services/AppPlatform/AppPlatform.h"
#include "Services/AppPlatform/Messaging.h"
#include "Services/AppPlatform/RemoteConfig.h"
#include "Services/Backend/BackendApi.h"
#include "Services/Backend/ServiceHost.h"
#include "Services/Credentials/Credentials.h"
#include "Services/Faults/Faults.h"
#include "Services/Http/Exchange.h"
#include "Services/Http/Http.h"
#include "Services/Http/Reply.h"
#include "Services/SignIn/ProviderSignIn.h"
#include "Support/Engine/EngineTest.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

namespace Services {
namespace {

using testing::HasSubstr;
using testing::Not;

// Stands outside the fixture because its handler is a plain function that captures nothing. A test
// sets it to 0 before adding the handler, so that the count of an earlier test does not carry
// over.
int userChanges = 0;
void CountUserChange(Backend::User) {
    ++userChanges;
}

int messagesReceived = 0;
void CountMessage(const AppPlatform::Messaging::Message&) {
    ++messagesReceived;
}

class OnlineTest : public Testing::EngineTest {
protected:
    // Runs frames, letting the network answer before each, until `holds` is true or `seconds` of game time are over.
    template <class Condition>
    double Await(Condition holds, double seconds = 10) {
        // A condition that already holds runs no frame and gives 0. The limit is looked at between
        // frames of 1/60 s, so the result can pass `seconds` slightly.
        const double start = Engine::Time::RealElapsed();
        while (!holds() && Engine::Time::RealElapsed() - start < seconds) {
            // Without this wait the frames could use up the whole limit while an answer is still
            // on its way, and the measured time would depend on the speed of the machine.
            Engine::Background::WaitUntilIdle();
            RunFrames();
        }
        // An EXPECT, since an ASSERT cannot stand in a function that returns a value. The test
        // therefore goes on after a timeout, and the helpers below must cope with a result that
        // never came.
        EXPECT_TRUE(holds()) << "Nothing came in " << seconds << " s.";
        return Engine::Time::RealElapsed() - start;
    }

    std::shared_ptr<Backend::Api> Connect() {
        std::shared_ptr<Backend::Api> api;
        Backend::Api::Connect("test.game", [&](std::shared_ptr<Backend::Api> given, const std::string& error) {
            EXPECT_EQ(error, "");
            api = std::move(given);
        });
        EXPECT_FALSE(api) << "It is for a later frame to deliver.";
        Await([&] { return api != nullptr; });
        return api;
    }

    // Turns a call that answers through a callback into one that returns its reply. `start` gets
    // the callback to pass on and must not have it called before it returns. If no reply comes in
    // time, Await records the failure and a default Reply is returned.
    Reply Call(const std::function<void(Backend::Done)>& start) {
        std::optional<Reply> reply;
        start([&](const Reply& given) { reply = given; });
        EXPECT_FALSE(reply) << "It is for a later frame to deliver.";
        Await([&] { return reply.has_value(); });
        return reply.value_or(Reply{});
    }

    std::optional<AppPlatform::User> SignIn(const std::function<void(AppPlatform::SignedIn)>& start,
                                            std::string* error = nullptr) {
        // The outer optional tells whether the callback has run, the inner one whether it brought
        // a user. With a single optional, a refused sign-in would look like one still under way,
        // and Await would run to its limit.
        std::optional<std::optional<AppPlatform::User>> outcome;
        start([&](const Reply& reply, const std::optional<AppPlatform::User>& user) {
            if (error)
                *error = reply.error;
            // Fills the outer optional even when `user` is empty, which is what ends the wait
            // after a refusal.
            outcome = user;
        });
        Await([&] { return outcome.has_value(); });
        return outcome.value_or(std::nullopt);
    }

    static bool IsOwnerOnly(const std::filesystem::path& file) {
        struct stat status{};
        // The mask 077 keeps the permission bits of the group and of others: 0600 leaves 0 and
        // passes, 0644 leaves 044 and does not. A missing file is not owner-only either, because
        // stat then gives no 0.
        return stat(file.c_str(), &status) == 0 && (status.st_mode & 077) == 0;
    }
};

TEST_F(OnlineTest, CredentialsOutliveTheRunEncipheredAndOwnerOnly) {
    Credentials::Set("token", "plain-secret-value");
    // Set and deleted again, so that the check after the restart shows that a deletion lasts too,
    // and not merely that an unknown name is absent.
    Credentials::Set("other", "x");
    Credentials::Delete("other");
    Restart();
    EXPECT_EQ(Credentials::Get("token"), "plain-secret-value");
    EXPECT_FALSE(Credentials::Has("other"));
    const auto store = dataFolder / "credentials.dat";
    EXPECT_THAT(Base::Files::Read(store), Not(HasSubstr("plain-secret")));
    EXPECT_TRUE(IsOwnerOnly(store));
    EXPECT_TRUE(IsOwnerOnly(dataFolder / "credentials.key"));

    // A damaged key or store is put right from its generation. Both copies of the store damaged give nothing away
    // and stop nothing.
    Testing::ExpectError("[Credentials]");
    // The announcement above holds for the rest of the test, so it also covers the errors of the
    // later restart. It has to come first, because an error is judged at the moment it is logged.
    Base::Files::WriteAtomically(dataFolder / "credentials.key", std::string(32, 'k'));
    Restart();
    EXPECT_EQ(Credentials::Get("token"), "plain-secret-value");
    // The damaged key is kept beside the new one under another name. Its bytes are all alike so
    // that the file can be recognised here.
    EXPECT_EQ(Base::Files::Read(dataFolder / "credentials.key.damaged-1"), std::string(32, 'k'));
    // Both have to go: with one of them intact, the token would be brought back from it, as it was
    // with the key above.
    for (const char* file : {"credentials.dat", "credentials.datcopy"})
        Base::Files::WriteAtomically(dataFolder / file, "damaged");
    Restart();
    EXPECT_EQ(Credentials::Get("token"), "");
    // A store that was lost must still take new values and keep them over the next run.
    Credentials::Set("token", "new");
    Restart();
    EXPECT_EQ(Credentials::Get("token"), "new");
}

TEST_F(OnlineTest, FaultsMakeRequestsFailLateOrHang) {
    // `name` is where the fault is set, and the two times bound the wait for the answer in seconds
    // of game time.
    struct Case {
        const char* name;
        Faults::Fault fault;
        bool fails;
        double atLeast;
        double atMost;
    };
    // A fault applies to each path that begins with its name, so "/pro" and "/" both reach
    // "/probe". The upper bounds leave a few frames for delivery: 0.1 s is 6 frames of 1/60 s.
    const Case cases[] = {
        {"/probe", {}, false, 0, 0.1},
        {"/probe", {.kind = Faults::Kind::Fail}, true, 0, 0.1},
        {"/pro", {.kind = Faults::Kind::Delay, .seconds = 2}, false, 2, 2.2},
        {"/", {.kind = Faults::Kind::Stall, .seconds = 3}, true, 3, 3.2},
        {"/", {.kind = Faults::Kind::Stall}, true, 5, 5.2},  // the request's own limit
    };
    for (const Case& test : cases) {
        // Needed in each round, since the fault of the row before would still match "/probe".
        Faults::Clear();
        Faults::Set("/basic", {.kind = Faults::Kind::Fail});  // a longer name elsewhere changes nothing
        Faults::Set(test.name, test.fault);
        std::optional<Http::Response> answer;
        // The limit of 5 s decides the last row only. The delay of 2 s ends in an answer before
        // it, and the stall of 3 s in a failure. Await's own 10 s lie beyond them all.
        Http::Send({.url = ServiceHost::Url() + "/probe", .timeoutSeconds = 5},
                   [&](const Http::Response& response) { answer = response; });
        const double seconds = Await([&] { return answer.has_value(); });
        EXPECT_EQ(answer->Failed(), test.fails) << test.name;
        EXPECT_GE(seconds, test.atLeast) << test.name;
        EXPECT_LE(seconds, test.atMost) << test.name;
    }
}

TEST_F(OnlineTest, FaultsAreReadFromText) {
    EXPECT_EQ(Faults::Parse("fail").kind, Faults::Kind::Fail);
    EXPECT_EQ(Faults::Parse("none").kind, Faults::Kind::None);
    // A stall may leave out its length, which is then 0. A delay may not: "delay" alone is among
    // the wrong texts below.
    EXPECT_EQ(Faults::Parse("stall").seconds, 0);
    EXPECT_EQ(Faults::Parse("stall 30").seconds, 30);
    EXPECT_EQ(Faults::Parse("delay 4").kind, Faults::Kind::Delay);
    EXPECT_EQ(Faults::Parse("cancel").kind, Faults::Kind::Cancel);
    EXPECT_EQ(Faults::Parse("deep").kind, Faults::Kind::Deep);
    // A wrong text throws instead of passing for "none", so a mistyped fault cannot go unnoticed.
    // The list holds a missing number, one where none belongs, a negative one, a word in its
    // place, one too many and an unknown kind.
    for (const char* wrong :
         {"", "delay", "fail 2", "stall -1", "stall x", "explode", "delay 1 2", "cancel 1", "deep 1"})
        EXPECT_THROW(Faults::Parse(wrong), std::exception) << wrong;
}

// A body nested beyond what any answer may hold is a bad answer to every client, also as one value inside an answer
// that is otherwise right: the client goes on as after a failure, and a later answer is taken. 100,000 arrays inside
// one another (200 KB) ran the first copy of it out of stack.
TEST_F(OnlineTest, AnAnswerNestedTooDeeplyIsABadOne) {
    namespace Messaging = AppPlatform::Messaging;
    using Faults::Kind;
    // Every bracket is closed, so this is well-formed JSON, and only its depth can be the reason
    // for refusing it.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    // In the second body only "b" is too deep, yet the whole answer becomes null, "a" included.
    for (const std::string& body : {deep, R"({"values":{"a":"1","b":)" + deep + "}}"}) {
        const Reply reply{.status = 200, .body = body};
        EXPECT_TRUE(reply.Json().is_null());
    }
    // Told once, naming the answer, whether it is a success or a refusal, whose error the reply looks for in the body.
    for (const int status : {200, 500}) {
        // Counted anew in each round, as the replies before may have left warnings of their own.
        // The body is looked at both by From and by Json, and one warning more is all that may
        // come of it.
        const size_t warnings = Testing::Logged(Base::Log::Level::Warning).size();
        const Reply reply = Reply::From({.status = status, .body = deep}, "GET /basic/accounts/me");
        EXPECT_TRUE(reply.Json().is_null());
        const auto logged = Testing::Logged(Base::Log::Level::Warning);
        // An ASSERT, because the next check reads the last element.
        ASSERT_EQ(logged.size(), warnings + 1) << status;
        EXPECT_EQ(logged.back(), "The answer to GET /basic/accounts/me is refused: nested more than 64 levels deep.");
        // The error of a refusal is looked for in its body. This one cannot be read, so the status
        // takes its place. A success has no error, even though its body is refused.
        EXPECT_EQ(reply.error, status == 200 ? "" : "HTTP 500");
    }
    // A refusal that is no JSON, as a proxy's page, gives its status, and no warning.
    const size_t warnings = Testing::Logged(Base::Log::Level::Warning).size();
    EXPECT_EQ(Reply::From({.status = 502, .body = "<html>Bad gateway</html>"}, "GET /probe").error, "HTTP 502");
    // A body that can be read names the error itself, so the result is "NotUploaded" and not "HTTP
    // 409".
    EXPECT_EQ(Reply::From({.status = 409, .body = R"({"error":"NotUploaded"})"}, "PUT /x").error, "NotUploaded");
    EXPECT_EQ(Testing::Logged(Base::Log::Level::Warning).size(), warnings);
    // The name leaves out the host and the query, which keeps a player's id out of the messages
    // that use it.
    EXPECT_EQ(Reply::NameOf({.url = "http://127.0.0.1:4100/basic/cloudsaving?playerId=7"}), "GET /basic/cloudsaving");

    std::optional<std::string> status;
    const auto start = [&] {
        // Without this the second start would find the status of the first and not wait for its
        // own.
        status.reset();
        AppPlatform::CheckAndFixDependencies([&](const std::string& given) { status = given; });
        Await([&] { return status.has_value(); });
    };
    Faults::Set("/platform/installations", {.kind = Kind::Deep});
    start();
    EXPECT_THAT(status.value_or(""), HasSubstr("Unavailable"));
    // The same call succeeds once the fault is gone, so a refused answer leaves nothing behind
    // that blocks the next attempt.
    Faults::Clear();
    start();
    EXPECT_EQ(status, "Available");

    // The remote values pass through a proxy that puts one value 100,000 deep beside the others, and that answers a
    // transfer with that value alone.
    Http::SetTransport([&](Http::Request request, Http::Completion done) {
        // Transfers are answered here and never reach the service. The other requests do reach it,
        // and only the body of the remote values is then replaced.
        const bool isTransfer = request.url.find("/transfer/") != std::string::npos;
        Http::Response response = isTransfer ? Http::Response{.status = 200, .body = deep} : Http::Exchange(request);
        if (request.url.ends_with("/platform/remote-values"))
            response.body = R"({"values":{"enable_piggy_bank":"true","deep":)" + deep + "}}";
        // Exchange returns the finished answer within this call. Posting `done` keeps the
        // completion out of the caller's own call, and Await waits for the posted work before each
        // frame.
        Engine::Background::Post([done = std::move(done), response] { done(response); });
    });
    std::optional<bool> fetched;
    AppPlatform::FetchAndActivate([&](bool given) { fetched = given; });
    Await([&] { return fetched.has_value(); });
    EXPECT_EQ(fetched, false);
    // The value beside the deep one was "true" and sound, but it is not taken either: an answer is
    // accepted whole or not at all, and the default stays.
    EXPECT_FALSE(RemoteConfig::GetBool("enable_piggy_bank"));

    // The proxy remains for the rest of the test. It passes the backend's requests on unchanged,
    // except for the transfer further down.
    const auto api = Connect();
    ASSERT_TRUE(api->CurrentUser());
    // Taken while the service still answers properly, to compare with after the refused answer.
    const int64_t id = api->CurrentUser()->id;
    Faults::Set("/basic/accounts/me", {.kind = Kind::Deep});
    const Reply player = Call([&](auto done) { api->FetchCurrentUser(done); });
    EXPECT_TRUE(player.Json().is_null());
    EXPECT_THAT(Testing::Logged(Base::Log::Level::Warning),
                testing::Contains(HasSubstr("The answer to GET /basic/accounts/me is refused")));
    // An answer without a readable player is turned down and leaves the current one in place. It
    // neither clears the player nor ends the session.
    EXPECT_FALSE(api->UpdateUser(player));
    ASSERT_TRUE(api->CurrentUser());
    EXPECT_EQ(api->CurrentUser()->id, id);
    // A pre-signed address holds its secret in its path: the warning names the transfer without it.
    const Reply transfer = Call([&](auto done) { api->Transfer("GET", api->Url() + "/transfer/s3cret", {}, done); });
    EXPECT_TRUE(transfer.Json().is_null());
    EXPECT_EQ(Testing::Logged(Base::Log::Level::Warning).back(),
              "The answer to GET to a pre-signed address is refused: nested more than 64 levels deep.");

    messagesReceived = 0;
    Messaging::onMessageReceived.Add(&CountMessage);
    Messaging::Subscribe("news");
    // Nothing is published before the topic is followed, so that the message is one that this
    // installation is due to receive.
    Await([] { return Messaging::IsFollowing("news"); });
    Faults::Set("/platform/messaging/inbox", {.kind = Kind::Deep});
    ServiceHost::OwnService()->Publish("news", R"({"data": {"promo": "42"}})");
    // Two collecting intervals make sure that at least one collection meets the fault.
    RunSeconds(2 * Messaging::kCollectSeconds);
    EXPECT_EQ(messagesReceived, 0);
    Faults::Clear();
    // The message was published during the fault and arrives after it: a refused inbox delays a
    // message but does not lose it.
    Await([] { return messagesReceived == 1; }, 2 * Messaging::kCollectSeconds);
}

TEST_F(OnlineTest, TheBackendSessionIsRestoredAndRefreshedWhenItsTokenIsRefused) {
    // A newcomer begins as an anonymous player.
    auto api = Connect();
    ASSERT_TRUE(api->CurrentUser());
    EXPECT_TRUE(api->CurrentUser()->providers.empty());
    const int64_t id = api->CurrentUser()->id;
    // Set after connecting, so that only changes from here on count. Asking for the same player
    // again must not be reported as one.
    userChanges = 0;
    api->onUserChanged.Add(&CountUserChange);
    EXPECT_TRUE(Call([&](auto done) { api->Request("GET", "/basic/accounts/me", "", done); }).Ok());
    EXPECT_EQ(userChanges, 0);

    // An access token that the server no longer takes.
    Restart();
    // Written between the restart and Connect, which takes up the stored session.
    Credentials::Set("test.game.access_token", "refused");
    // The expiry lies 3000 s ahead, so by its own reckoning the client has no reason to refresh.
    // Only the server's refusal can lead it to do so.
    Credentials::Set("test.game.expires", std::to_string(Engine::Time::UtcNow().ToUnixSeconds() + 3000));
    api = Connect();
    ASSERT_TRUE(api->CurrentUser());
    // The same id shows that the session was refreshed and not replaced by a new anonymous player.
    // The token in the store has changed with it.
    EXPECT_EQ(api->CurrentUser()->id, id);
    EXPECT_NE(Credentials::Get("test.game.access_token"), "refused");

    // A refresh token that it no longer takes ends the session.
    Restart();
    Credentials::Set("test.game.access_token", "refused");
    Credentials::Set("test.game.refresh_token", "refused too");
    // Connecting still succeeds, with no error, as the helper checks. It is the session that is
    // gone, and no new player is made in its place unasked.
    api = Connect();
    EXPECT_FALSE(api->CurrentUser());
    EXPECT_FALSE(api->HasSession());
    // The refused token is removed from the store, so the next run does not try it again.
    EXPECT_FALSE(Credentials::Has("test.game.refresh_token"));
    EXPECT_EQ(Call([&](auto done) { api->Request("GET", "/basic/accounts/me", "", done); }).error, "NoSession");
    // A session has to be asked for now: CreateUser fetches the tokens and ApplyTokens takes them
    // up. It belongs to another player, as nothing is left that leads to the old one.
    ASSERT_TRUE(api->ApplyTokens(Call([&](auto done) { api->CreateUser(done); })));
    EXPECT_NE(api->CurrentUser()->id, id);
}

// A whole address is the service's only below its own address: not another port that begins the same, nor a name
// given before an "@".
TEST_F(OnlineTest, OnlyAddressesBelowTheServicesOwnAreItsOwn) {
    const auto api = Connect();
    const std::string& url = api->Url();
    EXPECT_TRUE(api->IsServiceAddress(url + "/transfers/1"));
    // The bare address has no path below it. An added "0" makes another port, as 4100 becomes
    // 41000. Before an "@" the service's address is mere user information, and the host is what
    // follows. In the last one it is only part of a path, its scheme cut off by the `+ 3`.
    for (const std::string& address : {url, url + "0/transfers/1", url + "@elsewhere/transfers/1",
                                       "http://elsewhere/" + url.substr(url.find("://") + 3) + "/transfers/1"})
        EXPECT_FALSE(api->IsServiceAddress(address)) << address;
    // Transfer applies the same rule itself, so a caller need not ask first.
    EXPECT_FALSE(Call([&](auto done) { api->Transfer("GET", url + "0/transfers/1", "", done); }).Ok());
}

TEST_F(OnlineTest, TheBackendLinksAnIdentityToOnePlayer) {
    auto api = Connect();
    ASSERT_TRUE(api->ApplyTokens(Call([&](auto done) { api->CreateUser(done); })));
    const std::string secret(24, 's');
    // Asks the server anew at each call, since the answer changes once the identity is attached.
    // An answer without the field counts as not available.
    const auto available = [&] {
        return Call([&](auto done) { api->IsIdentityAvailable("google", secret, done); })
            .Json()
            .value("available", false);
    };
    EXPECT_TRUE(available());
    // The reply to AttachIdentity holds the changed player. `api` knows of the new provider only
    // once UpdateUser has taken that reply.
    EXPECT_TRUE(api->UpdateUser(Call([&](auto done) { api->AttachIdentity("google", secret, done); })));
    EXPECT_TRUE(api->CurrentUser()->Has("google"));
    EXPECT_FALSE(available());
    const int64_t linked = api->CurrentUser()->id;

    // The same `api` now acts for a second player. The identity stays with the first: attaching it
    // again is refused, and signing in with it leads back to the first player's id.
    ASSERT_TRUE(api->ApplyTokens(Call([&](auto done) { api->CreateUser(done); })));
    EXPECT_NE(api->CurrentUser()->id, linked);
    EXPECT_EQ(Call([&](auto done) { api->AttachIdentity("google", secret, done); }).error, "IdentityInUse");
    ASSERT_TRUE(api->ApplyTokens(Call([&](auto done) { api->LoginWithProvider("google", secret, done); })));
    EXPECT_EQ(api->CurrentUser()->id, linked);
    // A status of 0 means that no HTTP answer came: a transfer goes to the service's own addresses
    // only.
    EXPECT_EQ(Call([&](auto done) { api->Transfer("GET", "http://example.com/x", "", done); }).status, 0);
}

// A link in the stream's place, which could lead anywhere, is never added to where it points: it is moved aside once,
// with one warning, and the events that follow go to a new file, with no error.
TEST_F(OnlineTest, TheAnalyticsStreamIsNeverWrittenThroughALink) {
    const std::filesystem::path stream = Analytics::EventsFile();
    // The stream holds one JSON object on each line, and every event ends its line.
    Analytics::LogEvent("first", {{"at", "1"}});
    EXPECT_EQ(Base::Files::Read(stream), R"({"event":"first","parameters":{"at":"1"}})"
                                         "\n");

    const Testing::TemporaryFolder elsewhere;
    Base::Files::WriteAtomically(elsewhere / "theirs", "theirs\n");
    // The place has to be free first, because create_symlink fails where something exists.
    Base::Files::Delete(stream);
    std::filesystem::create_symlink(elsewhere / "theirs", stream);
    const size_t warnings = Testing::Logged(Base::Log::Level::Warning).size();
    // Two events, because the first one finds the link and the second must find an ordinary file.
    // A second warning would show that the link had not been dealt with.
    Analytics::LogEvent("second", {});
    Analytics::LogEvent("third", {});
    EXPECT_EQ(Base::Files::Read(elsewhere / "theirs"), "theirs\n");
    // The link itself was renamed and still points to the same file, whose content is unchanged.
    EXPECT_EQ(std::filesystem::read_symlink(stream.string() + ".damaged-1"), elsewhere / "theirs");
    EXPECT_FALSE(std::filesystem::is_symlink(stream));
    // The event that came upon the link is not lost: it opens the new file. "first" is missing
    // only because the test deleted the old stream.
    EXPECT_EQ(Base::Files::Read(stream), R"({"event":"second","parameters":{}})"
                                         "\n"
                                         R"({"event":"third","parameters":{}})"
                                         "\n");
    const std::vector<std::string> said = Testing::Logged(Base::Log::Level::Warning);
    ASSERT_EQ(said.size(), warnings + 1);
    EXPECT_THAT(said.back(), HasSubstr("is a link"));
}

TEST_F(OnlineTest, RemoteValuesArriveAndStayForTheNextRun) {
    // Before anything is fetched, the defaults answer, so a caller need not wait for the service.
    EXPECT_FALSE(RemoteConfig::GetBool("enable_piggy_bank"));
    EXPECT_EQ(RemoteConfig::GetLong("seconds_between_interstitials"), 300);
    std::optional<std::string> status;
    AppPlatform::CheckAndFixDependencies([&](const std::string& given) { status = given; });
    Await([&] { return status.has_value(); });
    EXPECT_EQ(status, "Available");
    std::optional<bool> fetched;
    AppPlatform::FetchAndActivate([&](bool given) { fetched = given; });
    Await([&] { return fetched.has_value(); });
    EXPECT_TRUE(fetched.value_or(false));
    EXPECT_TRUE(RemoteConfig::GetBool("enable_piggy_bank"));
    EXPECT_THAT(RemoteConfig::GetString("mails_data"), HasSubstr("\"mails\""));

    Restart();
    // Nothing has been fetched in this run and the default is false, so "true" can only come from
    // what the last run stored.
    EXPECT_TRUE(RemoteConfig::GetBool("enable_piggy_bank"));
    EXPECT_EQ(RemoteConfig::GetLong("seconds_between_interstitials"), 300);
}

TEST_F(OnlineTest, DocumentsBelongToTheSignedInUser) {
    using namespace AppPlatform;
    const auto first = SignIn([](auto done) { SignInAnonymously(done); });
    ASSERT_TRUE(first);
    const std::string path = "users/" + first->id + "/saves/App Data";
    std::optional<Reply> written;
    SetDocument(path, R"({"a": 1})", [&](const Reply& reply) { written = reply; });
    Await([&] { return written.has_value(); });
    EXPECT_TRUE(written->Ok()) << written->error;

    // Keeps copies of the reply and the document, which are looked at after the callback has
    // returned. If nothing came, `value()` throws and ends the test.
    const auto read = [&](const std::string& at) {
        std::optional<std::pair<Reply, std::optional<Document>>> result;
        GetDocument(
            at, [&](const Reply& reply, const std::optional<Document>& document) { result.emplace(reply, document); });
        Await([&] { return result.has_value(); });
        return result.value();
    };
    // Compared as parsed JSON, since the stored text may differ from the written one in its
    // spacing.
    EXPECT_EQ(nlohmann::json::parse(read(path).second.value().fields), nlohmann::json({{"a", 1}}));
    // The path begins with the user's own folder but climbs out of it by "..". It is refused for
    // its form, before the question of whose it is.
    EXPECT_EQ(read("users/" + first->id + "/../x/y").first.error, "BadPath");

    // Each anonymous sign-in makes another user, who may not read what the first one wrote.
    ASSERT_TRUE(SignIn([](auto done) { SignInAnonymously(done); }));
    EXPECT_EQ(read(path).first.error, "NotYours");
    SignOut();
    EXPECT_EQ(read(path).first.error, "NoUser");
}

TEST_F(OnlineTest, AnEmailAccountIsMadeOnceAndOpenedByItsPassword) {
    using namespace AppPlatform;
    std::string error;
    const auto made = SignIn([](auto done) { CreateUserWithEmailAndPassword("a@example.com", "secret1", done); });
    ASSERT_TRUE(made);
    // The password is the right one, yet creating the account again does not turn into signing in
    // to it.
    EXPECT_FALSE(SignIn([](auto done) { CreateUserWithEmailAndPassword("a@example.com", "secret1", done); }, &error));
    EXPECT_EQ(error, "EmailAlreadyInUse");
    EXPECT_EQ(CurrentUser()->id, made->id) << "A failed sign-in keeps the user.";
    EXPECT_FALSE(SignIn([](auto done) { SignInWithEmailAndPassword("a@example.com", "wrong!", done); }, &error));
    EXPECT_EQ(error, "WrongPassword");
    EXPECT_EQ(SignIn([](auto done) { SignInWithEmailAndPassword("a@example.com", "secret1", done); })->id, made->id);
}

TEST_F(OnlineTest, TheLocalIdentityStaysWithTheInstallation) {
    // Signs in with the provider and returns the token, which serves as the identity's secret.
    // Called again after a restart, it shows whether the identity has lasted.
    const auto secret = [&] {
        std::optional<ProviderSignIn::Outcome> outcome;
        ProviderSignIn::SignIn([&](const ProviderSignIn::Outcome& given) { outcome = given; });
        EXPECT_FALSE(outcome) << "It is for a later frame to deliver.";
        Await([&] { return outcome.has_value(); });
        EXPECT_TRUE(outcome->succeeded);
        return outcome->token;
    };
    const std::string first = secret();
    EXPECT_GE(first.size(), 32u);
    Restart();
    EXPECT_EQ(secret(), first);

    // A new installation is a new player.
    runtime.reset();
    // The copies have to go as well, or the old secret would be brought back from them.
    Base::Files::DeleteWithGeneration(dataFolder / "credentials.dat");
    Base::Files::DeleteWithGeneration(dataFolder / "credentials.key");
    Restart();
    EXPECT_NE(secret(), first);

    // The provider can refuse, and the player can turn the sign-in down.
    for (const auto kind : {Faults::Kind::Fail, Faults::Kind::Cancel}) {
        // This fault is set under a name of its own and not under the path of a request.
        Faults::Set("signin/provider", {.kind = kind});
        std::optional<ProviderSignIn::Outcome> refused;
        ProviderSignIn::SignIn([&](const ProviderSignIn::Outcome& given) { refused = given; });
        Await([&] { return refused.has_value(); });
        EXPECT_FALSE(refused->succeeded);
        // Only the player's own refusal counts as cancelled, so that a caller can tell it from a
        // failure. Neither of them gives a token.
        EXPECT_EQ(refused->cancelled, kind == Faults::Kind::Cancel);
        EXPECT_EQ(refused->token, "");
    }
}

}  // namespace
}  // namespace Services
