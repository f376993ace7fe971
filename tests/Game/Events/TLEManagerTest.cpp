#include "Game/Events/TLEManager.h"

#include "Engine/Storage/Preferences.h"
#include "Engine/Time.h"
#include "Game/Events/Backend/BackendEventsService.h"
#include "Game/Events/HandFedContent.h"
#include "Game/Events/TLEParametersData.h"
#include "Game/Events/TLE_FTUEevents.h"
#include "Game/Meta/Rewards/MetaReward.h"
#include "Game/Popups/PopupManager.h"
#include "Game/Popups/System/Popup_Credit.h"
#include "Services/Http/Http.h"

namespace Game {
namespace {

using Base::DateTime;
using testing::ElementsAre;
using testing::IsEmpty;

namespace Http = Services::Http;

class TLEManagerTest : public EventsTest {
protected:
    TLEManagerTest() {
        BootWith(backend);
        Listen();
    }

    static TLEManager& Manager() { return *TLEManager::Instance(); }
    static DateTime Now() { return Engine::Time::UtcNow(); }

    void Listen() {
        const auto note = [this](const char* name) { return [this, name] { heard.emplace_back(name); }; };
        TLEManager::onTLEStart.Add(&listener,
                                   [this](TLEPhase phase) { heard.push_back("Start " + Base::EnumName(phase)); });
        TLEManager::onTLEInitAnnouncement.Add(&listener, note("InitAnnouncement"));
        TLEManager::onTLEEndAnnouncement.Add(&listener, note("EndAnnouncement"));
        TLEManager::onTLEInitLoot.Add(&listener, note("InitLoot"));
        TLEManager::onTLEEndLoot.Add(&listener, note("EndLoot"));
        TLEManager::onTLEInitShop.Add(&listener, note("InitShop"));
        TLEManager::onTLEEndShop.Add(&listener, note("EndShop"));
        TLEManager::onTLEEnd.Add(&listener, note("End"));
        PlayerData::onTLECurrencyChangedAnalytics.Add(
            &listener, [this](const std::string& origin, int, const std::string&, const std::string&) {
                heard.push_back("currency " + origin);
            });
    }

    // Past the main tutorial, after which the manager resumes.
    void FinishTutorial() {
        SkipTutorial();
        RunFrames(2);
        ASSERT_TRUE(Manager().Initialized());
    }

    // The probe answers with the server's date from its next round on: the machine's, `serverHours` away.
    void GoOnline() {
        Http::SetTransport([this](const Http::Request&, const Http::Completion& done) {
            const DateTime server = Engine::Time::UtcNow().AddHours(serverHours);
            done({.status = 200, .headers = {{"date", server.ToString("ddd, dd MMM yyyy HH:mm:ss 'GMT'")}}});
        });
        RunSeconds(21);
        ASSERT_TRUE(TLEManager::CouldRetrieveOnlineDate());
    }

    // Starts `sinceStart` hours ago, with 12 hours of announcement, 48 of loot and 24 of shop only.
    void Publish(const std::string& id, double sinceStart, const std::string& minVersion = "") {
        const DateTime start = Now().AddHours(-sinceStart);
        backend->Publish("CustomTLEContent." + id, HandFedContent::Event(id, start, 12, 48, 24, minVersion));
        RunFrames(2);
    }

    void PassHours(double hours) {
        Engine::Time::SetNow(Engine::Time::Now().AddHours(hours));
        RunSeconds(61);
    }

    // The server's clock is set back, or on again.
    void MoveServerClock(double hours) {
        serverHours += hours;
        RunSeconds(61);
    }

    // As a save that was written during the loot of `id`.
    static void JoinedLootOf(const std::string& id) {
        Player().SetTLEPhase(static_cast<int>(TLEPhase::LOOT));
        Player().SetTLEStartPhase(static_cast<int>(TLEPhase::LOOT));
        Player().SetTLEStartProcessed(true);
        Player().SetTLEEndWillNeedProcessing(true);
        Player().SetCurrentTLEID(id);
        Player().SetTLECurrency(50);
    }

