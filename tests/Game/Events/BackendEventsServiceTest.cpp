/*
 * Most of these tests boot the game, hand its events service some content and check the records
 * that come out. One test fetches from a loopback server over HTTP, while the others publish by
 * hand through HandFedContent or start from the copy of the event kept in the preferences. An
 * entry is delivered, resolved and turned into a record. After that the kept copy may be rewritten
 * and onEventsUpdated raised in a later frame, so tests run frames before they read the `updates`
 * count. The last tests call the start-time parser and TLEData directly, without the service.
 */
#include "Game/Events/Backend/BackendEventsService.h"

#include "Engine/Background.h"
#include "Engine/Clock.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Time.h"
#include "Game/Events/Backend/DirtyTLEOfflineDataFix.h"
#include "Game/Events/Backend/EventsData.h"
#include "Game/Events/HandFedContent.h"
#include "Server/Service.h"
#include "Services/Http/Exchange.h"
#include "Services/Http/Http.h"
#include "Services/Http/Reply.h"

#include <nlohmann/json.hpp>

namespace Game {
namespace {

using Backend::BackendEventsService;
using Backend::DirtyTLEOfflineDataFix;
using Base::DateTime;
using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace Http = Services::Http;

struct BackendEventsServiceTest : EventsTest {
    BackendEventsServiceTest() {
        // Added before the test body boots the game, so an announcement made during the boot is
        // counted as well.
        BackendEventsService::onEventsUpdated.Add(&listener, [this] { ++updates; });
    }

    // Asks for the instance on each call, so that no reference is held across a Quit() and the
    // boot that follows.
    static BackendEventsService& Events() { return *BackendEventsService::Instance(); }
    static std::string OfflineCopy() { return Engine::Preferences::GetString(DirtyTLEOfflineDataFix::kPreferenceKey); }

    // A server on loopback with the test's content, which alone the network reaches, and a guest of it to sign the
    // requests with.
    std::shared_ptr<Backend::BackendContentService> ServerContent() {
        // Kept in the fixture because the server must outlive this function: the transport and the
        // returned service hold only copies of its URL.
        server.emplace(
            Server::Options{.stateFolder = serverState.Path(), .contentFolder = ORBIX_TESTS_DIR "/data/server-events"});
        Http::SetTransport([url = server->Url()](Http::Request request, Http::Completion done) {
            // Any other address is answered within the same call, so such a request fails at once
            // instead of waiting for a reply.
            if (!request.url.starts_with(url)) {
                done({.error = "No network"});
                return;
            }
            // The exchange fills this object in the background and the completion reads it
            // afterwards. Both lambdas share ownership, since this scope may be gone by then.
            const auto response = std::make_shared<Http::Response>();
            Engine::Background::Run([response, request] { *response = Http::Exchange(request); },
                                    [response, done] { done(*response); });
        });
        // The callback writes to this local by reference, which relies on RunUntil staying in this
        // scope until the reply has come.
        std::optional<Http::Response> guest;
        Http::Send({.url = server->Url() + "/basic/auth/guest", .method = "POST", .body = "{}"},
                   [&](const Http::Response& response) { guest = response; });
        RunUntil([&] { return guest.has_value(); });
        // at() throws when the reply holds no token, so a failed sign-in ends the test here and
        // not later with unsigned requests.
        const std::string token = json::parse(guest->body).at("access_token");
        return std::make_shared<Backend::BackendContentService>(
            [url = server->Url(), token](std::string method, std::string path, std::string body,
                                         std::function<void(const Services::Reply&)> done) {
                Http::Send({.url = url + path,
                            .method = std::move(method),
                            .headers = {{"Authorization", "Bearer " + token}},
                            .body = std::move(body)},
                           [done = std::move(done), path](const Http::Response& response) {
                               done(Services::Reply::From(response, path));
                           });
            });
    }

