#include "Base/Format.h"
#include "Base/Text.h"
#include "Formulon/Functions/Library.h"
#include "Formulon/Functions/TextTools.h"

namespace Formulon::Functions {
namespace {

using Base::BigInteger;
using Text = Value::Text;

// Hours, minutes or seconds in a format of text(): "[hh]" and "[h]" are the total, "hh" and "h" the part of a day.
struct Unit {
    char16_t letter;
    int perDay;
};
constexpr Unit kHours{'h', 24};
constexpr Unit kMinutes{'m', 1440};
constexpr Unit kSeconds{'s', 86400};

// Replaces what matches in either case, and leaves the case of all else alone.
Text ReplaceAnyCase(const Text& text, const Text& placeholder, const Text& replacement) {
    const Text lower = Lower(text);
    Text result;
    size_t done = 0;
    for (size_t at = IndexOf(lower, placeholder); at != Text::npos; at = IndexOf(lower, placeholder, done)) {
        result.append(text, done, at - done).append(replacement);
        done = at + placeholder.size();
    }
    return result.append(text, done);
}

// Only the first of a unit's four placeholders that `probe` holds is filled in. Hours match in either case, minutes
// only in lower case, and seconds in either case only as a lone letter.
Text FillUnit(const Text& text, const Text& probe, Unit unit, const BigInteger& days) {
    for (const auto& [width, bracketed] : {std::pair{2, true}, {2, false}, {1, true}, {1, false}}) {
        const Text letters(width, unit.letter);
        const Text placeholder = bracketed ? u'[' + letters + u']' : letters;
        if (IndexOf(probe, placeholder) == Text::npos)
            continue;

        const int total = placeholder == u"ss" ? 0 : (days * unit.perDay).ToInt32();
        const Text digits = Base::ToUtf16(fmt::format("{:0{}}", bracketed ? total : 0, width));
        const bool anyCase = unit.letter == kHours.letter || placeholder == u"s";
        return anyCase ? ReplaceAnyCase(text, placeholder, digits) : ReplaceAll(text, placeholder, digits);
    }
    return text;
}

Value textFunction(Arguments args) {
    const auto* days = args[0].If<BigInteger>();
    if (args.size() == 1 || !days)
        return Common::ToString(args[0]);

    const Text format = Common::ToString(args[1]);
    Text text = FillUnit(format, Lower(format), kHours, *days);
    text = FillUnit(text, format, kMinutes, *days);
    text = FillUnit(text, Lower(format), kSeconds, *days);
    if (text != format)
        return text;
    return Base::FormatNumber(*days, Base::FromUtf16(format));
}

Value todayFunction(Arguments) {
    if (!localClock)
        throw Base::InvalidOperationError("Formulas have been given no clock.");
    return localClock().Date();
}

}  // namespace

std::vector<LibraryFunction> TimeFunctions() {
    return {
        {"text", textFunction, kText, {Takes(kAny), Takes(kAny, kText)}},
        {"today", todayFunction, StaticType::DateTime, {Takes()}},
    };
}

}  // namespace Formulon::Functions
