#pragma once

#include "Base/TimeSpan.h"

namespace Base {

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A date and a time of day in the years 1 to 9999, in ticks of 100 ns from 0001-01-01. It knows no clock and no time
// zone: Engine::Time gives the present, local or UTC. Whatever would leave the range throws RangeError.
class DateTime {
public:
    static constexpr int64_t kMaxTicks = 3'652'059 * TimeSpan::kTicksPerDay - 1;

    constexpr DateTime() = default;
    explicit DateTime(int64_t ticks);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    static constexpr DateTime MinValue() { return {}; }
    static DateTime MaxValue() { return DateTime(kMaxTicks); }
    static DateTime UnixEpoch() { return DateTime(719'162 * TimeSpan::kTicksPerDay); }
    static DateTime FromUnixSeconds(int64_t seconds) { return UnixEpoch().AddSeconds(static_cast<double>(seconds)); }
    int64_t ToUnixSeconds() const;
    int64_t ToUnixMilliseconds() const;

    static int DaysInMonth(int year, int month);

    // Reads "M/d/yyyy", "yyyy-M-d", "yyyy/M/d", "[ddd, ]d MMM yyyy" or "MMM d, yyyy", then an optional time with an
    // optional AM or PM and zone. A time with an offset comes back as UTC. Parse throws FormatError.
    static std::optional<DateTime> TryParse(std::string_view text);
    static DateTime Parse(std::string_view text);
    static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view pattern);
    static DateTime ParseExact(std::string_view text, std::string_view pattern);
    // "MM/dd/yyyy HH:mm:ss"
    std::string ToString() const;
    // Runs of y, M, d, H, h, m, s, f and t are fields (MMM and ddd, or longer, are English names); \ and quotes mark
    // literal text. The lone letters d, D, g, G, o, r, s, t, T and u stand for whole patterns.
    std::string ToString(std::string_view pattern) const;

    constexpr int64_t Ticks() const { return ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    Base::DayOfWeek DayOfWeek() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }
    // Midnight at the start of this day.
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks % TimeSpan::kTicksPerDay); }

    // A day that the month lacks becomes its last.
    DateTime AddYears(int years) const { return AddMonths(int64_t{years} * 12); }
    DateTime AddMonths(int64_t months) const;
    // These round to the nearest millisecond.
    DateTime AddDays(double days) const { return AddMilliseconds(days * 86'400'000); }
    DateTime AddHours(double hours) const { return AddMilliseconds(hours * 3'600'000); }
    DateTime AddMinutes(double minutes) const { return AddMilliseconds(minutes * 60'000); }
    DateTime AddSeconds(double seconds) const { return AddMilliseconds(seconds * 1000); }
    DateTime AddMilliseconds(double milliseconds) const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const;
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan(ticks - other.ticks); }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    int64_t ticks = 0;
};

std::ostream& operator<<(std::ostream& stream, DateTime time);

}  // namespace Base

template <>
struct fmt::formatter<Base::DateTime> : formatter<std::string_view> {
    auto format(Base::DateTime time, format_context& context) const {
        return formatter<std::string_view>::format(time.ToString(), context);
    }
};
