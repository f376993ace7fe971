/*
 * Does the arithmetic, reading and writing of time spans. Sums are formed in 128 bits and pass
 * through Checked, which narrows them to 64 bits or throws, so an overflow is caught before it can
 * wrap. Reading runs a TimeText::Scanner over the text from front to back; writing goes through a
 * pattern that TimeText::SplitPattern takes apart.
 */
#include "Base/TimeSpan.h"

#include "Base/Errors.h"
#include "Base/TimeText.h"

#include <cmath>
#include <ostream>
#include <utility>

namespace Base {
namespace {

__extension__ using WideTicks = __int128;

bool Fits(WideTicks ticks) {
    return ticks >= TimeSpan::MinValue().Ticks() && ticks <= TimeSpan::MaxValue().Ticks();
}

[[noreturn]] void ThrowTooLong() {
    throw OverflowError("The time span is too long.");
}

TimeSpan Checked(WideTicks ticks) {
    if (!Fits(ticks))
        ThrowTooLong();
    return TimeSpan(static_cast<int64_t>(ticks));
}

// Reads "h:m[:s[.fraction]]" from after the hours.
std::optional<TimeSpan> ScanClock(TimeText::Scanner& scanner, std::optional<int> hours) {
    // The minutes are required. A colon after them makes the seconds required, and a point after
    // those the decimals. A part left out counts as 0, a broken one as nullopt.
    const auto minutes = scanner.Take(':') ? scanner.Number(1, 2) : std::nullopt;
    const bool hasSeconds = scanner.Take(':');
    const auto seconds = hasSeconds ? scanner.Number(1, 2) : 0;
    const auto fraction = hasSeconds && scanner.Take('.') ? scanner.FractionTicks(1, 7) : 0;
    if (!hours || !minutes || !seconds || !fraction || *hours > 23 || *minutes > 59 || *seconds > 59)
        return std::nullopt;
    return TimeSpan(*hours, *minutes, *seconds) + TimeSpan(*fraction);
}

}  // namespace

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
    // The components may be negative or beyond their usual range: 90 minutes alone make 01:30:00.
    const WideTicks totalSeconds = ((WideTicks{days} * 24 + hours) * 60 + minutes) * 60 + seconds;
    *this = Checked((totalSeconds * 1000 + milliseconds) * kTicksPerMillisecond);
}

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    // The comparison is negated so that NaN, for which < is false, throws too. std::llround then
    // gets only values whose result fits.
    if (!(std::abs(milliseconds) < MaxValue().TotalMilliseconds()))
        ThrowTooLong();
    return Checked(WideTicks{std::llround(milliseconds)} * kTicksPerMillisecond);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    return Checked(WideTicks{ticks} + other.ticks);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    return Checked(WideTicks{ticks} - other.ticks);
}

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text) {
    TimeText::Scanner scanner{text};
    scanner.SkipSpace();
    const int sign = scanner.Take('-') ? -1 : 1;
    std::optional<int> days = scanner.Number(1, 8);
    // What was read as days turns out to be the hours when a colon follows: "5:30" moves the 5
    // over and leaves 0 days, while "2.05:30" keeps 2 days. With neither a point nor a colon the
    // clock stays zero.
    std::optional<TimeSpan> clock = Zero();
    if (scanner.Take('.'))
        clock = ScanClock(scanner, scanner.Number(1, 2));
    else if (scanner.rest.starts_with(':'))
        clock = ScanClock(scanner, std::exchange(days, 0));
    scanner.SkipSpace();
    if (!days || !clock || !scanner.rest.empty())
        return std::nullopt;

    // The sign is applied to the wide sum, so that MinValue, whose magnitude is one tick more than
    // MaxValue, can be read.
    const WideTicks total = sign * (WideTicks{*days} * kTicksPerDay + clock->ticks);
    return Fits(total) ? std::optional(Checked(total)) : std::nullopt;
}

TimeSpan TimeSpan::Parse(std::string_view text) {
    if (const auto span = TryParse(text))
        return *span;
    throw FormatError("'{}' is not a time span.", text);
}

std::string TimeSpan::ToString() const {
    return ToString(fmt::format("{}{}hh:mm:ss{}", ticks < 0 ? "-" : "", Days() != 0 ? "d." : "",
                                ticks % kTicksPerSecond != 0 ? ".fffffff" : ""));
}

std::string TimeSpan::ToString(std::string_view pattern) const {
    std::string text;
    for (const auto [letter, width] : TimeText::SplitPattern(pattern, "dhmsf")) {
        const auto padded = [width](int component) { return fmt::format("{:0{}}", std::abs(component), width); };
        switch (width == 0 ? '\0' : letter) {
        case 'd': text += padded(Days()); break;
        case 'h': text += padded(Hours()); break;
        case 'm': text += padded(Minutes()); break;
        case 's': text += padded(Seconds()); break;
        // Only the part below a second goes to std::abs, which could not negate the lowest tick
        // count.
        case 'f': text += TimeText::Fraction(std::abs(ticks % kTicksPerSecond), width); break;
        default: text += letter;
        }
    }
    return text;
}

std::ostream& operator<<(std::ostream& stream, TimeSpan span) {
    return stream << span.ToString();
}

}  // namespace Base
