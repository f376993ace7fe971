/*
 * Drives a running service over HTTP, and at times through its own object, to check how it starts,
 * refuses bad input, delivers messages and publishes content by date. Most checks compare an
 * outcome, the status with the error's code. Both suite names are aliases of one fixture, so each
 * test has its own service, state folder and clock. A test changes what the service sees by moving
 * that clock, editing the database or starting it again on a content folder it wrote. Steps within
 * a test build on each other, so their order matters.
 */
#include "Base/Files.h"
#include "Base/Text.h"
#include "Server/Database.h"
#include "Server/Message.h"
#include "Server/ServerTest.h"
#include "Support/Base/ExpectedLog.h"

#include <unistd.h>

#include <algorithm>
#include <future>

namespace Testing {
namespace {

using Base::DateTime;
using Service = ServerTest;
using Published = ServerTest;

TEST_F(Service, TheProbeTellsTheTimeOfItsClock) {
    const Answer answer = Send("GET", "/probe");
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.date, "Mon, 04 Jan 2027 09:00:00 GMT");
    // The clock stands still unless a test moves it, so two requests can be compared to the
    // second.
    EXPECT_EQ(Send("HEAD", "/probe").date, answer.date);
}

TEST_F(Service, StopsAtOnceAfterStarting) {
    // No request comes between the restarts, so a stop may arrive while the service is still
    // coming up. A hang or an exception is the failure here.
    for (int run = 0; run < 20; ++run)
        Restart();
}

// Each reason that a port cannot be taken is named, after the port and the host.
TEST_F(Service, SaysWhyItCannotListen) {
    struct Case {
        std::string host;
        int port;
        const char* reason;
    };
    // The first port is held by the fixture's own service. The second host is from a block
    // reserved for documentation and the third ends in a domain reserved never to resolve, so
    // neither depends on the network of the machine.
    const std::vector<Case> kCases = {
        {"127.0.0.1", service->Port(), "it is already in use"},
        {"192.0.2.1", 8470, "no such address is on this machine"},
        {"nowhere.invalid", 8470, "no such address, as the name does not resolve"},
        // Anyone may take any port as root.
        {"127.0.0.1", geteuid() == 0 ? -1 : 80, "it is not allowed to this user"},
    };
    for (const auto& [host, port, reason] : kCases) {
        if (port < 0)
            continue;
        SCOPED_TRACE(reason);
        Server::Options options = Options();
        // The fixture's service holds the folder that Options() names, and sharing it is an error
        // of its own, so each case gets another.
        options.stateFolder = folder / host;
        options.host = host;
        options.port = port;
        EXPECT_THAT([&] { Server::Service{options}; },
                    testing::ThrowsMessage<Base::Error>(
                        testing::StartsWith(fmt::format("Cannot listen on port {} of {}: {}", port, host, reason))));
    }
}

// Two services on one database would each take the other's log for a crash's, and back up what the other half wrote.
TEST_F(Service, NeverSharesItsStateFolder) {
    const Session player = NewPlayer();
    EXPECT_THAT([&] { Server::Service{Options()}; },
                testing::ThrowsMessage<Base::FileError>(testing::HasSubstr(fmt::format(
                    "Another server is already running on the state folder {}.", (folder / "state").string()))));
    EXPECT_EQ(Send("GET", "/basic/accounts/me", player.token).Outcome(), "200");
    // This works if the first service gives the folder up as it stops and the refused one kept no
    // hold on it. The token must then be known from what was stored.
    Restart();
    EXPECT_EQ(Send("GET", "/basic/accounts/me", player.token).Outcome(), "200");
}

TEST_F(Service, KeepsPlayersApartWhoCallAtOnce) {
    std::vector<std::future<void>> players;
    for (int index = 0; index < 8; ++index) {
        // The players use the same file name with different contents, so a mix-up between them
        // shows as another player's index.
        players.push_back(std::async(std::launch::async, [this, index] {
            const Session player = NewPlayer();
            const Files files{{"appData.dat", std::to_string(index)}};
            Save(player, files);
            EXPECT_EQ(Load(player), files);
        }));
    }
    // Waits for the thread and throws again here what was thrown there, so that such a failure is
    // not lost.
    for (auto& player : players)
        player.get();
}

TEST_F(Service, RefusesBadAndOversizedBodies) {
    const std::string token = NewUser().token;
    const auto put = [&](const std::string& body) {
        return SendBytes("PUT", "/platform/documents/cloudSaves/a", token, body).Outcome();
    };
    // The object and `arrays` arrays inside it.
    const auto nested = [](size_t arrays) {
        // One array gives {"a":[]}, two levels with the object. So nested(31) is 32 levels deep
        // and still stored, and nested(32) is one level too many.
        return R"({"a":)" + std::string(arrays, '[') + std::string(arrays, ']') + "}";
    };
    // In turn: nothing, an object cut off, an array in place of the fields, a byte that is not
    // UTF-8, a number beyond the range of a double, and two nestings that are too deep.
    for (const std::string& body :
         std::vector<std::string>{"", "{", "[]", "{\"a\":\"\xFF\"}", R"({"a":1e999})", nested(32), nested(100'000)})
        EXPECT_EQ(put(body), "400 BadBody") << body.substr(0, 20);
    // Half as deep as what the game reads, as its answers wrap what it stores.
    EXPECT_EQ(put(nested(31)), "200");
    // What the service stored, edited in its database to nest deeper: a failed request, as a damaged row is.
    Server::Database(folder / "state/server.db").Run("UPDATE documents SET fields = ?", {nested(100'000)});
    ExpectError("A request failed: The JSON is nested too deeply");
    // The same text as a request body is the caller's fault and a 400; read back from the database
    // it is the service's, so a 500.
    EXPECT_EQ(Send("GET", "/platform/documents/cloudSaves/a", token).Outcome(), "500 InternalError");
    EXPECT_EQ(put(nested(31)), "200");

    // One byte over the limit. Spaces shrink to very little when compressed, so the compressed
    // request below is small and has to be judged by its unpacked size.
    const std::string oversized(Server::kMaxBodyBytes + 1, ' ');
    EXPECT_EQ(put(oversized), "413 TooLarge");
    EXPECT_EQ(PostCompressed("/basic/auth/guest", oversized).Outcome(), "413 TooLarge");
    // The path exists for GET and HEAD; a method it does not serve is answered like an unknown
    // path, with 404 and not 405.
    EXPECT_EQ(Send("DELETE", "/probe").Outcome(), "404 NoSuchRoute");
    EXPECT_EQ(Send("GET", "/" + std::string(8000, 'a')).Outcome(), "404 NoSuchRoute");
}

TEST_F(Service, APushMessageReachesOnceEachInstallationThatFollowsItsTopic) {
    const std::string installation = NewInstallation();
    // The installation's token goes in the header and opens the route. The token in a body comes
    // from a registration and names one inbox; an installation may hold several.
    const auto post = [&](const std::string& route, const json& body) {
        return Send("POST", "/platform/messaging/" + route, installation, body);
    };
    const auto inbox = [&](const std::string& token) {
        return post("inbox", {{"token", token}}).Json().at("messages");
    };
    const std::string follower = post("register", json::object()).Json().at("token");
    const std::string other = post("register", json::object()).Json().at("token");
    EXPECT_NE(follower, other);

    service->Publish("news", R"({"data": {"early": "1"}})");
    EXPECT_EQ(post("subscribe", {{"token", follower}, {"topic", "news"}}).Outcome(), "200");
    // The restart lies between the subscription and the message, so the subscription has to
    // survive in the stored state.
    Restart();
    service->Publish("news", R"({"notification": {"title": "Hi", "body": "New pets"}, "data": {"k": "v"}})");
    service->Publish("sales", R"({"data": {"x": "y"}})");
    // Of the three messages published, one came before the subscription and one went to another
    // topic, which leaves one.
    const json messages = inbox(follower);
    ASSERT_EQ(messages.size(), 1u) << "only what came to its topic after it followed it";
    EXPECT_EQ(messages[0].at("from"), "/topics/news");
    EXPECT_EQ(messages[0].at("notification").at("body"), "New pets");
    EXPECT_EQ(messages[0].at("data"), json({{"k", "v"}}));
    EXPECT_TRUE(inbox(follower).empty()) << "collected once";
    EXPECT_TRUE(inbox(other).empty());

    EXPECT_EQ(post("unsubscribe", {{"token", follower}, {"topic", "news"}}).Outcome(), "200");
    service->Publish("news", R"({"data": {"late": "1"}})");
    EXPECT_TRUE(inbox(follower).empty());

    // The header's token is good here and the one in the body is unknown, hence another code than
    // for a wrong header token below.
    EXPECT_EQ(post("inbox", {{"token", "forged"}}).Outcome(), "401 UnknownIdentity");
    EXPECT_EQ(post("subscribe", {{"token", follower}, {"topic", ".."}}).Outcome(), "400 BadName");
    EXPECT_EQ(Send("POST", "/platform/messaging/register", NewUser().token, json::object()).Outcome(),
              "401 InvalidToken");
    // A data value that is no text, a notification that is no object, a message that is no object,
    // and broken JSON. Publish has no answer to put an error in, so it throws to its caller.
    for (const char* wrong : {R"({"data": {"k": 1}})", R"({"notification": "Hi"})", "[]", "{"})
        EXPECT_THROW(service->Publish("news", wrong), std::exception) << wrong;
    EXPECT_THROW(service->Publish("../news", "{}"), std::exception);

    // A message edited in the database to nest deeper than any answer may: a failed request, as a damaged row is.
    EXPECT_EQ(post("subscribe", {{"token", follower}, {"topic", "news"}}).Outcome(), "200");
    // The follower left the topic above and had to follow it again for this message to reach its
    // inbox.
    service->Publish("news", R"({"data": {"k": "v"}})");
    Server::Database(folder / "state/server.db")
        .Run("UPDATE messages SET body = ?", {std::string(100'000, '[') + std::string(100'000, ']')});
    ExpectError("A request failed: The JSON is nested too deeply");
    EXPECT_EQ(post("inbox", {{"token", follower}}).Outcome(), "500 InternalError");
}

// On Sunday at 23:59:59 the week of the 4th and the weekend of the 8th still stand; one second
// later both have moved on by seven days. The midweek sale of the 6th is no longer served by that
// Sunday, and the next one, of the 13th, is shown ahead of its start. The last event starts 952
// periods of 28 days after the first, so leap days cause no drift.
TEST_F(Published, OffersFollowTheCalendar) {
    // The time asked, and the starts of the VIP week, the egg weekend, the midweek sale and the four-weekly event that
    // are served then.
    const std::tuple<DateTime, std::string, std::string, std::string, std::string> cases[] = {
        {DateTime(2027, 1, 4), "2027-01-04", "2027-01-08", "2027-01-06", "2027-01-18"},
        {DateTime(2027, 1, 10, 23, 59, 59), "2027-01-04", "2027-01-08", "2027-01-13", "2027-01-18"},
        {DateTime(2027, 1, 11), "2027-01-11", "2027-01-15", "2027-01-13", "2027-01-18"},
        {DateTime(2100, 1, 2), "2099-12-28", "2100-01-01", "2100-01-06", "2100-01-11"},
    };
    std::set<json> promotionIds;
    for (const auto& [time, vipStart, eggsStart, midweekStart, eventStart] : cases) {
        now = time.ToUnixSeconds();
        // An access token lasts an hour and the clock jumps by days, so each case signs in anew.
        const std::string token = NewPlayer().token;
        const json entries = Send("GET", "/basic/content/manifest", token).Json().at("entries");
        // The three offers above, the two pet families', the event and the currency.
        ASSERT_EQ(entries.size(), 7u);
        const auto resolve = [&](const json& entry) -> json {
            const std::string id = entry.at("contentId");
            return Send("GET", "/basic/content/objects/" + id, token).Json().at("properties");
        };
        // The first three entries are read by position, so the order of the shipped content
        // counts; the event is found by the prefix of its id.
        const json vip = resolve(entries[0]);
        const json eggs = resolve(entries[1]);
        EXPECT_EQ(vip.at("m_TLOName"), "VIPPack");
        EXPECT_EQ(vip.at("m_StartTime"), vipStart + "T00:00:00Z");
        EXPECT_EQ(eggs.at("m_StartTime"), eggsStart + "T00:00:00Z");
        // Three days from the start of Friday end as Monday begins, together with the VIP week.
        EXPECT_EQ(eggs.at("m_DurationInSeconds"), 3 * 86'400);
        promotionIds.insert(eggs.at("m_TLEId"));
        const json midweek = resolve(entries[2]);
        EXPECT_EQ(midweek.at("m_StartTime"), midweekStart + "T00:00:00Z");
        promotionIds.insert(midweek.at("m_TLEId"));
        // An event lasts as long as its phases.
        const auto eventEntry = std::find_if(entries.begin(), entries.end(), [](const json& entry) {
            return entry.at("contentId").get<std::string>().starts_with("CustomTLEContent.");
        });
        // Stops the test before the end iterator would be dereferenced below.
        ASSERT_NE(eventEntry, entries.end());
        const json event = resolve(*eventEntry);
        EXPECT_EQ(event.at("m_StartTime"), eventStart + "T00:00:00Z");
        EXPECT_FALSE(event.contains("m_DurationInSeconds"));
        // The id carries the start, 2027-01-18 giving tides_20270118, so each round of the event
        // has its own.
        EXPECT_EQ(event.at("m_TLEId"), "tides_" + Base::Replace(eventStart, "-", ""));
    }
    // Four cases give eight ids, of which two repeat: the first two cases share the egg weekend of
    // the 8th, the second and third the sale of the 13th. A round keeps its id, and a new round
    // gets a new one.
    EXPECT_EQ(promotionIds.size(), 6u);
}

TEST_F(Published, RemoteValuesAreTextsAndTheWelcomeMailNeverRunsOut) {
    now = DateTime(2090, 12, 15).ToUnixSeconds();
    const json values = Send("GET", "/platform/remote-values", NewInstallation()).Json().at("values");
    EXPECT_EQ(values.at("enable_piggy_bank"), "true");
    EXPECT_EQ(values.at("can_display_interstitial"), "false");
    // As each value is a text, the mails are JSON inside a JSON string and need a second parse.
    const json mail = json::parse(values.at("mails_data").get<std::string>()).at("mails").at(0);
    // The mail's dates follow the clock: here from two days before it to 30 days after, across the
    // end of the year.
    EXPECT_EQ(mail.at("fromDate"), json({{"date", {2090, 12, 13}}}));
    EXPECT_EQ(mail.at("expirationDate"), json({{"date", {2091, 1, 14}}}));
}

TEST_F(Published, APromoCodeIsFoundInAnyCaseWithinItsDaysOnly) {
    const std::string token = NewPlayer().token;
    const auto fetch = [&](const std::string& code) {
        return Send("POST", "/basic/promocodes/fetch", token, {{"code", code}}).Json().at("content");
    };
    const json stardust = fetch("stardust");
    EXPECT_EQ(stardust.at("m_PromoCodeId"), "STARDUST");
    EXPECT_EQ(stardust.at("m_MailExpirationDelay"), 604'800);
    // The request names no version, so the code is handed out with the version it needs, for the
    // game to compare.
    EXPECT_EQ(fetch("NextGalaxy").at("m_MinRequiredVersion"), "99.0.0");
    // A code outside its days, an unknown one and an empty one are answered alike, with a null
    // content and no error. A request without any code is malformed, as the last check shows.
    for (const char* none : {"LAUNCHWEEK", "NOSUCHCODE", ""})
        EXPECT_TRUE(fetch(none).is_null()) << none;
    // The last second of a day still belongs to it. The token from 2027 keeps working, as its end
    // lies ahead of the earlier clock.
    now = DateTime(2024, 1, 7, 23, 59, 59).ToUnixSeconds();
    EXPECT_EQ(fetch("launchweek").at("m_PromoCodeId"), "LAUNCHWEEK");
    EXPECT_EQ(Send("POST", "/basic/promocodes/fetch", token, json::object()).Outcome(), "400 BadBody");
}

// A code goes to as many players as its limit allows, counted once each, whoever asks at the same time; those who have
// it keep it, also after a restart. A limit of 0 gives it to nobody, and one that is no whole number stops the start.
TEST_F(Published, APromoCodeGoesToAsManyPlayersAsItsLimitAllowsAndStaysWithThem) {
    Server::Options options = Options();
    // Without options, copy creates the folder and takes the files directly in it, but no
    // subfolders. The test edits this copy and leaves the shipped content alone.
    std::filesystem::copy(options.contentFolder, folder / "content");
    options.contentFolder = folder / "content";
    const auto code = [](const std::string& id, const json& limit) {
        json entry = {
            {"m_PromoCodeId", id}, {"m_AvailabilityStartDate", "2024-01-01"}, {"m_AvailabilityEndDate", "2099-12-31"}};
        // A null limit leaves the field out altogether, which has to mean the same as -1: no
        // limit.
        if (!limit.is_null())
            entry["m_MaxNbClaims"] = limit;
        return entry;
    };
    Base::Files::WriteAtomically(
        folder / "content/promo-codes.json",
        json::array({code("PAIR", 2), code("NOBODY", 0), code("OPEN", -1), code("PLAIN", nullptr)}).dump());
    // emplace destroys the running service before it builds the next, so the state folder is free
    // again by then.
    service.emplace(options);
    const auto fetch = [&](const Session& player, const std::string& id) {
        return !Send("POST", "/basic/promocodes/fetch", player.token, {{"code", id}}).Json().at("content").is_null();
    };

    std::vector<Session> players;
    for (int index = 0; index < 8; ++index)
        players.push_back(NewPlayer());
    // Eight players ask at once for a code with two claims. If checking the limit and counting the
    // claim could interleave, a third would get it.
    std::vector<std::future<bool>> asked;
    for (const Session& player : players)
        asked.push_back(std::async(std::launch::async, [&, player] { return fetch(player, "pair"); }));
    std::vector<Session> holders;
    for (size_t index = 0; index < players.size(); ++index) {
        if (asked[index].get())
            holders.push_back(players[index]);
    }
    ASSERT_EQ(holders.size(), 2u);

    service.emplace(options);
    // Both claims are used up, so a holder who asks again must be known as one and not counted
    // anew, while the other six stay refused.
    for (const Session& player : players) {
        const bool holds = std::ranges::any_of(holders, [&](const Session& holder) { return holder.id == player.id; });
        EXPECT_EQ(fetch(player, "PAIR"), holds) << player.id;
        EXPECT_FALSE(fetch(player, "NOBODY"));
        EXPECT_TRUE(fetch(player, "OPEN"));
        EXPECT_TRUE(fetch(player, "PLAIN"));
    }

    Base::Files::WriteAtomically(folder / "content/promo-codes.json", json::array({code("MANY", "many")}).dump());
    // When the start throws, `service` is left empty, so no request may follow until another
    // emplace succeeds.
    EXPECT_THAT([&] { service.emplace(options); }, testing::ThrowsMessage<Base::FormatError>(
                                                       testing::HasSubstr("claim limit of the promo code \"MANY\"")));
}

TEST_F(Published, AnOperatorsFolderIsServedAndAFaultInItStopsTheStart) {
    Server::Options options = Options();
    std::filesystem::copy(options.contentFolder, folder / "content");
    options.contentFolder = folder / "content";
    Base::Files::WriteAtomically(folder / "content/documents.json", R"({"gamedata/a": {"n": 1}, "gamedata/b": {}})");
    service.emplace(options);
    EXPECT_EQ(Send("GET", "/platform/documents/gamedata/a", NewUser().token).Json().at("fields"), json({{"n", 1}}));
    EXPECT_EQ(Send("GET", "/platform/documents/gamedata/c", NewUser().token).Outcome(), "404 NoSuchDocument");

    // This offer would last a day and return after none. The message has to name the file and the
    // field for the operator.
    Base::Files::WriteAtomically(folder / "content/content.json", R"([{"contentId": "a.b", "properties": {},
        "schedule": {"from": "2024-01-01", "everyDays": 0, "lastsDays": 1}}])");
    EXPECT_THAT([&] { service.emplace(options); },
                testing::ThrowsMessage<Base::FormatError>(testing::HasSubstr("content.json: lastsDays")));

    // Each fault is mended before the next is planted, or the start could stop at the earlier one.
    // Options() still names the shipped folder; only the local copy was changed.
    std::filesystem::copy_file(Options().contentFolder / "content.json", folder / "content/content.json",
                               std::filesystem::copy_options::overwrite_existing);
    // Resolved and served, a value nested this deep ran the service out of stack as it started.
    Base::Files::WriteAtomically(folder / "content/remote-values.json",
                                 R"({"deep": )" + std::string(100'000, '[') + std::string(100'000, ']') + "}");
    EXPECT_THAT([&] { service.emplace(options); }, testing::ThrowsMessage<Base::FormatError>(
                                                       testing::HasSubstr("remote-values.json: The JSON is nested")));
    std::filesystem::copy_file(Options().contentFolder / "remote-values.json", folder / "content/remote-values.json",
                               std::filesystem::copy_options::overwrite_existing);
    // Unlike the codes that started well in the test above, this one has its id in lower case.
    Base::Files::WriteAtomically(folder / "content/promo-codes.json", R"([{"m_PromoCodeId": "lower",
        "m_AvailabilityStartDate": "2024-01-01", "m_AvailabilityEndDate": "2024-01-02"}])");
    EXPECT_THAT([&] { service.emplace(options); },
                testing::ThrowsMessage<Base::FormatError>(testing::HasSubstr("promo-codes.json")));
}

}  // namespace
}  // namespace Testing
