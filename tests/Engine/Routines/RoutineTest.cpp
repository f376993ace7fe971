/*
 * Runs coroutines on a Behaviour and checks in which frame each wait ends, and what stopping,
 * restarting, nesting and throwing do to them. The routines of the fixture write what they reach,
 * with the frame number, into one trace that each test compares whole, so a step too many shows as
 * well as a missing one. Routines that stop or replace themselves do so through the shared handle,
 * so a test must start them with RestartRoutine on that same handle.
 */
#include "Base/Errors.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Time.h"
#include "Support/Engine/EngineTest.h"

namespace {

using namespace Engine;

struct RoutineTest : Testing::EngineTest {
    // Notes "what@frame ".
    void Note(std::string_view what) { trace += fmt::format("{}@{} ", what, Time::FrameCount()); }

    template <class Wait>
    Routine After(Wait wait, std::string what) {
        co_await std::move(wait);
        Note(what);
    }

    Routine Ticking(std::string what) {
        for (;;) {
            Note(what);
            co_await NextFrame();
        }
    }

    Routine Stopping() {
        // The handle must already refer to this routine during its first step, or the stop would
        // miss it. The code goes on to its next wait, so "stopped" is noted, but the awaited
        // Ticking must not begin.
        handle.Stop();
        Note("stopped");
        co_await Ticking("never");
    }

    Routine Restarting() {
        // The replacement runs its first step inside this call, while the replaced routine is
        // still on the stack. That one is let run to its next wait and is never resumed.
        host.RestartRoutine(handle, Ticking("new"));
        co_await NextFrame();
        Note("never");
    }

    Routine Renewing() {
        ++renewals;
        co_await NextFrame();
        host.RestartRoutine(handle, Renewing());
    }

    Routine Descending(int depth) {
        if (depth > 0)
            co_await Descending(depth - 1);
        else
            co_await Ticking("bottom");
    }

    static Routine Throwing() {
        co_await NextFrame();
        throw Base::Error("broken");
    }

    Routine Catching() {
        try {
            co_await Throwing();
        } catch (const Base::Error&) {
            Note("caught");
        }
        co_await Throwing();
        Note("never");
    }

    Behaviour& host = Spawn<Behaviour>();
    RoutineHandle handle;
    std::string trace;
    int renewals = 0;
};

TEST_F(RoutineTest, EachWaitEndsInItsFrame) {
    struct Job {
        bool IsDone() const { return Time::FrameCount() >= 4; }
    };
    // At half speed, 0.5 seconds of game time take one real second, which is frame 60 at 60 frames
    // a second, while 0.5 real seconds end in frame 30. A condition already met does not suspend
    // at all and a negative time ends in the next frame.
    Time::SetScale(0.5f);
    handle = host.StartRoutine(After(Seconds(0.5), "game"));
    host.StartRoutine(After(handle, "handle"));
    host.StartRoutine(After(RealSeconds(0.5), "real"));
    host.StartRoutine(After(EndOfFrame(), "end"));
    host.StartRoutine(After(Seconds(-1), "negative"));
    host.StartRoutine(After(Until([] { return true; }), "already"));
    host.StartRoutine(After(Job(), "polled"));
    host.StartRoutine(After(After(NextFrame(), "inner"), "outer"));
    RunSeconds(2);
    EXPECT_EQ(trace, "already@0 negative@1 inner@1 outer@1 end@1 polled@4 real@30 game@60 handle@60 ");
}

TEST_F(RoutineTest, AFirstStepMayStopOrRestartItself) {
    host.RestartRoutine(handle, Stopping());
    EXPECT_FALSE(handle.IsRunning());
    host.RestartRoutine(handle, Restarting());
    RunFrames();
    handle.Stop();
    RunFrames();
    EXPECT_EQ(trace, "stopped@0 new@0 new@1 ");
}

TEST_F(RoutineTest, RunsOnWhileDisabledAndEndsWithItsObject) {
    handle = host.StartRoutine(After(Ticking("tick"), "never"));
    host.SetEnabled(false);
    RunFrames();
    // Disabling the component leaves the routine running, but deactivating the object ends it.
    // Nothing can be started while the object is inactive, and activating it again does not bring
    // the old routine back.
    host.Owner().SetActive(false);
    EXPECT_FALSE(host.StartRoutine(Ticking("never")));
    host.Owner().SetActive(true);
    RunFrames();
    EXPECT_EQ(trace, "tick@0 tick@1 ");
}

TEST_F(RoutineTest, RenewalAndNestingGrowNoStack) {
    host.RestartRoutine(handle, Renewing());
    RunFrames(1000);
    // One renewal comes from the first start and one from each of the 1000 frames.
    EXPECT_EQ(renewals, 1001);
    // The first step goes down through 200,000 nested routines at once, and the stop must free
    // them all. Either would overflow the stack if every level used some of it.
    host.RestartRoutine(handle, Descending(200'000));
    handle.Stop();
    RunFrames();
    EXPECT_EQ(trace, "bottom@1000 ");
}

TEST_F(RoutineTest, AnErrorClimbsToTheParentAndThenToTheLog) {
    Testing::ExpectError("A routine of Behaviour: broken");
    handle = host.StartRoutine(Catching());
    // The first error comes in frame 1 and is caught. The second comes in frame 2, leaves Catching
    // and ends the routine with a log entry.
    RunFrames(3);
    EXPECT_EQ(trace, "caught@1 ");
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, CanBeSteppedByHand) {
    Routine routine = After(After(Seconds(100), "inner"), "outer");
    // Stepping ignores how long the wait still has to run: the first step stops at the inner wait
    // of 100 seconds, and the second goes straight on through inner and outer to the end.
    EXPECT_TRUE(routine.Step());
    EXPECT_EQ(routine.CurrentWait().kind, Routine::Wait::Kind::GameTime);
    EXPECT_FALSE(routine.Step());
    EXPECT_EQ(trace, "inner@0 outer@0 ");
}

}  // namespace