    // Declared before `server`, so it is destroyed after it: the folder stays in place until the
    // server that uses it is gone.
    Testing::TemporaryFolder serverState;
    std::optional<Server::Service> server;
    int updates = 0;
};

TEST_F(BackendEventsServiceTest, TheServersEventsBecomeRecordsAnnouncedOnceInALaterFrame) {
    Testing::ExpectError("ERROR while resolving CustomTLEContent CustomTLEContent.smudged.");
    Testing::ExpectError("ERROR while resolving CustomTLEContent CustomTLEContent.hollow.");
    // Not a new player's first run, whose boot wipes the preferences.
    Boot();
    Quit();
    // ServerContent() is evaluated as an argument, so the guest's sign-in is finished before
    // BootWith launches the game.
    BootWith(ServerContent());
    EXPECT_TRUE(Events().IsInitialized());
    RunUntil([&] { return updates > 0; });
    // Three more frames give a second announcement time to show. Counting right after the wait
    // would miss a repeat.
    RunFrames(3);
    EXPECT_EQ(updates, 1);

    // The B side's event is held back, the unreadable ones are skipped, and so is whatever is not scheduled.
    EXPECT_THAT(Events().GetAllEventsIds(), ElementsAre("tides", "vip_pack"));
    EXPECT_THAT(Events().GetRunningEventsIds(), ElementsAre("tides", "vip_pack"));
    EXPECT_TRUE(Events().IsEventRunning("tides"));
    EXPECT_FALSE(Events().IsEventRunning("frost"));
    EXPECT_EQ(Events().GetFirstEventIdWithTLEName("Tides"), "tides");
    EXPECT_EQ(Events().GetEventCategory("tides"), TLECategory::TLE);
    EXPECT_EQ(Events().GetEventStartTime("tides"), DateTime(2027, 1, 3, 9));
    // Phases are laid end to end from the start. Announcement lasts 43200 s (12 hours), from 09:00
    // to 21:00 on the 3rd; Loot adds 172800 s (48 hours) and ends at 21:00 on the 5th; Shop adds
    // 86400 s (24 hours), so the event ends at 21:00 on the 6th.
    EXPECT_EQ(Events().GetEventPhaseEndTime("tides", "Announcement"), DateTime(2027, 1, 3, 21));
    EXPECT_EQ(Events().GetEventPhaseEndTime("tides", "Loot"), DateTime(2027, 1, 5, 21));
    EXPECT_EQ(Events().GetEventEndTime("tides"), DateTime(2027, 1, 6, 21));
    EXPECT_FALSE(Events().GetEventDataObject("tides").has_value());
    // EXPECT_THROW looks only at the type, so the inner catch compares the message and rethrows
    // for the outer check.
    EXPECT_THROW(
        {
            try {
                Events().GetEventPhaseEndTime("tides", "Boss");
            } catch (const Base::Error& error) {
                EXPECT_STREQ(error.what(), "Phase 'Boss' not found in TLEData tides");
                throw;
            }
        },
        Base::InvalidOperationError);
    // The server does have frost, but while it is held back a lookup treats it like an unknown id.
    EXPECT_THROW(
        {
            try {
                Events().GetTLENameFromId("frost");
            } catch (const Base::Error& error) {
                EXPECT_STREQ(error.what(), "Event frost not found.");
                throw;
            }
        },
        Base::InvalidOperationError);
    // Offers and events share the same lookups, and the category is what tells them apart.
    EXPECT_EQ(Events().GetEventCategory("vip_pack"), TLECategory::TLO);
    EXPECT_EQ(Events().GetEventEndTime("vip_pack"), DateTime(2027, 1, 11));

    // The event is kept for an offline start, exactly as it came.
    EXPECT_EQ(json::parse(OfflineCopy()),
              json::parse(R"({"m_TLEId": "tides", "m_TLEName": "Tides", "m_TLECategory": 0, "m_RequiredMinVersion": "",
                              "m_StartTime": "2027-01-03T09:00:00Z", "m_EventPhases": [
                              {"m_PhaseName": "Announcement", "m_DurationInSeconds": 43200},
                              {"m_PhaseName": "Loot", "m_DurationInSeconds": 172800},
                              {"m_PhaseName": "Shop", "m_DurationInSeconds": 86400}]})"));

    // Only the B side sees its event, and nobody is told: the next reader finds it.
    Events().CheckABVersion(R"([{"has_interstitial":"side_a"}])");
    // Being told side A leaves frost out just as being told nothing did.
    EXPECT_THAT(Events().GetAllEventsIds(), ElementsAre("tides", "vip_pack"));
    Events().CheckABVersion(R"([{"has_interstitial":"side_b"}])");
    EXPECT_THAT(Events().GetAllEventsIds(), ElementsAre("tides", "vip_pack", "frost"));
    // The offline copy is brought up to date together with the records, even though no
    // announcement goes out.
    EXPECT_THAT(OfflineCopy(), HasSubstr("frost"));
    // An announcement comes in a later frame, so its absence can be checked only after running
    // some.
    RunFrames(2);
    EXPECT_EQ(updates, 1);

    // A second set-up changes nothing.
    Events().SetupBackend(std::make_shared<HandFedContent>());
    RunFrames(2);
    EXPECT_THAT(Events().GetAllEventsIds(), ElementsAre("tides", "vip_pack", "frost"));
}

TEST_F(BackendEventsServiceTest, AnOfflineStartRunsTheKeptEvent) {
    Boot();
    EXPECT_TRUE(Events().IsInitialized());
    EXPECT_FALSE(Events().HasAnyEvent());
    const DateTime start(2027, 1, 4, 8);
    // Stored only after a first boot, because a new player's first boot wipes the preferences and
    // would take the copy with it. The next boot is the one that reads it.
    Engine::Preferences::SetString(DirtyTLEOfflineDataFix::kPreferenceKey,
                                   HandFedContent::Event("tides", start, 1, 10, 5).dump());
    Quit();

    Boot();
    ASSERT_TRUE(Events().HasAnyEvent());
    // The phases last 1, 10 and 5 hours, 16 in all, so the event ends at midnight as the 5th
    // begins.
    EXPECT_EQ(Events().GetEventEndTime("tides"), start.AddHours(16));
    // Announced in a frame after the one that read it, which may come after the boot.
    RunFrames(2);
    EXPECT_EQ(updates, 1);
}

TEST_F(BackendEventsServiceTest, AnUnreadableCopyIsLoggedAndPassedOver) {
    Boot();
    // JSON cut off before its first value. The failed parse must cost only the event: the service
    // still has to come up initialized.
    Engine::Preferences::SetString(DirtyTLEOfflineDataFix::kPreferenceKey, "{\"m_TLEId\": ");
    Quit();
    Testing::ExpectError("The offline copy is unreadable");
    Boot();
    EXPECT_TRUE(Events().IsInitialized());
    EXPECT_FALSE(Events().HasAnyEvent());
}

TEST_F(BackendEventsServiceTest, AnEventThatCannotBeReadLeavesTheGoodRecordAndItsCopy) {
    Testing::ExpectError("ERROR while resolving CustomTLEContent CustomTLEContent.tides.");
    const auto backend = std::make_shared<HandFedContent>();
    BootWith(backend);
    const json good = HandFedContent::Event("tides", DateTime(2027, 1, 4, 8), 1, 10, 5);
    // HandFedContent resolves inside Publish, so the record and its copy can be checked without
    // running a frame.
    backend->Publish("CustomTLEContent.tides", good);
    // Taken while the entry is still good. Comparing the whole text later shows any rewriting by
    // the broken entries.
    const std::string kept = OfflineCopy();
    ASSERT_THAT(kept, HasSubstr("tides"));

    json smudged = good;
    // Each broken entry differs from the good one in a single field, here the date and below the
    // phase list, so each refusal has one cause.
    smudged["m_StartTime"] = "soon";
    backend->Publish("CustomTLEContent.tides", smudged);
    json phaseless = good;
    phaseless["m_EventPhases"] = json::array();
    backend->Publish("CustomTLEContent.tides", phaseless);
    EXPECT_EQ(OfflineCopy(), kept);
    EXPECT_EQ(Events().GetEventEndTime("tides"), DateTime(2027, 1, 4, 8).AddHours(16));

    // A later content of the same id takes the record's place, and the order stays that of the first arrivals.
    backend->Publish("CustomTLEContent.reef", HandFedContent::Event("reef", DateTime(2027, 2, 1), 1, 1, 1));
    // Publish moves a republished entry to the end, so this manifest lists reef before tides. The
    // expected order, tides before reef, therefore comes from the service's own records and not
    // from the manifest.
    backend->Publish("CustomTLEContent.tides", HandFedContent::Event("tides", DateTime(2027, 3, 1), 1, 1, 1));
    EXPECT_THAT(Events().GetAllEventsIds(), ElementsAre("tides", "reef"));
    EXPECT_EQ(Events().GetEventStartTime("tides"), DateTime(2027, 3, 1));
}

// A delivery is applied whole: while its later entries are read, frames apart, a reader finds none of the earlier ones
// (a reader between would take the offers so far for the whole schedule).
TEST_F(BackendEventsServiceTest, ADeliveryIsAppliedWholeOnceItsLastEntryIsRead) {
    // Holds back each answer until the test asks for it, which lets the test stop between two
    // entries of one delivery.
    struct LateContent : HandFedContent {
        void Resolve(const Backend::ContentEntry& entry, Resolved done) override {
            // The entry and callback are captured by value because the references may no longer be
            // valid when the closure runs. The qualified call reaches the base version; a plain
            // one would queue itself again.
            pending.push_back([this, entry, done] { HandFedContent::Resolve(entry, done); });
        }
        // Empties the list before running its first closure, so a request made from inside that
        // call lands in the fresh list. Any others that were waiting are dropped. At least one
        // must be pending, since front() needs an element.
        void ResolveNext() { std::exchange(pending, {}).front()(); }
        std::vector<std::function<void()>> pending;
    };
    const auto backend = std::make_shared<LateContent>();
    BootWith(backend);
    // The first delivery, of the offer alone, is never answered; the second lists the offer and then the event.
    backend->Publish("TimeLimitedOffer.vip", {{"m_TLEId", "vip"},
                                              {"m_TLOName", "VIPPack"},
                                              {"m_StartTime", "2027-01-04T08:00:00Z"},
                                              {"m_DurationInSeconds", 7200}});
    backend->pending.clear();
    backend->Publish("CustomTLEContent.tides", HandFedContent::Event("tides", DateTime(2027, 1, 4, 8), 1, 10, 5));
    backend->ResolveNext();
    RunFrames(2);
    // The offer has been answered and the event's request is now waiting, so the service is
    // halfway through the delivery and must show neither.
    ASSERT_EQ(backend->pending.size(), 1u);
    EXPECT_FALSE(Events().HasAnyEvent());
    backend->ResolveNext();
    RunFrames(2);
    EXPECT_THAT(Events().GetAllEventsIds(), ElementsAre("vip", "tides"));
    // One announcement covers the whole delivery, not one for each entry.
    EXPECT_EQ(updates, 1);
}

// A delivery that leaves the service with no event (the event's window has closed, or its entry cannot be read) leaves
// the event's dates to the kept copy of the last one seen.
TEST_F(BackendEventsServiceTest, ADeliveryWithoutTheEventReadsTheKeptCopy) {
    Testing::ExpectError("ERROR while resolving CustomTLEContent CustomTLEContent.tides.");
    const auto backend = std::make_shared<HandFedContent>();
    BootWith(backend);
    const DateTime start(2027, 1, 4, 8);
    json kept = HandFedContent::Event("tides", start, 1, 10, 5);
    // Written before the date is spoiled below, so the preferences hold a readable event while the
    // backend publishes a broken one under the same id.
    Engine::Preferences::SetString(DirtyTLEOfflineDataFix::kPreferenceKey, kept.dump());
    kept["m_StartTime"] = "soon";
    backend->Publish("CustomTLEContent.tides", kept);
    RunFrames(2);
    EXPECT_THAT(Events().GetAllEventsIds(), ElementsAre("tides"));
    EXPECT_EQ(Events().GetEventEndTime("tides"), start.AddHours(16));
    EXPECT_EQ(updates, 1);
}

TEST_F(BackendEventsServiceTest, AListenerThatThrowsIsLoggedAndNotHeardAgain) {
    Testing::ExpectError("A listener of onEventsUpdated failed: sunk");
    int heard = 0;
    BackendEventsService::onEventsUpdated.Add(&listener, [&]() -> void {
        // Counted before the throw, so that the failing call itself shows in the total.
        ++heard;
        throw Base::InvalidOperationError("sunk");
    });
    const auto backend = std::make_shared<HandFedContent>();
    BootWith(backend);
    backend->Publish("CustomTLEContent.tides", HandFedContent::Event("tides", DateTime(2027, 1, 4, 8), 1, 1, 1));
    backend->Publish("CustomTLEContent.reef", HandFedContent::Event("reef", DateTime(2027, 1, 4, 8), 1, 1, 1));
    RunFrames(3);
    EXPECT_EQ(heard, 1);
}

struct ContentStartTime : Testing::EngineTest {};

TEST_F(ContentStartTime, ATextWithoutAZoneIsLocalTime) {
    // Local time is two hours ahead of UTC here. A text without a zone loses those two hours:
    // 10:00 becomes 08:00, and a bare date, read as local midnight, becomes 22:00 on the day
    // before. A text with a zone ignores the local offset: 10:00 at -0130 is 11:30 UTC. The
    // slashed form puts the month first.
    Engine::Time::SetNow(DateTime(2027, 1, 4, 12), Base::TimeSpan(2, 0, 0));
    const struct {
        const char* text;
        DateTime utc;
    } cases[] = {
        {"2027-01-04 10:00:00", DateTime(2027, 1, 4, 8)},
        {"2027-01-04T10:00:00", DateTime(2027, 1, 4, 8)},
        {"01/04/2027 10:00 PM", DateTime(2027, 1, 4, 20)},
        {"2027-01-04", DateTime(2027, 1, 3, 22)},
        {"2027-01-04T10:00:00Z", DateTime(2027, 1, 4, 10)},
        {"2027-01-04 10:00:00 GMT", DateTime(2027, 1, 4, 10)},
        {"2027-01-04T10:00:00+02:00", DateTime(2027, 1, 4, 8)},
        {"2027-01-04T10:00:00-0130", DateTime(2027, 1, 4, 11, 30)},
    };
    for (const auto& [text, utc] : cases)
        EXPECT_EQ(Backend::ParseContentStartTime(text), utc) << text;
    try {
        Backend::ParseContentStartTime("after lunch");
        // Reached only if the parser accepts the text, which would otherwise pass unnoticed.
        ADD_FAILURE();
    } catch (const Base::FormatError& error) {
        EXPECT_STREQ(error.what(), "Unable to parse DateTime 'after lunch'.");
    }
}

// On the machine's own clock a local start is read with the offset of its own date, summer time included.
TEST(ContentStartTimeOnTheMachine, ALocalStartTakesTheOffsetOfItsDate) {
    const char* const formerZone = std::getenv("TZ");
    // Copied at once, because setenv may invalidate the text that getenv pointed to. Afterwards
    // the pointer serves only to tell an unset variable from an empty one.
    const std::string kept = formerZone ? formerZone : "";
    setenv("TZ", "Europe/Berlin", 1);
    // Makes the C library take up the changed TZ; the same is needed after restoring it, for the
    // tests that follow.
    tzset();
    Engine::Clock::Reset();
    // Berlin is one hour ahead of UTC in January and two in July, so 10:00 local is 09:00 and then
    // 08:00 UTC. The text ending in Z stays at 10:00.
    EXPECT_EQ(Backend::ParseContentStartTime("2027-01-04 10:00:00"), DateTime(2027, 1, 4, 9));
    EXPECT_EQ(Backend::ParseContentStartTime("2027-07-05 10:00:00"), DateTime(2027, 7, 5, 8));
    EXPECT_EQ(Backend::ParseContentStartTime("2027-07-05T10:00:00Z"), DateTime(2027, 7, 5, 10));
    if (formerZone)
        setenv("TZ", kept.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

TEST(EventRecord, PhasesFollowEachOtherFromTheStart) {
    using TLEData = Backend::EventsData::TLEData;
    const DateTime start(2027, 1, 4, 9);
    const TLEData record("tides", "Tides", TLECategory::TLE, start, {{"Announcement", 3600}, {"Loot", 7200}}, "", {});
    // Index -1 stands for the point before the first phase, whose end is the start of the event.
    EXPECT_EQ(record.GetPhaseEndTime(-1), start);
    EXPECT_EQ(record.GetPhaseEndTime("Announcement"), start.AddHours(1));
    EXPECT_EQ(record.GetPhaseEndTime("Loot"), start.AddHours(3));
    EXPECT_EQ(record.GetEndTime(), start.AddHours(3));
    // An unknown name also gives -1, the index GetPhaseEndTime takes for the start, so a caller
    // has to check for it before asking for a time.
    EXPECT_EQ(record.GetPhaseIndex("Shop"), -1);
    EXPECT_TRUE(record.IsMinimumVersionValid()) << "no version asked";
    // Two extreme versions, one low and one high, keep the result independent of the game's exact
    // version.
    for (const auto& [version, valid] : {std::pair{"0.0.1", true}, {"999.0", false}}) {
        const TLEData asking("tides", "Tides", TLECategory::TLE, start, {{"Loot", 1}}, version, {});
        EXPECT_EQ(asking.GetMinRequiredVersion(), version);
        EXPECT_EQ(asking.IsMinimumVersionValid(), valid) << version;
    }

    // Each of these calls spoils one argument: an empty id, no phases, and then a phase of 2^50
    // seconds, about 35 million years.
    EXPECT_THROW(TLEData("", "Tides", TLECategory::TLE, start, {{"Loot", 1}}, "", {}), Base::ArgumentError);
    EXPECT_THROW(TLEData("tides", "Tides", TLECategory::TLE, start, {}, "", {}), Base::ArgumentError);
    // A schedule that runs off the calendar is refused at once, not at its first query.
    EXPECT_THROW(TLEData("tides", "Tides", TLECategory::TLE, start, {{"Loot", int64_t{1} << 50}}, "", {}),
                 Base::RangeError);
}

}  // namespace
}  // namespace Game
