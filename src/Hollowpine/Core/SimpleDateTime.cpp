/*
 * Splits a date into six fields, prints them, and counts the seconds of a day.
 */
#include "Hollowpine/Core/SimpleDateTime.h"

namespace Hollowpine {

// Anything finer than a second is dropped here.
SimpleDateTime::SimpleDateTime(Base::DateTime time)
    : SimpleDateTime(time.Year(), time.Month(), time.Day(), time.Hour(), time.Minute(), time.Second()) {}

std::string SimpleDateTime::ToString() const {
    return fmt::format("{}/{}/{} {}:{}:{}", Day, Month, Year, Hour, Minute, Second);
}

// 01:02:03 gives 3600 + 120 + 3 = 3723.
int SecondsSinceDayStart(Base::DateTime dateTime) {
    return dateTime.Hour() * 3600 + dateTime.Minute() * 60 + dateTime.Second();
}

}  // namespace Hollowpine
