/*
 * Changes the engine's time scale through nested pauses, lerps and cheats. Pause and StartLerp
 * save the running scale in one shared slot, and the last Play or EndLerp puts it back; Lerp sets
 * fractions of the saved value in between. The time-changing cheats also append the resulting
 * scale to the latest cheat message.
 */
#include "QZR/Debug/TimeScale.h"

#include "Base/Errors.h"
#include "Base/Reflection/Describe.h"
#include "Engine/Runtime.h"
#include "Engine/Time.h"
#include "QZR/Debug/CheatFunction.h"
#include "QZR/Debug/CheatMessages.h"
#include "QZR/Extensions/StringExtensions.h"

#include <fmt/format.h>

namespace QZR {
namespace {

constexpr float kSmallest = 0.1f;

struct State {
    int pauseCount = 0;
    float previousTimeScale = 0;
    bool lerpStarted = false;
};

State state;

void Reset() {
    state = {};
    TimeScale::hasHistory = false;
}

AT_STARTUP(Engine::Runtime::onShutdown.Add(&Reset));

// When a cheat runs through CheatInfo::Execute, its call is announced first, so the scale lands on
// that same line, after the call.
void Announce() {
    CheatMessages::Append(TimeScale::ShowTimeScale());
}

}  // namespace

void TimeScale::Set(float t) {
    Engine::Time::SetScale(t);
}

void TimeScale::Force(float scale) {
    if (scale <= 0)
        throw Base::InvalidOperationError("scale should not be forced to 0, use Pause {}", GetHistory());
    Engine::Time::SetScale(scale);
}

void TimeScale::Pause() {
    // Only the first of nested pauses saves: from scale 2, two Pause calls and two Play calls
    // return to 2 at the second Play. Saving again at scale 0 would store 1.
    if (state.pauseCount == 0) {
        SaveTimeScale();
        Engine::Time::SetScale(0);
    }
    ++state.pauseCount;
}

void TimeScale::Play() {
    --state.pauseCount;
    // A Play without a Pause is absorbed by the clamp to 0, so it cannot cancel a later Pause.
    if (state.pauseCount == 0)
        RestoreTimeScale();
    else if (state.pauseCount < 0)
        state.pauseCount = 0;
}

// Drops all nested pauses at once. A started lerp stays started and goes on from the saved 1.
void TimeScale::Reset() {
    state.pauseCount = 0;
    state.previousTimeScale = 1;
    Engine::Time::SetScale(1);
}

void TimeScale::SaveTimeScale() {
    const float scale = Engine::Time::Scale();
    state.previousTimeScale = scale > 0 ? scale : 1;
}

void TimeScale::RestoreTimeScale() {
    Engine::Time::SetScale(state.previousTimeScale > 0 ? state.previousTimeScale : 1);
}

void TimeScale::StartLerp() {
    if (state.lerpStarted)
        throw Base::InvalidOperationError("Already lerping {}", GetHistory());
    // A save during a pause would overwrite the scale that Play is to restore.
    if (state.pauseCount > 0)
        throw Base::InvalidOperationError("Can't lerp in pause {}", GetHistory());
    state.lerpStarted = true;
    SaveTimeScale();
}

void TimeScale::Lerp(float t) {
    if (!state.lerpStarted)
        throw Base::InvalidOperationError("Lerp not started {}", GetHistory());
    // Measured from the saved scale, not the current one, so repeated calls do not compound: saved
    // 2 and t 0.25 give 0.5.
    Engine::Time::SetScale(state.previousTimeScale * std::clamp(t, 0.0f, 1.0f));
}

void TimeScale::EndLerp() {
    if (!state.lerpStarted)
        throw Base::InvalidOperationError("Wasn't Lerping! {}", GetHistory());
    state.lerpStarted = false;
    RestoreTimeScale();
}

std::string TimeScale::ShowTimeScale() {
    return InRed(fmt::format("SetTimeScale(x{:.1f})", Engine::Time::Scale()));
}

int TimeScale::PauseCount() {
    return state.pauseCount;
}

void TimeScale::SpeedUpTime() {
    const float scale = Engine::Time::Scale();
    // Steps are whole from 1 upward and tenths below: 0.5 becomes 0.6, 1 becomes 2.
    Engine::Time::SetScale(scale >= 1 ? scale + 1 : scale + 0.1f);
    Announce();
}

void TimeScale::SlowDownTime() {
    const float scale = Engine::Time::Scale();
    if (scale > 1)
        Engine::Time::SetScale(scale - 1);
    else if (scale > kSmallest)
        Engine::Time::SetScale(scale - 0.1f);
    Announce();
}

void TimeScale::SetTimeScale(float scale) {
    // Raises 0 and negative values to 0.1, so this cheat cannot stop time.
    Engine::Time::SetScale(std::max(scale, kSmallest));
    Announce();
}

void TimeScale::PauseTime() {
    Pause();
    Announce();
}

void TimeScale::ResetTime() {
    Reset();
    Announce();
}

void TimeScale::ShowTimeHistory() {
    CheatMessages::Append(GetHistory());
}

MARK_STATIC(TimeScale, SpeedUpTime, CheatFunctionAttribute(CheatCategory::Time, false))
MARK_STATIC(TimeScale, SlowDownTime, CheatFunctionAttribute(CheatCategory::Time, false))
MARK_STATIC(TimeScale, SetTimeScale, CheatFunctionAttribute(CheatCategory::Time, true).Display("ShowTimeScale"),
            "scale")
MARK_STATIC(TimeScale, PauseTime, CheatFunctionAttribute(CheatCategory::Time, false))
MARK_STATIC(TimeScale, ResetTime, CheatFunctionAttribute(CheatCategory::Time, false))
MARK_STATIC(TimeScale, ShowTimeHistory, CheatFunctionAttribute(CheatCategory::Time, true))
MARK_STATIC(TimeScale, ShowTimeScale, Base::Mark())

}  // namespace QZR
