#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// The names of the enumerators of any `enum class`, for values from -1 to 126. Nothing needs declaring.
namespace Base {

struct Enumerator {
    std::string name;
    int value;
};

// The name, or the number where there is none.
std::string EnumeratorName(std::span<const Enumerator> enumerators, int value);
// By name, whatever its case, or by number.
std::optional<int> FindEnumerator(std::span<const Enumerator> enumerators, std::string_view text);

namespace Detail {

inline constexpr int kLowestEnumerator = -1;
inline constexpr int kEnumeratorSpan = 128;

// The compiler spells a value that has a name as `Kind::Name`, and any other as `(Kind)7`.
template <auto... values>
const char* Spell() {
    return __PRETTY_FUNCTION__;
}

template <class Enum, int... index>
const char* SpellAll(std::integer_sequence<int, index...>) {
    return Spell<static_cast<Enum>(index + kLowestEnumerator)...>();
}

std::vector<Enumerator> ReadSpelling(std::string_view spelling);

}  // namespace Detail

// In ascending order.
template <class Enum>
    requires std::is_enum_v<Enum>
std::span<const Enumerator> Enumerators() {
    static const std::vector<Enumerator> enumerators =
        Detail::ReadSpelling(Detail::SpellAll<Enum>(std::make_integer_sequence<int, Detail::kEnumeratorSpan>{}));
    return enumerators;
}

template <class Enum>
std::string EnumName(Enum value) {
    return EnumeratorName(Enumerators<Enum>(), static_cast<int>(value));
}

template <class Enum>
std::optional<Enum> TryParseEnum(std::string_view text) {
    const auto value = FindEnumerator(Enumerators<Enum>(), text);
    return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

}  // namespace Base
