/*
 * Works out when the timed waits end, by game time or by UTC.
 */
#include "QZR/Core/TimeWaits.h"

#include "Base/Maths.h"
#include "Engine/Time.h"

namespace QZR {
namespace {

int32_t NowInMilliseconds() {
    return Base::TruncateToInt(Engine::Time::Elapsed() * 1000);
}

}  // namespace

void WaitForMilliseconds::Set(int milliseconds) {
    // Set(500) at 2 seconds gives 2500, and the first poll at 2500 or later ends the wait.
    endTime = Base::WrappingAdd(milliseconds, NowInMilliseconds());
}

bool WaitForMilliseconds::KeepWaiting() const {
    return NowInMilliseconds() < endTime;
}

bool WaitUntilDateTime::KeepWaiting() const {
    return Engine::Time::UtcNow().Ticks() < endTime.Ticks();
}

}  // namespace QZR
