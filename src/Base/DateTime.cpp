/*
 * Converts between a count of ticks and calendar fields, and does arithmetic on dates. The ticks
 * are the sole state: the calendar fields are worked out from them through std::chrono on request.
 * New values pass through a range check that throws RangeError, so other methods can count on
 * ticks from 0 to kMaxTicks.
 */
#include "Base/DateTime.h"

#include "Base/Errors.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace Base {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;

[[noreturn]] void ThrowOutOfRange() {
    throw RangeError("There is no such date and time in the years 1 to 9999.");
}

void RequireWithin(int64_t value, int64_t lowest, int64_t highest) {
    if (value < lowest || value > highest)
        ThrowOutOfRange();
}

// The division drops the time of day; as ticks are not negative, it rounds down to the day's
// start.
chrono::year_month_day Calendar(int64_t ticks) {
    return kFirstDay + chrono::days(ticks / TimeSpan::kTicksPerDay);
}

}  // namespace

DateTime::DateTime(int64_t ticks) : ticks(ticks) {
    RequireWithin(ticks, 0, kMaxTicks);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    // DaysInMonth comes first because it also checks the year and month, so the date below is
    // built from valid parts. 29 February 2023 throws, as that month has 28 days.
    RequireWithin(day, 1, DaysInMonth(year, month));
    RequireWithin(hour, 0, 23);
    RequireWithin(minute, 0, 59);
    RequireWithin(second, 0, 59);
    RequireWithin(millisecond, 0, 999);
    const auto days = chrono::sys_days(chrono::year(year) / month / day) - kFirstDay;
    ticks = TimeSpan(static_cast<int>(days.count()), hour, minute, second, millisecond).Ticks();
}

int64_t DateTime::ToUnixSeconds() const {
    // Dividing each side before subtracting rounds down even before 1970: one tick before the
    // epoch gives -1, not 0.
    return ticks / TimeSpan::kTicksPerSecond - UnixEpoch().ticks / TimeSpan::kTicksPerSecond;
}

int64_t DateTime::ToUnixMilliseconds() const {
    // Milliseconds count forward from the rounded-down second: half a second before the epoch is
    // -1000 + 500 = -500.
    return ToUnixSeconds() * 1000 + Millisecond();
}

int DateTime::DaysInMonth(int year, int month) {
    RequireWithin(year, 1, 9999);
    RequireWithin(month, 1, 12);
    return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

int DateTime::Year() const {
    return static_cast<int>(Calendar(ticks).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(Calendar(ticks).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(Calendar(ticks).day()));
}

int DateTime::DayOfYear() const {
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

DayOfWeek DateTime::DayOfWeek() const {
    // c_encoding counts from Sunday as 0, the order of the enum.
    return static_cast<Base::DayOfWeek>(chrono::weekday(Calendar(ticks)).c_encoding());
}

DateTime DateTime::AddMonths(int64_t months) const {
    // Wide enough to cross the whole range of years, and small enough for the cast to int below.
    RequireWithin(months, -120'000, 120'000);
    // Months counted from year 0: January 2024 plus one is 24289, which splits into year 2024 and
    // month 2. A total that falls before year 1 is refused by DaysInMonth.
    const int total = Year() * 12 + Month() - 1 + static_cast<int>(months);
    const int year = total / 12;
    const int month = total % 12 + 1;
    // 31 January 2024 plus a month becomes 29 February.
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))) + TimeOfDay();
}

DateTime DateTime::AddMilliseconds(double milliseconds) const {
    // Negated so that NaN, which fails any comparison, is refused too.
    if (!(std::abs(milliseconds) <= TimeSpan(kMaxTicks).TotalMilliseconds()))
        ThrowOutOfRange();
    return *this + TimeSpan::FromMilliseconds(milliseconds);
}

DateTime DateTime::operator+(TimeSpan span) const {
    // With both terms within kMaxTicks, the sum cannot overflow 64 bits before the constructor
    // checks it.
    RequireWithin(span.Ticks(), -kMaxTicks, kMaxTicks);
    return DateTime(ticks + span.Ticks());
}

DateTime DateTime::operator-(TimeSpan span) const {
    RequireWithin(span.Ticks(), -kMaxTicks, kMaxTicks);
    return DateTime(ticks - span.Ticks());
}

}  // namespace Base
