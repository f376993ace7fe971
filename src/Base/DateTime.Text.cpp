/*
 * Reads and writes dates by pattern. Items splits a pattern into fields and literals, which Write
 * turns into text and Reading matches against text. A Reading gathers raw fields first, and Result
 * then checks them together and builds the DateTime. The exact parser follows one given pattern to
 * the end of the text, while the lenient one tries a list of date patterns and lets a time and
 * zone follow.
 */
#include "Base/DateTime.h"

#include "Base/Errors.h"
#include "Base/TimeText.h"

#include <algorithm>
#include <ostream>

namespace Base {
namespace {

using TimeText::PatternItem;
using TimeText::Scanner;

constexpr std::string_view kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                        "July",    "August",   "September", "October", "November", "December"};
constexpr std::string_view kDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr std::string_view kHalves[] = {"AM", "PM"};

constexpr std::pair<std::string_view, std::string_view> kWholePatterns[] = {
    {"", "MM/dd/yyyy HH:mm:ss"},
    {"d", "MM/dd/yyyy"},
    {"D", "dddd, dd MMMM yyyy"},
    {"g", "MM/dd/yyyy HH:mm"},
    {"G", "MM/dd/yyyy HH:mm:ss"},
    {"o", "yyyy-MM-ddTHH:mm:ss.fffffff"},
    {"O", "yyyy-MM-ddTHH:mm:ss.fffffff"},
    {"r", "ddd, dd MMM yyyy HH:mm:ss 'GMT'"},
    {"R", "ddd, dd MMM yyyy HH:mm:ss 'GMT'"},
    {"s", "yyyy-MM-ddTHH:mm:ss"},
    {"t", "HH:mm"},
    {"T", "HH:mm:ss"},
    {"u", "yyyy-MM-dd HH:mm:ssZ"},
};

// What the lenient parser tries, in order.
constexpr std::string_view kDatePatterns[] = {"M/d/yyyy",   "yyyy-M-d",        "yyyy/M/d",    "M-d-yyyy",
                                              "d MMM yyyy", "ddd, d MMM yyyy", "MMM d, yyyy", "MMM d yyyy"};

// A lone letter from the table is swapped for its whole pattern. Other letters stay as fields: "M"
// alone is the month's number.
std::vector<PatternItem> Items(std::string_view pattern) {
    for (const auto& [letter, whole] : kWholePatterns) {
        if (pattern == letter)
            pattern = whole;
    }
    return TimeText::SplitPattern(pattern, "yMdHhmsft");
}

std::string Write(DateTime time, PatternItem item) {
    // Width 1 writes 7 as "7", width 2 as "07"; larger widths count as 2.
    const auto twoDigits = [item](int number) { return fmt::format("{:0{}}", number, std::min(item.width, 2)); };
    const auto name = [item](std::string_view full) { return std::string(item.width == 3 ? full.substr(0, 3) : full); };
    // Width 0 marks a literal, even if its letter is also a field's, so it is sent to the default
    // case.
    switch (item.width == 0 ? '\0' : item.letter) {
    case 'y': return item.width <= 2 ? twoDigits(time.Year() % 100) : fmt::format("{:0{}}", time.Year(), item.width);
    case 'M': return item.width <= 2 ? twoDigits(time.Month()) : name(kMonths[time.Month() - 1]);
    case 'd': return item.width <= 2 ? twoDigits(time.Day()) : name(kDays[static_cast<int>(time.DayOfWeek())]);
    case 'H': return twoDigits(time.Hour());
    // Maps 0 to 12, 12 to 12 and 13 to 1.
    case 'h': return twoDigits((time.Hour() + 11) % 12 + 1);
    case 'm': return twoDigits(time.Minute());
    case 's': return twoDigits(time.Second());
    case 'f': return TimeText::Fraction(time.Ticks() % TimeSpan::kTicksPerSecond, item.width);
    // "t" gives "A" or "P", "tt" the whole word.
    case 't': return std::string(kHalves[time.Hour() / 12].substr(0, item.width));
    default: return std::string(1, item.letter);
    }
}

// The fields of a text as they are read. Each Read returns whether the text held what it expects.
class Reading {
public:
    explicit Reading(std::string_view text) : scanner{text} {}

    // Stops at the first item that fails but keeps the fields read so far, so a failed Reading
    // must not be used for another pattern.
    bool ReadPattern(std::string_view pattern) {
        return std::ranges::all_of(Items(pattern), [this](PatternItem item) { return ReadItem(item); });
    }

    // Whatever may follow a date, to the end of the text.
    bool ReadOptionalTime() {
        scanner.SkipSpace();
        if (scanner.rest.empty())
            return true;
        // The 'T' is optional, so its result is ignored; a space, skipped above, separates as
        // well.
        scanner.Take('T');
        // Seconds are optional, but a second colon makes them required.
        if (!ReadPattern("H:m") || (scanner.Take(':') && !ReadSeconds()))
            return false;
        scanner.SkipSpace();
        half = scanner.Name(kHalves).value_or(kUnknown);
        scanner.SkipSpace();
        const bool zoneIsValid = ReadOptionalZone();
        scanner.SkipSpace();
        return zoneIsValid;
    }

