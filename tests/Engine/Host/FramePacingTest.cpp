#include "Engine/Host/Window.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto kBeat = std::chrono::nanoseconds(std::nano::den / 60);

TEST(FramePacingTest, AFrameIsDueABeatAfterTheLastUnlessItFellAWholeBeatBehind) {
    const Clock::time_point start{1h};
    const struct {
        const char* what;
        std::chrono::nanoseconds now;  // after the last frame was due
        int rate;
        std::chrono::nanoseconds due;  // after the last frame was due
    } cases[] = {
        {"early: waits for its beat", 5ms, 60, kBeat},
        {"late by less than a beat: made up for at once", kBeat + 10ms, 60, kBeat},
        {"late by a beat exactly: still made up for", 2 * kBeat, 60, kBeat},
        {"late by more: starts afresh", 2 * kBeat + 1ms, 60, 2 * kBeat + 1ms},
        {"another rate", 5ms, 30, std::chrono::nanoseconds(std::nano::den / 30)},
        {"no rate: at once", 5ms, 0, 5ms},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NextFrameDue(start, start + c.now, c.rate) - start, c.due) << c.what;
}

TEST(FramePacingTest, FramesThatTakeABeatOnAverageKeepTheRate) {
    // Frames taking 20 and 13 ms in turn, less than a beat on average: each starts once the last is done and it is due.
    Clock::time_point due{1h};
    const Clock::time_point start = due;
    Clock::time_point now = due;
    constexpr int kFrames = 600;
    for (int frame = 0; frame < kFrames; ++frame) {
        now = std::max(now, due) + (frame % 2 == 0 ? 20ms : 13ms);
        due = NextFrameDue(due, now, 60);
    }
    EXPECT_LE(now - start, kFrames * kBeat + 20ms);
    // Frames of 20 ms alone fall behind: the beat starts afresh once they are a beat late, and is never further behind.
    for (int frame = 0; frame < 10; ++frame) {
        now = std::max(now, due) + 20ms;
        due = NextFrameDue(due, now, 60);
        EXPECT_LE(now - due, kBeat);
    }
}

}  // namespace
}  // namespace Engine
