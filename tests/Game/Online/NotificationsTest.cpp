/*
 * Checks how local notifications are planned, from the moment the focus is lost to the moment one
 * is shown. Losing the focus fills the list that Notifications::Scheduled() returns and regaining
 * it empties the list, so the tests read it between the two. The event fixture first brings in a
 * clock and then publishes an event, because the event's delay is counted from that clock. The
 * last tests swap the presenter, which is shared beyond one test, and put nullptr back before they
 * end.
 */
#include "Engine/Storage/Preferences.h"
#include "Engine/Time.h"
#include "Game/Core/GameTest.h"
#include "Game/Data/Design/GameParametersData.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/TimeData.h"
#include "Game/Events/HandFedContent.h"
#include "Game/Online/Notifications/BaseNotificationsManager.h"
#include "Game/Online/Notifications/DesktopNotificationsManager.h"
#include "Services/Http/Http.h"
#include "Services/Notifications/LocalNotifications.h"
#include "Support/Base/ExpectedLog.h"

#include <atomic>
#include <thread>

namespace Game {
namespace {

namespace Notifications = Services::LocalNotifications;
using testing::ElementsAre;
using testing::Pair;

struct NotificationsTest : GameTest {
    NotificationsTest() { SkipTutorial(); }

    // The list has to be read before the focus comes back, since that cancels the plan. Clearing
    // first makes each call show its own plan alone.
    void LeaveAndLook() {
        runtime->SetFocus(false);
        planned.clear();
        for (const auto& notification : Notifications::Scheduled())
            planned.emplace_back(notification.id, static_cast<int>(notification.delaySeconds));
        runtime->SetFocus(true);
    }

    // Kept in the order in which Scheduled() lists them, which ElementsAre checks as well.
    std::vector<std::pair<int, int>> planned;  // id and delay
};

TEST_F(NotificationsTest, FocusLostPlansWhatWillBeReadyAndFocusRegainedCancelsIt) {
    LeaveAndLook();
    EXPECT_TRUE(planned.empty()) << "no pet, no shop";

    EquipPet(0, 1);
    Player().SetPageShopUnlocked(true);
    TimeData& time = *TimeData::Instance();
    time.RefreshNextShopFreeEggsOfferDateTime();  // taken just now: it comes back later
    time.RefreshShopFreeRareEggsOfferDateTime();  // there now: nothing to announce
    LeaveAndLook();
    // Truncated in the same way as LeaveAndLook truncates, so that both sides compare as whole
    // seconds.
    const int eggs = static_cast<int>(time.GetDelayUntilNextFreeEggsOffer().TotalSeconds());
    // A delay of ten or less would be raised to the minimum of ten, and the pair below would no
    // longer prove that the delay is the offer's own.
    ASSERT_GT(eggs, 10);
    EXPECT_THAT(planned, ElementsAre(Pair(1, eggs), Pair(0, DesignData().GetGameParametersData()->maxOfflineTime)));
    EXPECT_TRUE(Notifications::Scheduled().empty());

    // The pet and the shop are still there, so only the preference can empty the plan.
    Engine::Preferences::SetInt(GameParametersData::pp_notifications, 0);
    LeaveAndLook();
    EXPECT_TRUE(planned.empty());
}

TEST_F(NotificationsTest, DelaysAreWholeSecondsOfAtLeastTen) {
    // 3 and -50 are raised to 10. 10.9 and 61.7 lose their fraction and become 10 and 61, so 61.7
    // is not rounded up to 62.
    for (const auto& [seconds, delay] : std::vector<std::pair<double, int>>{{3, 10}, {-50, 10}, {10.9, 10}, {61.7, 61}})
        EXPECT_EQ(BaseNotificationsManager::AtLeastMinimumDelay(seconds), delay) << seconds;
}

TEST_F(NotificationsTest, AForcedOneIsPlannedAtOnceUnderItsOwnId) {
    using ID = BaseNotificationsManager::NotificationID;
    BaseNotificationsManager& manager = *BaseNotificationsManager::Instance();
    manager.ForceNotification(ID::SHOP_FREE_OFFER_02, 30);
    manager.ForceNotification(ID::OFFLINE_EARNINGS, 40);
    // The focus never changed here, so the list is read directly instead of through LeaveAndLook,
    // which would plan and cancel.
    for (const auto& notification : Notifications::Scheduled())
        planned.emplace_back(notification.id, static_cast<int>(notification.delaySeconds));
    EXPECT_THAT(planned, ElementsAre(Pair(2, 30), Pair(0, 40)));
}

// An event being announced, which ends its announcement in three hours.
struct EventNotificationTest : EventsTest {
    // The content member is made before this body runs, so BootWith already gets it. The transport
    // must answer before the 21 seconds run, and the event is published only after them.
    EventNotificationTest() {
        BootWith(content);
        SkipTutorial();
        RunFrames(2);
        // The events follow the server's clock, which the probe brings.
        Services::Http::SetTransport([](const Services::Http::Request&, const Services::Http::Completion& done) {
            done({.status = 200,
                  .headers = {{"date", Engine::Time::UtcNow().ToString("ddd, dd MMM yyyy HH:mm:ss 'GMT'")}}});
        });
        RunSeconds(21);
        // 9 of the 12 hours are already gone, which leaves the 3 hours that the test expects as
        // its delay.
        content->Publish("CustomTLEContent.tides",
                         HandFedContent::Event("tides", Engine::Time::UtcNow().AddHours(-9), 12, 48, 24, ""));
        RunFrames(2);
    }