    std::optional<DateTime> Result() const {
        // Text left over means the pattern did not cover it all. An hour above 12 contradicts AM,
        // though not PM.
        if (!scanner.rest.empty() || (half == 0 && hour > 12))
            return std::nullopt;
        // 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes 15; "13:00 PM" stays 13.
        const int hourOfDay = half == kUnknown || hour > 12 ? hour : hour % 12 + half * 12;
        try {
            // The constructor checks the ranges of the fields, so 30 February throws RangeError
            // and ends as nullopt, as does an offset that moves the time out of the years allowed.
            const DateTime time(year, month, day, hourOfDay, minute, second);
            // Compared before the offset is applied, as the weekday belongs to the date as
            // written.
            if (weekday != kUnknown && weekday != static_cast<int>(time.DayOfWeek()))
                return std::nullopt;
            // Subtracting gives UTC: 10:00+02:00 becomes 08:00.
            return time + TimeSpan(fraction) - offset;
        } catch (const RangeError&) {
            return std::nullopt;
        }
    }

private:
    static constexpr int kUnknown = -1;

    // A missing value still overwrites the field, but the false returned ends the reading. `added`
    // turns a name's index into a month: January is 0 + 1.
    static bool Store(int& field, std::optional<int> value, int added = 0) {
        field = value.value_or(0) + added;
        return value.has_value();
    }

    bool ReadItem(PatternItem item) {
        const auto twoDigits = [&] { return scanner.Number(std::min(item.width, 2), 2); };
        switch (item.width == 0 ? '\0' : item.letter) {
        case 'y':
            if (item.width > 2)
                return Store(year, scanner.Number(item.width, std::max(item.width, 4)));
            // Two-digit years are read first, then stored again with their century: 49 becomes
            // 2049 and 50 becomes 1950.
            return Store(year, twoDigits()) && Store(year, year, year < 50 ? 2000 : 1900);
        case 'M': return item.width <= 2 ? Store(month, twoDigits()) : Store(month, scanner.Name(kMonths), 1);
        // A day's name does not choose the date; Result only checks it against the date.
        case 'd': return item.width <= 2 ? Store(day, twoDigits()) : Store(weekday, scanner.Name(kDays));
        case 'H': return Store(hour, twoDigits());
        case 'h': return Store(hour, twoDigits()) && hour <= 12;
        case 'm': return Store(minute, twoDigits());
        case 's': return Store(second, twoDigits());
        // Least and most are the same here, so "fff" wants three digits, unlike the lenient
        // ReadSeconds.
        case 'f': return Store(fraction, scanner.FractionTicks(item.width, item.width));
        case 't': return Store(half, scanner.Name(kHalves));
        default: return scanner.Take(item.letter);
        }
    }

    bool ReadSeconds() {
        constexpr int kMostDecimals = 20;
        return Store(second, scanner.Number(1, 2)) &&
               (!scanner.Take('.') || Store(fraction, scanner.FractionTicks(1, kMostDecimals)));
    }

    bool ReadOptionalZone() {
        // These leave the offset at zero, as does text with no sign, which is left for Result to
        // refuse.
        if (scanner.TakeWord("Z") || scanner.TakeWord("GMT") || scanner.TakeWord("UTC"))
            return true;
        const bool west = scanner.Take('-');
        if (!west && !scanner.Take('+'))
            return true;
        // The colon and minutes may be left out: "+2", "+0230" and "+02:30" are all read.
        const auto hours = scanner.Number(1, 2);
        scanner.Take(':');
        const TimeSpan distance(hours.value_or(0), scanner.Number(2, 2).value_or(0), 0);
        offset = west ? -distance : distance;
        // A sign without hours is refused, as is a distance beyond 14 hours either way.
        return hours && distance <= TimeSpan(14, 0, 0);
    }

    Scanner scanner;
    // Fields that a pattern lacks keep these defaults, so "HH:mm" alone gives a time on
    // 0001-01-01.
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int fraction = 0;
    int half = kUnknown;
    int weekday = kUnknown;
    TimeSpan offset;
};

DateTime Required(std::optional<DateTime> time, std::string_view text) {
    if (!time)
        throw FormatError("'{}' is not a date and time.", text);
    return *time;
}

}  // namespace

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    Scanner trimmed{text};
    trimmed.SkipSpace();
    for (const std::string_view pattern : kDatePatterns) {
        Reading reading(trimmed.rest);
        // The first pattern that fits decides, even if Result then refuses: "13/1/2024" fits
        // "M/d/yyyy", fails on month 13, and no other pattern is tried. "2024/1/2" does not fit it
        // and goes on to the later ones.
        if (reading.ReadPattern(pattern) && reading.ReadOptionalTime())
            return reading.Result();
    }
    return std::nullopt;
}

DateTime DateTime::Parse(std::string_view text) {
    return Required(TryParse(text), text);
}

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view pattern) {
    // Leading space is not skipped here, and no time may follow unless the pattern has it.
    Reading reading(text);
    return reading.ReadPattern(pattern) ? reading.Result() : std::nullopt;
}

DateTime DateTime::ParseExact(std::string_view text, std::string_view pattern) {
    return Required(TryParseExact(text, pattern), text);
}

std::string DateTime::ToString() const {
    return ToString("G");
}

std::string DateTime::ToString(std::string_view pattern) const {
    std::string text;
    for (const PatternItem item : Items(pattern))
        text += Write(*this, item);
    return text;
}

std::ostream& operator<<(std::ostream& stream, DateTime time) {
    // "o" writes all seven decimals, so times one tick apart look different.
    return stream << time.ToString("o");
}

}  // namespace Base