    std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    std::shared_ptr<HandFedContent> backend = std::make_shared<HandFedContent>();
    std::vector<std::string> heard;
    double serverHours = 0;
};

TEST_F(TLEManagerTest, AnEventRunsThroughItsPhasesOnTheServersClock) {
    Player().SetTLECurrency(40);
    FinishTutorial();
    GoOnline();
    Publish("tides", 11);
    EXPECT_EQ(Manager().Phase(), TLEPhase::ANNOUNCEMENT);
    EXPECT_THAT(Heard(), ElementsAre("InitAnnouncement"));
    EXPECT_EQ(TLEManager::ReadCachedDate(TLEManager::kCachedStartDateKey).ToString(TLEManager::kCachedDateFormat),
              Now().AddHours(-11).ToString(TLEManager::kCachedDateFormat));
    EXPECT_FALSE(MetaReward::isEventLootActive());

    // A player who joins in the loot is taught first: the shop opens at the tutorial's shop step.
    PassHours(1);
    EXPECT_EQ(Manager().Phase(), TLEPhase::LOOT);
    EXPECT_EQ(Manager().StartPhase(), TLEPhase::LOOT);
    EXPECT_EQ(Manager().CurrentTLEID(), "tides");
    EXPECT_EQ(Player().TLECurrency(), 0);
    EXPECT_FALSE(Player().IsTLEFTUECompleted());
    EXPECT_THAT(Heard(), ElementsAre("EndAnnouncement", "currency tle_start", "InitLoot", "Start LOOT"));
    EXPECT_TRUE(MetaReward::isEventLootActive());
    TLE_FTUEevents::onTLE_FTUEStateChanged.Raise(TLE_FTUEState::SHOP_MENU);
    EXPECT_THAT(Heard(), ElementsAre("InitShop"));
    Player().SetTLECurrency(70);

    PassHours(48);
    EXPECT_EQ(Manager().Phase(), TLEPhase::SHOP_ONLY);
    EXPECT_TRUE(Manager().TLEisShopActive());
    EXPECT_THAT(Heard(), ElementsAre("EndLoot"));

    PassHours(24);
    EXPECT_EQ(Manager().Phase(), TLEPhase::INACTIVE);
    EXPECT_EQ(Manager().StartPhase(), TLEPhase::INACTIVE);
    EXPECT_EQ(Manager().CurrentTLEID(), "");
    EXPECT_EQ(Player().TLECurrency(), 0);
    EXPECT_FALSE(Player().TLEEndWillNeedProcessing());
    EXPECT_THAT(Heard(), ElementsAre("EndAnnouncement", "EndLoot", "EndShop", "currency tle_end", "End"));
    PassHours(1);
    EXPECT_THAT(Heard(), IsEmpty());
}

struct Arrival {
    double sinceStart;
    std::string minVersion;
    TLEPhase phase;
    std::vector<std::string> heard;
};

class TLEManagerArrivalTest : public TLEManagerTest, public testing::WithParamInterface<Arrival> {};

TEST_P(TLEManagerArrivalTest, TheFirstCheckPlacesThePlayer) {
    const Arrival& arrival = GetParam();
    FinishTutorial();
    GoOnline();
    Publish("tides", arrival.sinceStart, arrival.minVersion);
    EXPECT_EQ(Manager().Phase(), arrival.phase);
    EXPECT_EQ(Heard(), arrival.heard);
    if (arrival.phase == TLEPhase::SHOP_ONLY)
        EXPECT_TRUE(Player().IsTLEFTUECompleted());
}

INSTANTIATE_TEST_SUITE_P(
    Arrivals, TLEManagerArrivalTest,
    testing::Values(Arrival{-1, "", TLEPhase::INACTIVE, {}},
                    Arrival{1, "", TLEPhase::ANNOUNCEMENT, {"InitAnnouncement"}},
                    // Who comes after the loot has nothing to be taught, and finds the shop open at once.
                    Arrival{61, "", TLEPhase::SHOP_ONLY, {"currency tle_start", "InitShop", "Start SHOP_ONLY"}},
                    Arrival{85, "", TLEPhase::INACTIVE, {}}, Arrival{13, "99.0.0", TLEPhase::INACTIVE, {}}));

TEST_F(TLEManagerTest, WithoutTheServersClockNothingBegins) {
    Publish("tides", 13);
    EXPECT_FALSE(Manager().TLEisLootActive());
    EXPECT_FALSE(Manager().Initialized());

    FinishTutorial();
    EXPECT_EQ(Manager().Phase(), TLEPhase::INACTIVE);
    RunSeconds(61);
    EXPECT_EQ(Manager().Phase(), TLEPhase::INACTIVE);

    int refreshed = 0;
    TLEManager::onTLEDatesRefreshed.Add(&listener, [&] { ++refreshed; });
    GoOnline();
    EXPECT_EQ(Manager().Phase(), TLEPhase::LOOT);
    EXPECT_EQ(refreshed, 1);
}

class TLEManagerResumeTest : public TLEManagerTest, public testing::WithParamInterface<bool> {};

TEST_P(TLEManagerResumeTest, AnEventLeftDuringTheLootEndsOnceItsDatesAreKnown) {
    JoinedLootOf("tides");
    FinishTutorial();
    // Until the dates come, the save answers.
    EXPECT_THAT(Heard(), ElementsAre("InitShop", "InitLoot"));
    EXPECT_TRUE(Manager().TLEisLootActive());
    if (GetParam())
        GoOnline();
    // By the server's clock, or else by the machine's, the event is over.
    Publish("tides", 90);
    EXPECT_EQ(Manager().Phase(), TLEPhase::INACTIVE);
    EXPECT_EQ(Player().TLECurrency(), 0);
    EXPECT_FALSE(Player().TLEStartProcessed());
    EXPECT_THAT(Heard(), ElementsAre("EndAnnouncement", "EndLoot", "EndShop", "currency tle_end", "End"));
}

INSTANTIATE_TEST_SUITE_P(OnlineOrNot, TLEManagerResumeTest, testing::Bool());

// Offers alone are no event, nor are the design data's dates, which are placeholders: with the server's clock known and
// only an offer on the schedule, a player in an event's loot keeps it (the placeholders have long passed), and one in
// none begins none (the placeholders are set about now here).
class TLEManagerPlaceholderTest : public TLEManagerTest, public testing::WithParamInterface<bool> {};

TEST_P(TLEManagerPlaceholderTest, OffersAloneNeitherEndNorBeginAnEvent) {
    const bool inLoot = GetParam();
    // The loading screen's copy of the dates last read.
    Engine::Preferences::SetString(TLEManager::kCachedEndDateKey, "2027-01-21T12:00:00");
    if (inLoot) {
        JoinedLootOf("tides");
    } else {
        TLEParametersData& dates = Manager().GetTLEParametersData();
        dates.TLEStartDate = Now().AddHours(-13);
        dates.TLEAnnoucementEndDate = Now().AddHours(-1);
        dates.TLELootEndDate = Now().AddHours(47);
        dates.TLECompleteEndDate = Now().AddHours(71);
    }
    GoOnline();
    backend->Publish("TimeLimitedOffer.vip", {{"m_TLEId", "vip"},
                                              {"m_TLOName", "VIPPack"},
                                              {"m_StartTime", Now().AddHours(-1).ToString("s") + "Z"},
                                              {"m_DurationInSeconds", 7200}});
    RunFrames(2);
    ASSERT_TRUE(Backend::BackendEventsService::Instance()->HasAnyEvent());
    FinishTutorial();
    RunSeconds(61);
    EXPECT_FALSE(Manager().TLEParametersDataFetched());
    EXPECT_EQ(Manager().Phase(), inLoot ? TLEPhase::LOOT : TLEPhase::INACTIVE);
    EXPECT_EQ(Player().TLECurrency(), inLoot ? 50 : 0);
    const std::vector<std::string> resumed = {"InitShop", "InitLoot"};
    EXPECT_EQ(Heard(), inLoot ? resumed : std::vector<std::string>());
    EXPECT_EQ(Engine::Preferences::GetString(TLEManager::kCachedEndDateKey), "2027-01-21T12:00:00");
}

INSTANTIATE_TEST_SUITE_P(SavedPhase, TLEManagerPlaceholderTest, testing::Bool());

// The ends last read for the player's event may have moved while the game was closed: they end its saved phase only
// once the backend's contents have come, with the event's entry moved on, or without it.
class TLEManagerKeptEndsTest : public TLEManagerTest, public testing::WithParamInterface<bool> {};

TEST_P(TLEManagerKeptEndsTest, TheEndsLastReadWaitForTheContents) {
    const bool extended = GetParam();
    JoinedLootOf("tides");
    Player().SetCurrentTLEEndDates(Now().AddHours(-2), Now().AddHours(-1));
    GoOnline();
    FinishTutorial();
    EXPECT_EQ(Manager().Phase(), TLEPhase::LOOT);
    EXPECT_TRUE(Manager().TLEisLootActive());
    Heard();

    if (extended)
        Publish("tides", 13);
    else
        backend->Publish("TimeLimitedOffer.vip", {{"m_TLEId", "vip"},
                                                  {"m_TLOName", "VIPPack"},
                                                  {"m_StartTime", Now().AddHours(-1).ToString("s") + "Z"},
                                                  {"m_DurationInSeconds", 7200}});
    RunFrames(2);
    EXPECT_EQ(Manager().Phase(), extended ? TLEPhase::LOOT : TLEPhase::INACTIVE);
    EXPECT_EQ(Player().TLECurrency(), extended ? 50 : 0);
    // The moved end is the one kept now.
    EXPECT_EQ(Player().CurrentTLEEndDate(),
              extended ? Manager().GetTLEParametersData().TLECompleteEndDate : DateTime::MinValue());
    const std::vector<std::string> ended = {"EndAnnouncement", "EndLoot", "EndShop", "currency tle_end", "End"};
    EXPECT_EQ(Heard(), extended ? std::vector<std::string>() : ended);
}

INSTANTIATE_TEST_SUITE_P(ExtendedOrNot, TLEManagerKeptEndsTest, testing::Bool());

// The schedule is in local time and the clock is the server's: a time zone, a corrected clock or a misset server may
// set it back. No phase is given back, and an event that has ended does not begin again.
TEST_F(TLEManagerTest, AClockSetBackGivesNoPhaseBack) {
    FinishTutorial();
    GoOnline();
    Publish("tides", 61);
    ASSERT_EQ(Manager().Phase(), TLEPhase::SHOP_ONLY);
    Player().SetTLECurrency(30);
    Heard();

    MoveServerClock(-2);  // back in the loot's window
    EXPECT_EQ(Manager().Phase(), TLEPhase::SHOP_ONLY);
    EXPECT_FALSE(Manager().TLEisLootActive());
    EXPECT_TRUE(Manager().TLEisShopActive());
    MoveServerClock(-50);  // in the announcement's
    EXPECT_EQ(Manager().Phase(), TLEPhase::SHOP_ONLY);
    EXPECT_FALSE(Manager().TLEisAnnoucementActive());
    EXPECT_TRUE(Manager().TLEisShopActive());
    EXPECT_EQ(Player().TLECurrency(), 30);
    EXPECT_THAT(Heard(), IsEmpty());

    MoveServerClock(100);
    ASSERT_EQ(Manager().Phase(), TLEPhase::INACTIVE);
    EXPECT_EQ(Player().EndedTLEID(), "tides");
    Heard();
    MoveServerClock(-40);  // back in the shop's window
    EXPECT_EQ(Manager().Phase(), TLEPhase::INACTIVE);
    EXPECT_FALSE(Manager().TLEisLootOrShopActive());
    EXPECT_THAT(Heard(), IsEmpty());

    // The next event begins, though the clock still reads the ended one's window.
    Publish("reef", 6);
    EXPECT_EQ(Manager().Phase(), TLEPhase::LOOT);
    EXPECT_EQ(Manager().CurrentTLEID(), "reef");
    EXPECT_THAT(Heard(), ElementsAre("currency tle_start", "InitLoot", "Start LOOT"));
}

TEST_F(TLEManagerTest, ANewEventAtLaunchEndsTheOldOneAndStartsItself) {
    JoinedLootOf("reef");
    GoOnline();
    Publish("tides", 13);
    Heard();
    FinishTutorial();
    EXPECT_EQ(Manager().Phase(), TLEPhase::LOOT);
    EXPECT_EQ(Manager().CurrentTLEID(), "tides");
    EXPECT_THAT(Heard(), ElementsAre("InitShop", "InitLoot", "EndAnnouncement", "EndLoot", "EndShop",
                                     "currency tle_end", "End", "currency tle_start", "InitLoot", "Start LOOT"));
}

TEST_F(TLEManagerTest, ThePhaseOutlivesARestart) {
    FinishTutorial();
    GoOnline();
    Publish("tides", 13);
    ASSERT_EQ(Manager().Phase(), TLEPhase::LOOT);
    Player().SaveData();
    Heard();
    Quit();

    Boot();
    EXPECT_EQ(Manager().Phase(), TLEPhase::LOOT);
    EXPECT_EQ(Manager().CurrentTLEID(), "tides");
    RunFrames(2);
    EXPECT_TRUE(Manager().Initialized());
    EXPECT_THAT(Heard(), ElementsAre("InitShop", "InitLoot"));
    EXPECT_TRUE(Manager().TLEisLootOrShopActive());
}

}  // namespace
}  // namespace Game

