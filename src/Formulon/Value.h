#pragma once

#include "Base/BigInteger.h"
#include "Base/DateTime.h"

#include <variant>
#include <vector>

namespace Formulon {

// The host's integers that a value takes as a number: a boolean and a UTF-16 character are values of their own kinds.
template <class Integer>
concept HostInteger = std::integral<Integer> && !std::same_as<Integer, bool> && !std::same_as<Integer, char16_t>;

// What a variable is bound to and what a formula computes. The host's integers become big integers at once; its
// floating-point numbers are cut toward zero when a formula reads them. Texts are UTF-16, because the text functions
// count and cut code units.
class Value {
public:
    using Text = std::u16string;
    using List = std::vector<Value>;

    Value() = default;
    Value(std::nullptr_t) {}
    Value(const Base::BigInteger& number) : data(number) {}
    Value(Base::BigInteger&& number) : data(std::move(number)) {}
    template <HostInteger Integer>
    Value(Integer number) : data(std::in_place_type<Base::BigInteger>, number) {}
    Value(double number) : data(number) {}
    Value(bool truth) : data(truth) {}
    Value(char16_t character) : data(character) {}
    Value(Text text) : data(std::move(text)) {}
    Value(std::string_view utf8);
    Value(const std::string& utf8) : Value(std::string_view(utf8)) {}
    Value(const char* utf8) : Value(std::string_view(utf8)) {}
    Value(Base::DateTime time) : data(time) {}
    Value(Base::TimeSpan span) : data(span) {}
    Value(List list) : data(std::move(list)) {}

    bool IsNull() const { return Is<std::monostate>(); }
    template <class Kind>
    bool Is() const {
        return std::holds_alternative<Kind>(data);
    }
    // Null when the value is of another kind.
    template <class Kind>
    const Kind* If() const {
        return std::get_if<Kind>(&data);
    }
    // Throws NullError for null, and CastError for any other kind.
    template <class Kind>
    const Kind& As() const {
        if (!Is<Kind>())
            ThrowWrongKind();
        return *If<Kind>();
    }
    // The same, but moves the content out.
    template <class Kind>
    Kind Take() && {
        if (!Is<Kind>())
            ThrowWrongKind();
        return std::get<Kind>(std::move(data));
    }

    // The Kind held, to be computed into so that its memory serves again; a value of another kind becomes a default
    // Kind first, so no reference into that value may be used after.
    template <class Kind>
    Kind& Reuse() {
        if (Kind* held = std::get_if<Kind>(&data))
            return *held;
        return data.template emplace<Kind>();
    }

    std::string_view KindName() const;
    // The text form in UTF-8: empty for null, "True" or "False" for a boolean.
    std::string ToString() const;
    // The bytes that the digits or the characters take.
    size_t Size() const;

private:
    [[noreturn]] void ThrowWrongKind() const;

    std::variant<std::monostate, Base::BigInteger, double, bool, char16_t, Text, Base::DateTime, Base::TimeSpan, List>
        data;
};

}  // namespace Formulon
