/*
 * Checks the helpers that start, replace, stop and interpolate routines, and the one that runs a
 * routine without frames. Host::Mark() leaves a letter for each step it takes, so the marks show
 * which routine ran and how often. The order of starts and frames matters, since a routine runs up
 * to its first wait as soon as it is started.
 */
#include "Base/Errors.h"
#include "Hollowpine/Core/EnhancedBehaviour.h"
#include "Hollowpine/Extensions/BehaviourExtensions.h"
#include "Support/Engine/EngineTest.h"

#include <gmock/gmock.h>

namespace Hollowpine {
namespace {

using Engine::Routine;
using testing::ElementsAre;
using testing::FloatEq;
using RoutineHelpers = Testing::EngineTest;

struct Host : EnhancedBehaviour {
    using EnhancedBehaviour::LerpCoroutine;

    Routine Mark(char letter, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            marks += letter;
            co_await NextFrame();
        }
    }

    std::string marks;
    Engine::RoutineHandle handle;
};

TEST_F(RoutineHelpers, OneFieldRunsOneRoutine) {
    Host& host = Spawn<Host>();
    StopAndStartCoroutine(host, host.handle, host.Mark('a', 9));
    StopAndStartCoroutine(host, host.handle, host.Mark('b', 9));
    RunFrames();
    DestroyCoroutine(host, host.handle);
    RunFrames();
    // Both routines leave a letter on starting, but the second start has ended the first routine,
    // so only b gets the next frame. After DestroyCoroutine() the last frame adds nothing.
    EXPECT_EQ(host.marks, "abb");
    EXPECT_FALSE(host.handle);

    StopAndStartCoroutine(host, host.handle, host.Mark('c', 9));
    host.Owner().SetActive(false);
    // On an inactive host the new routine is not run, not even to its first letter, and no warning
    // is logged. The handle still counts as set.
    StopAndStartCoroutine(host, host.handle, host.Mark('d', 9));
    EXPECT_EQ(host.marks, "abbc");
    EXPECT_TRUE(host.handle);
    EXPECT_THAT(Testing::Logged(Base::Log::Level::Warning), testing::IsEmpty());
}

TEST_F(RoutineHelpers, InterpolationStartsAtOnceAndRunsPastItsEnd) {
    Host& host = Spawn<Host>();
    std::vector<float> values;
    const auto record = [&](float value) { values.push_back(value); };
    RunFrames();
    host.LerpCoroutine(host.handle, 2.5f / 60, record);
    RunFrames(5);
    // Each frame adds 1 / 2.5 = 0.4. The value that passes 1 is still reported, not cut to 1, and
    // ends the routine.
    EXPECT_THAT(values, ElementsAre(FloatEq(0.4f), FloatEq(0.8f), FloatEq(1.2f)));

    values.clear();
    // A curve without keys reports nothing, so both values come from the next call: one frame of
    // 1.5 gives 3 / 1.5 = 2, and the second lies past the last key, which holds 3.
    host.LerpCoroutine(host.handle, Base::Curve(), record);
    host.LerpCoroutine(host.handle, Base::Curve::Linear(0, 0, 1.5f / 60, 3), record);
    RunFrames(5);
    EXPECT_THAT(values, ElementsAre(FloatEq(2), 3));
}

// Waits for another routine instead of a frame, which cannot be stepped through by hand.
Routine AwaitStarted(Host* host) {
    co_await host->StartRoutine(host->Mark('x', 2));
}

TEST_F(RoutineHelpers, ARoutineCanBeRunWithoutWaiting) {
    Host& host = Spawn<Host>();
    // Three letters need four steps, because the last one only runs past the final wait to the
    // end. A limit of 3 therefore reports false although all three letters are there.
    EXPECT_FALSE(RunCoroutineWithoutYields(host.Mark('a', 3), 3));
    EXPECT_TRUE(RunCoroutineWithoutYields(host.Mark('b', 3), 4));
    EXPECT_EQ(host.marks, "aaabbb");
    EXPECT_THROW(RunCoroutineWithoutYields(AwaitStarted(&host), 9), Base::NotSupportedError);
}

}  // namespace

}  // namespace Hollowpine