    std::shared_ptr<HandFedContent> content = std::make_shared<HandFedContent>();
};

TEST_F(EventNotificationTest, AnAnnouncedEventIsPlannedForItsStart) {
    runtime->SetFocus(false);
    // A copy taken while the focus is away, because the checks run after the plan has been
    // cancelled.
    const auto planned = Notifications::Scheduled();
    runtime->SetFocus(true);
    ASSERT_THAT(planned, testing::SizeIs(1));
    EXPECT_EQ(planned[0].id, static_cast<int>(BaseNotificationsManager::NotificationID::TLE_START_EVENT));
    // The 30 seconds of tolerance cover the time that passes between publishing and planning.
    EXPECT_NEAR(planned[0].delaySeconds, 3 * 3600, 30);
    EXPECT_EQ(planned[0].largeIcon, "icon_notification_tle_event");
}

// A presenter that records what it is given, from the planner's thread.
struct Recorder : Notifications::Presenter {
    // Both references point at locals of the test, which must outlive the presenter's use.
    explicit Recorder(std::vector<int>& shown, std::atomic<int>& count) : shown(shown), count(count) {}
    bool Connect() override { return true; }
    void Show(const Notifications::Notification& notification) override {
        // The id goes in before the atomic count rises, so a test that sees the new count also
        // sees the id.
        shown.push_back(notification.id);
        ++count;
    }
    void CloseAll() override {}

    std::vector<int>& shown;
    std::atomic<int>& count;
};

TEST_F(NotificationsTest, ADueNotificationIsShownOnceAndAReplacedOneNever) {
    std::vector<int> shown;
    std::atomic<int> count = 0;
    Notifications::UsePresenter(std::make_unique<Recorder>(shown, count));
    ASSERT_TRUE(Notifications::Initialize());
    Notifications::Schedule({.id = 2, .delaySeconds = 3600});
    Notifications::Schedule({.id = 1, .delaySeconds = 3600});
    Notifications::Schedule({.id = 1, .delaySeconds = 0});  // replaces the hour-long one
    // Waits in real time, at most 200 times 5 ms, or one second, because another thread does the
    // showing.
    for (int wait = 0; wait < 200 && count == 0; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_EQ(count, 1);
    // Id 2 is still waiting for its hour, while the shown id 1 has left the list.
    EXPECT_THAT(Notifications::Scheduled(), testing::SizeIs(1));
    Notifications::CancelAllScheduled();
    EXPECT_TRUE(Notifications::Scheduled().empty());
    // Taken out before shown is read and before the locals it writes to go away.
    Notifications::UsePresenter(nullptr);
    EXPECT_THAT(shown, ElementsAre(1));
}

// A desktop with no notification service: the game plans nothing and keeps standard error quiet.
struct NoService : Notifications::Presenter {
    bool Connect() override { return false; }
    void Show(const Notifications::Notification&) override {}
    void CloseAll() override {}
};

TEST_F(NotificationsTest, NoNotificationServiceIsAnInfoLineNotAWarning) {
    Notifications::UsePresenter(std::make_unique<NoService>());
    auto desktop = BaseNotificationsManager::Instance()->Owner().Get<DesktopNotificationsManager>();
    ASSERT_TRUE(desktop);
    // The presenter has to be in place before this call, which asks it to connect.
    desktop->InitializeNotifications();
    EXPECT_FALSE(desktop->Initialized());
    // Leaving out the first letter matches both "Notification" and "notification".
    EXPECT_THAT(Testing::Logged(Base::Log::Level::Warning),
                testing::Each(testing::Not(testing::HasSubstr("otification"))));
    EXPECT_THAT(Testing::Logged(Base::Log::Level::Info),
                testing::Contains(testing::HasSubstr("No notification service")));
    desktop->SendNotification("title", "text", "", "", 1, 60);
    EXPECT_TRUE(Notifications::Scheduled().empty());
    Notifications::UsePresenter(nullptr);
}

}  // namespace
}  // namespace Game
