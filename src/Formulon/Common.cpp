/*
 * Supplies the conversions, size checks, text ordering and date arithmetic that formula code
 * shares. Values are narrowed to big integers or UTF-16 text, powers are measured before they are
 * computed, and texts are compared through one ICU collator. Apart from that collator nothing is
 * kept between calls, and failures leave as exceptions.
 */
#include "Formulon/Common.h"

#include "Base/Text.h"
#include "Formulon/Limits.h"

#include <unicode/ucol.h>

#include <memory>
#include <numbers>

namespace Formulon {

std::string_view NameOf(StaticType type) {
    // Indexed by the enumerator's value, so the order must follow StaticType: Any reads as
    // "Object" and Text as "String".
    constexpr std::string_view kNames[] = {"Object", "BigInteger", "String", "Boolean", "DateTime", "TimeSpan"};
    return kNames[static_cast<int>(type)];
}

}  // namespace Formulon

namespace Formulon::Common {
namespace {

using Base::BigInteger;
using Base::DateTime;

const UCollator* RootCollator() {
    // Opened by the first call and then shared. If opening throws, the static stays unset and the
    // next call tries again.
    static const auto collator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<UCollator, decltype(&ucol_close)> opened(ucol_open("", &status), ucol_close);
        if (U_FAILURE(status))
            throw Base::InvalidOperationError("Texts cannot be ordered: {}", u_errorName(status));
        return opened;
    }();
    return collator.get();
}

int WholeMonths(DateTime from, DateTime to) {
    // A month counts once its day is reached: 15 January 2020 to 10 March 2021 gives 12 + 3 - 1 -
    // 1 = 13.
    return (to.Year() - from.Year()) * 12 + to.Month() - from.Month() - (to.Day() < from.Day() ? 1 : 0);
}

}  // namespace

Value::Text Right(std::u16string_view text, size_t count) {
    // The min keeps the subtraction from wrapping below zero, so asking for 5 of "abc" gives all
    // of "abc".
    return Value::Text(text.substr(text.size() - std::min(count, text.size())));
}

bool IsNumber(const Value& value) {
    return value.Is<BigInteger>() || value.Is<double>();
}

bool IsList(const Value& value) {
    return value.Is<Value::List>();
}

BigInteger ToBigInteger(const Value& value) {
    if (const auto* number = value.If<BigInteger>())
        return *number;
    if (const auto* real = value.If<double>())
        return BigInteger::FromDouble(*real);
    throw Base::CastError("A value of type {} cannot be converted to a big integer.", value.KindName());
}

Value::Text ToString(const Value& value) {
    if (const auto* text = value.If<Value::Text>())
        return *text;
    if (const auto* character = value.If<char16_t>())
        return {*character};
    return Base::ToUtf16(value.ToString());
}

const BigInteger& Round(const Value& value, const ExpressionContext&) {
    // The reference points into `value` and lives no longer than it does.
    return value.As<BigInteger>();
}

const BigInteger& RoundManualScale(const Value& value, const BigInteger&, const ExpressionContext& dc) {
    return Round(value, dc);
}

int PowerExponent(const BigInteger& base, const BigInteger& exponent) {
    const int count = exponent.ToInt32();
    // The bit length gives a cheap upper bound, worked out in double so that the product cannot
    // overflow an integer. Only when it passes the limit is the closer logarithm taken: 8 to the
    // power 100 needs about 3 * 100 bits.
    const bool mayBeTooLarge = static_cast<double>(base.BitLength()) * count > Limits::kMaxNumberBits;
    if (mayBeTooLarge)
        Limits::RequireNumberBits(BigInteger::Log(BigInteger::Abs(base)) / std::numbers::ln2 * count);
    return count;
}

BigInteger Power(const BigInteger& base, const BigInteger& exponent) {
    return BigInteger::Pow(base, PowerExponent(base, exponent));
}

int Collate(std::u16string_view a, std::u16string_view b) {
    // The collator takes quadratic time over a long run of combining marks, so it only sees the beginnings.
    static constexpr size_t kCollatedLength = 1024;
    const auto length = [](std::u16string_view text) {
        return static_cast<int>(std::min(text.size(), kCollatedLength));
    };
    if (const int order = ucol_strcoll(RootCollator(), a.data(), length(a), b.data(), length(b)))
        return order;
    // Reached when the collator finds the beginnings equal. The rest is compared by code unit; for
    // shorter texts both rests are empty and the result is 0.
    return a.substr(length(a)).compare(b.substr(length(b)));
}

BigInteger DateDif(DateTime startDate, DateTime endDate, std::string_view unit) {
    const std::string name = Base::ToLowerAscii(unit);
    const int months = WholeMonths(startDate, endDate);
    if (name == "d")
        return (endDate - startDate).Days();
    if (name == "m")
        return months;
    if (name == "y")
        return months / 12;
    // The start is moved past the whole years first. With 15 January 2020 and 10 March 2021, "ym"
    // gives 1 month, "yd" 54 days from 15 January 2021, and "md" 23 days from 15 February 2021.
    if (name == "ym")
        return WholeMonths(startDate.AddYears(months / 12), endDate);
    if (name == "yd")
        return (endDate - startDate.AddYears(months / 12)).Days();
    if (name == "md")
        return (endDate - startDate.AddMonths(months)).Days();
    throw FormulaError("Please set M or D or Y for UNIT param");
}

}  // namespace Formulon::Common
