/*
 * Converts, names and prints the value that a Variant holds. Each conversion visits the storage
 * and picks its branch per type at compile time, and the kinds that do not fit end in ThrowCast.
 */
#include "Base/Variant.h"

#include "Base/Format.h"

#include <ostream>

namespace Base {
namespace {

// bool is arithmetic in C++ but no number here, so converting one throws.
template <class T>
concept Number = (std::is_arithmetic_v<T> && !std::same_as<T, bool>) || std::same_as<T, BigInteger>;

// Must follow the order of Variant::Storage, since KindName looks names up by the variant's index.
// The assertion below checks the count, not the order.
constexpr std::string_view kKindNames[] = {"null",  "bool",        "int8",      "uint8",    "int16", "uint16",
                                           "int32", "uint32",      "int64",     "uint64",   "float", "double",
                                           "text",  "big integer", "date-time", "time span"};
static_assert(std::size(kKindNames) == std::variant_size_v<Variant::Storage>);

}  // namespace

bool Variant::IsNumber() const {
    return Visit([]<class T>(const T&) { return Number<T>; });
}

BigInteger Variant::ToBigInteger() const {
    return Visit([this]<class T>(const T& value) -> BigInteger {
        if constexpr (Number<T>)
            return BigInteger(value);
        // ThrowCast does not return, so the lambda needs no value for the other kinds.
        ThrowCast("big integer");
    });
}

double Variant::ToDouble() const {
    return Visit([this]<class T>(const T& value) -> double {
        if constexpr (std::same_as<T, BigInteger>)
            return value.ToDouble();
        else if constexpr (Number<T>)
            return static_cast<double>(value);
        ThrowCast("double");
    });
}

std::string Variant::ToString(std::string_view pattern) const {
    return Visit([pattern]<class T>(const T& value) -> std::string {
        if constexpr (std::same_as<T, std::monostate>)
            return {};
        else
            return Base::ToString(value, pattern);
    });
}

std::string_view Variant::KindName() const {
    return kKindNames[storage.index()];
}

// A float or double NaN is unequal even to itself.
bool Variant::operator==(const Variant& other) const = default;

void Variant::ThrowCast(std::string_view wanted) const {
    throw CastError("Cannot convert {} to {}.", KindName(), wanted);
}

std::ostream& operator<<(std::ostream& stream, const Variant& value) {
    return stream << value.KindName() << ' ' << value.ToString();
}

}  // namespace Base