namespace Game {
namespace {

TEST_F(TLEManagerTest, AnActionWaitsForTheScreenToBeFree) {
    int done = 0;
    PopupManager::Instance()->OpenPopup<Popup_Credit>();
    Manager().DoActionWhenAvailableAfterSeconds([&] { ++done; }, 2, true);
    RunSeconds(3);
    EXPECT_EQ(done, 0);
    PopupManager::Instance()->CloseAllPopups();
    RunUntil([] { return !PopupManager::Instance()->AnyPopupVisible(); });
    EXPECT_EQ(done, 0);  // two frames more, for the next popup in the queue
    RunFrames(3);
    EXPECT_EQ(done, 1);

    Manager().DoActionInSeconds([&] { ++done; }, 1);
    RunSeconds(0.9);
    EXPECT_EQ(done, 1);
    RunSeconds(0.2);
    EXPECT_EQ(done, 2);

    PopupManager::Instance()->OpenPopup<Popup_Credit>();
    Manager().DoActionWhenAvailable([&] { ++done; }, false);
    RunSeconds(2);
    EXPECT_EQ(done, 2);
    PopupManager::Instance()->CloseAllPopups();
    RunUntil([] { return !PopupManager::Instance()->AnyPopupVisible(); });
    RunFrames(1);
    EXPECT_EQ(done, 3) << "no wait beyond the screen's";
}

TEST_F(TLEManagerTest, FetchedParametersRefreshTheDates) {
    int refreshed = 0;
    const Base::Object listener;
    TLEManager::onTLEDatesRefreshed.Add(&listener, [&] { ++refreshed; });
    ASSERT_FALSE(Manager().Initialized()) << "the manager waits for the tutorial";
    Manager().SetTLEParametersDataFetched(true);
    EXPECT_EQ(refreshed, 0) << "not before the manager's set-up";
    FinishTutorial();
    refreshed = 0;
    Manager().SetTLEParametersDataFetched(false);
    EXPECT_EQ(refreshed, 0);
    Manager().SetTLEParametersDataFetched(true);
    EXPECT_EQ(refreshed, 1);
    TLEManager::onTLEDatesRefreshed.RemoveAll(&listener);
}

}  // namespace
}  // namespace Game
