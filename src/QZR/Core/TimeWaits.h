#pragma once

#include "Base/DateTime.h"

#include <cstdint>

namespace QZR {

// Waits until some milliseconds of game time have passed, so a time scale of 0 holds it.
class WaitForMilliseconds {
public:
    explicit WaitForMilliseconds(int milliseconds) { Set(milliseconds); }

    void Set(int milliseconds);
    bool KeepWaiting() const;
    bool IsDone() const { return !KeepWaiting(); }

    int32_t endTime = 0;
};

// Waits until a moment of the wall clock, which is taken as UTC.
class WaitUntilDateTime {
public:
    explicit WaitUntilDateTime(Base::DateTime dateTime) : endTime(dateTime) {}

    bool KeepWaiting() const;
    bool IsDone() const { return !KeepWaiting(); }

    Base::DateTime endTime;
};

}  // namespace QZR
