/*
 * Checks the awaitable waits on events and on clocks, and the helpers that visit scene components.
 * The fixture adds a private event container to the event system, and the tests raise its two
 * events by hand, then look at the wait's state, its payload and the event's listener list. Waits
 * register under a context, given directly or opened through the system, and leaving no listener
 * behind is checked as closely as finishing.
 */
#include "Engine/Scene/Behaviour.h"
#include "Engine/Time.h"
#include "QZR/Core/ForEach.h"
#include "QZR/Core/TimeWaits.h"
#include "QZR/Core/WaitForCoreEvent.h"
#include "QZR/Core/WaitForEvent.h"
#include "QZR/Events/OrbixEventSystem.h"
#include "Support/Engine/EngineTest.h"

#include <gmock/gmock.h>

namespace QZR {
namespace {

struct WaitTestEvents : CoreEventContainer {
    GameEvent<> waitPing;
    IntEvent waitScore;

    DESCRIBE(WaitTestEvents, CoreEventContainer, waitPing, waitScore)
};
REGISTER(WaitTestEvents)

// Waits for a ping, then counts.
class Waiter : public Engine::Behaviour {
public:
    Engine::Routine WaitForPing() {
        // The wait lives in the routine's frame and listens from here on, before co_await.
        // Stopping the routine destroys the frame, and the listener goes with it.
        WaitForCoreEvent<GameEvent<>> wait(OrbixEventSystem::Ref().Value()->Get<WaitTestEvents>()->waitPing, this);
        co_await wait;
        ++pings;
    }

    int pings = 0;

    DESCRIBE(Waiter, Engine::Behaviour)
};
REGISTER(Waiter)

class Waits : public Testing::EngineTest {
protected:
    // The container has to be in the system before a test body or a Waiter asks for it. The system
    // member is initialised before this body runs, so it can be used here.
    Waits() { system.Value()->AddEventContainer(std::make_unique<WaitTestEvents>()); }

    WaitTestEvents& Events() const { return *system.Value()->Get<WaitTestEvents>(); }

