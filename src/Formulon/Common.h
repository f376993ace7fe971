#pragma once

#include "Base/Errors.h"
#include "Formulon/Value.h"

namespace Formulon {

struct ExpressionContext;

// A formula breaks a rule of the language. Faults of arithmetic keep their own kinds, such as DivideByZeroError.
struct FormulaError : Base::Error {
    using Error::Error;
};

// What the parser knows of a value. Variables and null are Any.
enum class StaticType { Any, BigInteger, Text, Boolean, DateTime, TimeSpan };

std::string_view NameOf(StaticType type);

// Whether a value of one type may turn out to be of the other.
constexpr bool Agree(StaticType a, StaticType b) {
    return a == b || a == StaticType::Any || b == StaticType::Any;
}

}  // namespace Formulon

// The tests and conversions that the lexer, the operators and the functions share.
namespace Formulon::Common {

constexpr bool IsAlpha(char16_t character) {
    return (character >= 'A' && character <= 'Z') || (character >= 'a' && character <= 'z') || character == '_';
}

constexpr bool IsNumeric(char16_t character) {
    return character >= '0' && character <= '9';
}

constexpr bool IsAlphaNumeric(char16_t character) {
    return IsAlpha(character) || IsNumeric(character);
}

Value::Text Right(std::u16string_view text, size_t count);

bool IsNumber(const Value& value);
bool IsList(const Value& value);
// Throws CastError for what is not a number.
Base::BigInteger ToBigInteger(const Value& value);
Value::Text ToString(const Value& value);

// Numbers are whole, so rounding only insists on a big integer.
const Base::BigInteger& Round(const Value& value, const ExpressionContext& dc);
const Base::BigInteger& RoundManualScale(const Value& value, const Base::BigInteger& digit,
                                         const ExpressionContext& dc);

// The exponent as a count, once the power is known to fit a formula.
int PowerExponent(const Base::BigInteger& base, const Base::BigInteger& exponent);
Base::BigInteger Power(const Base::BigInteger& base, const Base::BigInteger& exponent);
// Orders texts as a dictionary does: negative, zero or positive.
int Collate(std::u16string_view a, std::u16string_view b);
// The whole days ("d"), months ("m") or years ("y") between two dates, or the months or days that are left over
// after the whole years ("ym", "yd") or months ("md").
Base::BigInteger DateDif(Base::DateTime startDate, Base::DateTime endDate, std::string_view unit);

}  // namespace Formulon::Common
