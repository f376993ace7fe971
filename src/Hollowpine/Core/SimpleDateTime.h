#pragma once

#include "Base/DateTime.h"
#include "Base/Reflection/Describe.h"

namespace Hollowpine {

// A date and time to the second, as plain fields. Convert it to compare it.
struct SimpleDateTime {
    static const SimpleDateTime reset;  // the earliest date

    constexpr SimpleDateTime() = default;
    constexpr SimpleDateTime(int year, int month, int day, int hour, int minute, int second)
        : Year(year), Month(month), Day(day), Hour(hour), Minute(minute), Second(second) {}
    SimpleDateTime(Base::DateTime time);

    // Fields that make no date, such as a default value's zeros, throw RangeError.
    Base::DateTime ToDateTime() const { return {Year, Month, Day, Hour, Minute, Second}; }
    operator Base::DateTime() const { return ToDateTime(); }
    // "5/3/2024 7:4:9", the day first.
    std::string ToString() const;

    int Year = 0;
    int Month = 0;
    int Day = 0;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;

    DESCRIBE_RECORD(SimpleDateTime, Year, Month, Day, Hour, Minute, Second)
};

inline constexpr SimpleDateTime SimpleDateTime::reset{1, 1, 1, 0, 0, 0};

// A date and time as its count of ticks.
struct SimpleTickDateTime {
    explicit SimpleTickDateTime(int64_t ticks = 0) : Ticks(ticks) {}
    SimpleTickDateTime(Base::DateTime time) : Ticks(time.Ticks()) {}

    operator Base::DateTime() const { return Base::DateTime(Ticks); }

    int64_t Ticks;
};

int SecondsSinceDayStart(Base::DateTime dateTime);

}  // namespace Hollowpine
