/*
 * Keeps the frame clocks and the wall clock. Clock::Pass counts real seconds as they are,
 * BeginFrame adds a clamped and scaled delta to game time, and RunFixedSteps lets the fixed clock
 * catch up with that. The wall clock is the machine's until SetNow replaces it with a simulated
 * one, which Pass moves on and Reset drops.
 */
#include "Engine/Time.h"

#include "Engine/Clock.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>

namespace Engine {
namespace {

using Base::DateTime;
using Base::TimeSpan;

struct FrameClock {
    double elapsed = 0;
    double realElapsed = 0;
    double fixedElapsed = 0;
    int64_t frameCount = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float fixedDelta = 0.02f;
    // Caps what a long frame adds: after 2 real seconds, game time at scale 1 moves by a third of
    // a second, which also bounds the fixed steps to catch up on.
    float maximumDelta = 1.0f / 3;
    float scale = 1;
    bool isInFixedStep = false;
} frame;

// Atomic, unlike the frame's fields, because the wall clock may be read from any thread.
std::atomic<bool> isSimulated;
std::atomic<int64_t> simulatedUtcTicks;
std::atomic<int64_t> simulatedOffsetTicks;

DateTime MachineUtcNow() {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::UnixEpoch() + TimeSpan(std::chrono::duration_cast<Ticks>(sinceEpoch).count());
}

TimeSpan MachineOffset(DateTime utc) {
    const std::time_t seconds = utc.ToUnixSeconds();
    std::tm local{};
    localtime_r(&seconds, &local);
    return TimeSpan(local.tm_gmtoff * TimeSpan::kTicksPerSecond);
}

}  // namespace

float Time::Delta() {
    return frame.isInFixedStep ? frame.fixedDelta : frame.delta;
}
float Time::UnscaledDelta() {
    return frame.unscaledDelta;
}
float Time::FixedDelta() {
    return frame.fixedDelta;
}
double Time::Elapsed() {
    return frame.elapsed;
}
double Time::RealElapsed() {
    return frame.realElapsed;
}
int64_t Time::FrameCount() {
    return frame.frameCount;
}
float Time::Scale() {
    return frame.scale;
}
void Time::SetScale(float scale) {
    frame.scale = std::max(scale, 0.0f);
}

DateTime Time::UtcNow() {
    return isSimulated ? DateTime(simulatedUtcTicks) : MachineUtcNow();
}

DateTime Time::Now() {
    const DateTime utc = UtcNow();
    return utc + OffsetAt(utc);
}

TimeSpan Time::OffsetAt(DateTime utc) {
    return isSimulated ? TimeSpan(simulatedOffsetTicks) : MachineOffset(utc);
}

void Time::SetNow(DateTime local, TimeSpan aheadOfUtc) {
    simulatedUtcTicks = (local - aheadOfUtc).Ticks();
    simulatedOffsetTicks = aheadOfUtc.Ticks();
    // Set last, so a thread that sees the flag finds the ticks already stored.
    isSimulated = true;
}

void Clock::Reset() {
    frame = {};
    isSimulated = false;
}

void Clock::Pass(double realSeconds) {
    frame.realElapsed += realSeconds;
    // Also runs while the machine's clock is in use; SetNow overwrites the sum.
    simulatedUtcTicks += std::llround(realSeconds * TimeSpan::kTicksPerSecond);
}

void Clock::BeginFrame(double realSeconds) {
    ++frame.frameCount;
    // Clamped before scaling, so at scale 2 the delta can still reach two thirds of a second.
    frame.unscaledDelta = std::min(static_cast<float>(realSeconds), frame.maximumDelta);
    frame.delta = frame.unscaledDelta * frame.scale;
    frame.elapsed += frame.delta;
}

void Clock::RunFixedSteps(Base::FunctionRef<void()> step) {
    frame.isInFixedStep = true;
    // What is less than a step waits for later frames: from 0 to 0.05 elapsed, two steps of 0.02
    // run and 0.01 is left over.
    while (frame.fixedElapsed + frame.fixedDelta <= frame.elapsed) {
        frame.fixedElapsed += frame.fixedDelta;
        step();
    }
    frame.isInFixedStep = false;
}

}  // namespace Engine
