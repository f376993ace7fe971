/*
 * Represents a length of time as one signed 64-bit count of ticks, from which components and
 * totals are worked out on each call. Components come from integer division, which cuts toward
 * zero, and totals from floating-point division. The factories that take a double meet in
 * FromMilliseconds, while negation and Abs go through subtraction, so the range check holds for
 * them as well.
 */
#pragma once

#include <fmt/format.h>

#include <compare>
#include <cstdint>
#include <iosfwd>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace Base {

// A signed length of time in ticks of 100 ns. Whatever would leave the 64-bit range throws OverflowError.
class TimeSpan {
public:
    static constexpr int64_t kTicksPerMillisecond = 10'000;
    static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    // Explicit, so a bare number does not turn into a span of ticks unasked.
    constexpr explicit TimeSpan(int64_t ticks) : ticks(ticks) {}
    // Three numbers start at the hours, four or five at the days: TimeSpan(1, 2, 3) is 01:02:03,
    // and TimeSpan(1, 2, 3, 4) is 1.02:03:04.
    TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    static constexpr TimeSpan Zero() { return {}; }
    static constexpr TimeSpan MinValue() { return TimeSpan(std::numeric_limits<int64_t>::min()); }
    // A little over 10,675,199 days, so Days() fits in an int.
    static constexpr TimeSpan MaxValue() { return TimeSpan(std::numeric_limits<int64_t>::max()); }
    // These round to the nearest millisecond.
    static TimeSpan FromDays(double days) { return FromMilliseconds(days * 86'400'000); }
    static TimeSpan FromHours(double hours) { return FromMilliseconds(hours * 3'600'000); }
    static TimeSpan FromMinutes(double minutes) { return FromMilliseconds(minutes * 60'000); }
    static TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * 1000); }
    static TimeSpan FromMilliseconds(double milliseconds);

    // "[-]d" or "[-][d.]h:m[:s[.fraction]]". Parse throws FormatError.
    static std::optional<TimeSpan> TryParse(std::string_view text);
    static TimeSpan Parse(std::string_view text);
    // "[-][d.]hh:mm:ss[.fffffff]"
    std::string ToString() const;
    // Runs of d, h, m, s and f are the components, without a sign; \ and quotes mark literal text.
    std::string ToString(std::string_view pattern) const;

    constexpr int64_t Ticks() const { return ticks; }
    // The components: each has the span's sign.
    constexpr int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
    // For -90 minutes Hours() is -1 and Minutes() is -30, as % keeps the sign of the dividend.
    constexpr int Hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks / kTicksPerMillisecond % 1000); }

    // A double holds 53 bits exactly, so the totals of very long spans can lose their last ticks.
    constexpr double TotalDays() const { return static_cast<double>(ticks) / kTicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(ticks) / kTicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks) / kTicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks) / kTicksPerMillisecond; }

    // MinValue has no positive counterpart in 64 bits, so this and the negation below throw
    // OverflowError for it.
    TimeSpan Abs() const { return ticks < 0 ? -*this : *this; }
    TimeSpan operator-() const { return Zero() - *this; }
    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    int64_t ticks = 0;
};

std::ostream& operator<<(std::ostream& stream, TimeSpan span);

}  // namespace Base

template <>
struct fmt::formatter<Base::TimeSpan> : formatter<std::string_view> {
    // The base class reads the format specification, so width and alignment apply to the finished
    // text: "{:>12}" puts four spaces before "01:30:00".
    auto format(Base::TimeSpan span, format_context& context) const {
        return formatter<std::string_view>::format(span.ToString(), context);
    }
};