    OrbixEventSystem::Ref system;
    // Its address alone matters: it is the identity that listeners are registered under.
    const int context = 0;
};

TEST_F(Waits, CoreEventWaitsKeepTheFirstPayloadAndEventWaitsTheLast) {
    IntEvent& score = Events().waitScore;
    WaitForCoreEvent<IntEvent, int> first(score, &context);
    // WaitForEvent gets no context argument here, so it is constructed while this one is open.
    const auto open = system.SetRegisteringContext(&context);
    WaitForEvent<IntEvent, int> last(score);
    EXPECT_TRUE(first.KeepWaiting());
    EXPECT_TRUE(last.KeepWaiting());
    score.Invoke(3);
    score.Invoke(5);
    EXPECT_TRUE(first.IsDone());
    // Of the payloads 3 and 5, the core wait holds the one that ended it, while the event wait is
    // overwritten by each later raise.
    EXPECT_EQ(first.GetParam(), 3);
    EXPECT_EQ(last.GetParam(), 5);

    // Resetting arms the wait again without registering anew, so the following raise of 8 replaces
    // the stored 3.
    first.ResetEvent();
    EXPECT_TRUE(first.KeepWaiting());
    score.Invoke(8);
    EXPECT_EQ(first.GetParam(), 8);

    first.Dispose();
    last.Dispose();
    // A reset after Dispose brings back the waiting state but not the listener. The raise of 13
    // therefore reaches neither wait: first goes on waiting and last still holds 8.
    first.ResetEvent();
    score.Invoke(13);
    EXPECT_TRUE(first.KeepWaiting());
    EXPECT_EQ(last.GetParam(), 8);
    EXPECT_THAT(score.Listeners(), testing::IsEmpty());
}

TEST_F(Waits, ActionWaitsHearEveryRaiseAndCanBeCancelled) {
    const auto open = system.SetRegisteringContext(&context);
    std::vector<int> heard;
    {
        WaitForEvent<int> wait(Events().waitScore, [&](int value) { heard.push_back(value); });
        for (const int value : {1, 2, 3})
            Events().waitScore.Invoke(value);
        EXPECT_TRUE(wait.IsDone());
        EXPECT_THAT(heard, testing::ElementsAre(1, 2, 3));

        WaitForEvent<> plain(Events().waitPing);
        Events().waitPing.Invoke();
        EXPECT_TRUE(plain.IsDone());
        // Its own context ends the caller's: they do not nest.
        WaitForCoreEvent<GameEvent<>> ping(Events().waitPing, &context);
        EXPECT_EQ(system.Value()->RegisteringContext(), nullptr);
        // Cancelling counts as done although waitPing was not raised again after this wait was
        // made.
        ping.CancelWait();
        EXPECT_TRUE(ping.IsDone());
    }
    // Gone with their scope.
    Events().waitScore.Invoke(4);
    EXPECT_THAT(heard, testing::ElementsAre(1, 2, 3));
    EXPECT_THAT(Events().waitPing.Listeners(), testing::IsEmpty());
}

TEST_F(Waits, AStoppedRoutineLeavesTheEvent) {
    Waiter& waiter = Spawn<Waiter>();
    GameEvent<>& ping = Events().waitPing;
    waiter.StartRoutine(waiter.WaitForPing());
    // Both routines run up to their co_await as they are started, which is why two listeners are
    // there before a frame has run.
    const Engine::RoutineHandle stopped = waiter.StartRoutine(waiter.WaitForPing());
    EXPECT_EQ(ping.Listeners().size(), 2);
    stopped.Stop();
    EXPECT_EQ(ping.Listeners().size(), 1);

    ping.Invoke();
    RunFrames(2);
    // Two routines were started, but the stopped one must not count, so the result is 1 and not 2.
    EXPECT_EQ(waiter.pings, 1);
    EXPECT_THAT(ping.Listeners(), testing::IsEmpty());
}

TEST_F(Waits, TimeWaitsFollowGameTimeAndTheUtcClock) {
    WaitForMilliseconds none(0);
    EXPECT_TRUE(none.IsDone());
    WaitForMilliseconds half(500);
    // 0.4 s falls short of the 500 ms, and the further 0.2 s brings the total to 0.6 s, past it.
    RunSeconds(0.4);
    EXPECT_TRUE(half.KeepWaiting());
    RunSeconds(0.2);
    EXPECT_TRUE(half.IsDone());

    // With a scale of 0 game time stands still, so even a 10 ms wait outlasts a full second of
    // frames. The scale is global and is put back to 1 before the clock checks.
    Engine::Time::SetScale(0);
    half.Set(10);
    RunSeconds(1);
    EXPECT_TRUE(half.KeepWaiting());
    Engine::Time::SetScale(1);

    const Base::DateTime now = Engine::Time::UtcNow();
    EXPECT_TRUE(WaitUntilDateTime(now + Base::TimeSpan::FromSeconds(1)).KeepWaiting());
    EXPECT_TRUE(WaitUntilDateTime(now).IsDone());
    // A local time is read as UTC: an hour ahead of UTC is still an hour away.
    Engine::Time::SetNow(now + Base::TimeSpan::FromHours(1), Base::TimeSpan::FromHours(1));
    EXPECT_TRUE(WaitUntilDateTime(Engine::Time::Now()).KeepWaiting());
}

class Tally : public Engine::Behaviour {
    DESCRIBE(Tally, Engine::Behaviour)
};
REGISTER(Tally)

TEST_F(Waits, ForEachReachesInactiveObjectsLastFirst) {
    std::vector<std::string> seen;
    for (const char* name : {"a", "b", "c"})
        Engine::SceneObject::Create(name).Add<Tally>();
    Engine::SceneObject::Create("d").Add<Waiter>();
    // The deactivated object must still be visited, as the expected names show.
    Engine::Scene::Roots()[1]->SetActive(false);
    const auto all = ForEach<Tally>::Do([&](Tally& tally) { seen.push_back(tally.Owner().Name()); });
    EXPECT_THAT(seen, testing::ElementsAre("c", "b", "a"));
    EXPECT_EQ(all.array.size(), 3);

    seen.clear();
    // Asking for the base type also finds the Waiter on d, which the Tally search above passed
    // over.
    ForEachOfType::DoOnType(Base::TypeOf<Engine::Behaviour>(),
                            [&](Engine::Component& found) { seen.push_back(found.Owner().Name()); });
    EXPECT_THAT(seen, testing::ElementsAre("d", "c", "b", "a"));
}

}  // namespace
}  // namespace QZR
