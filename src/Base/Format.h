#pragma once

#include "Base/Reflection/Enum.h"

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

// Values as the player and the save files see them, the same in every locale. Messages for developers use fmt.
namespace Base {

class BigInteger;

// With no pattern, the shortest text that reads back as the same number ("0.1", "1E+20", "Infinity", "NaN").
// A pattern is a letter with an optional precision: D (padded digits), F (fixed), N (fixed, thousands grouped),
// P (percent), X or x (hexadecimal), G or R (as with no pattern). Or it is a picture, where 0 is a digit, # a digit
// unless it is an idle zero, "." the point, "," groups thousands, % shows hundredths and the rest stands as it is.
// Halves round away from zero. A letter that does not suit the number throws FormatError.
std::string FormatNumber(int64_t number, std::string_view pattern = {});
std::string FormatNumber(uint64_t number, std::string_view pattern = {});
std::string FormatNumber(float number, std::string_view pattern = {});
std::string FormatNumber(double number, std::string_view pattern = {});
std::string FormatNumber(const BigInteger& number, std::string_view pattern = {});

// The text form of a number, a text, a bool ("True", "False"), an enumerator or anything with a ToString method.
template <class T>
std::string ToString(const T& value, std::string_view pattern = {}) {
    if constexpr (std::same_as<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::same_as<T, char>) {
        return {value};
    } else if constexpr (std::is_enum_v<T>) {
        return EnumName(value);
    } else if constexpr (std::signed_integral<T>) {
        return FormatNumber(int64_t{value}, pattern);
    } else if constexpr (std::unsigned_integral<T>) {
        return FormatNumber(uint64_t{value}, pattern);
    } else if constexpr (std::floating_point<T> || std::same_as<T, BigInteger>) {
        return FormatNumber(value, pattern);
    } else if constexpr (std::convertible_to<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (requires { value.ToString(pattern); }) {
        return pattern.empty() ? value.ToString() : value.ToString(pattern);
    } else {
        return value.ToString();
    }
}

// Refers to a value that ToString takes, for the length of one call.
class FormatArgument {
public:
    template <class T>
    explicit FormatArgument(const T& value)
        : address(&value), write([](const void* target, std::string_view pattern) {
              return Base::ToString(*static_cast<const T*>(target), pattern);
          }) {}

    std::string ToString(std::string_view pattern) const { return write(address, pattern); }

private:
    const void* address;
    std::string (*write)(const void*, std::string_view);
};

std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments);

// Fills in each {index[,width][:pattern]} of a text that may be known only at run time; {{ and }} are braces. A
// negative width pads on the right. A stray brace or a missing argument throws FormatError.
template <class... Arguments>
std::string Format(std::string_view format, const Arguments&... arguments) {
    const std::array<FormatArgument, sizeof...(Arguments)> list{FormatArgument(arguments)...};
    return FormatList(format, list);
}

}  // namespace Base
