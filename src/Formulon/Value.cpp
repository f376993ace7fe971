/*
 * Gives a value its text form, its size and its errors, each chosen by the kind that the variant
 * holds at the moment.
 */
#include "Formulon/Value.h"

#include "Base/Errors.h"
#include "Base/Text.h"

namespace Formulon {
namespace {

// The last overload takes the kinds with a ToString of their own: big integers, dates and time
// spans. A kind added to the variant lands there too unless it gets an overload.
struct TextForm {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(double number) const { return fmt::to_string(number); }
    std::string operator()(bool truth) const { return truth ? "True" : "False"; }
    std::string operator()(char16_t character) const { return Base::FromUtf16(Value::Text(1, character)); }
    std::string operator()(const Value::Text& text) const { return Base::FromUtf16(text); }
    std::string operator()(const Value::List&) const { return "List"; }
    std::string operator()(const auto& other) const { return other.ToString(); }
};

}  // namespace

Value::Value(std::string_view utf8) : data(Base::ToUtf16(utf8)) {}

std::string_view Value::KindName() const {
    // Indexed by the variant's position, so the names must follow the order of its alternatives,
    // one for each.
    constexpr std::string_view kNames[] = {"Null",   "BigInteger", "Double",   "Boolean", "Char",
                                           "String", "DateTime",   "TimeSpan", "List"};
    return kNames[data.index()];
}

std::string Value::ToString() const {
    return std::visit(TextForm{}, data);
}

size_t Value::Size() const {
    // Counts whole bytes: 20 bits give 2.
    if (const auto* number = If<Base::BigInteger>())
        return number->BitLength() / 8;
    if (const auto* text = If<Text>())
        return text->size() * sizeof(char16_t);
    return 0;
}

void Value::ThrowWrongKind() const {
    // Null has its own error type, so callers can tell a missing value from one of the wrong kind.
    if (IsNull())
        throw Base::NullError("A value is needed where the formula gives null.");
    throw Base::CastError("A value of type {} does not fit here.", KindName());
}

}  // namespace Formulon
