#pragma once

#include "Base/BigInteger.h"
#include "Base/DateTime.h"
#include "Base/OrderedDictionary.h"

#include <iosfwd>
#include <string>
#include <variant>

namespace Base {

template <class T, class Choice>
inline constexpr bool kIsAlternative = false;
template <class T, class... Alternatives>
inline constexpr bool kIsAlternative<T, std::variant<Alternatives...>> = (std::is_same_v<T, Alternatives> || ...);

// One plain value of a kind known only at run time: an entry of a save, a variable of a formula. It keeps the exact
// kind that it was given, so an int 1 and a long 1 differ.
class Variant {
public:
    using Storage = std::variant<std::monostate, bool, int8_t, uint8_t, int16_t, uint16_t, int32_t, uint32_t, int64_t,
                                 uint64_t, float, double, std::string, BigInteger, DateTime, TimeSpan>;

    Variant() = default;
    Variant(std::nullptr_t) {}
    Variant(const char* text) : storage(std::string(text)) {}
    Variant(std::string_view text) : storage(std::string(text)) {}
    template <class T>
        requires kIsAlternative<T, Storage>
    Variant(T value) : storage(std::in_place_type<T>, std::move(value)) {}

    bool IsNull() const { return Is<std::monostate>(); }
    // A machine number or a big integer.
    bool IsNumber() const;

    template <class T>
    bool Is() const {
        return std::holds_alternative<T>(storage);
    }

    // Null when it holds another kind.
    template <class T>
    const T* TryGet() const {
        return std::get_if<T>(&storage);
    }

    // Throws CastError when it holds another kind.
    template <class T>
    const T& Get() const {
        if (!Is<T>())
            ThrowCast(Variant(T()).KindName());
        return *TryGet<T>();
    }

    // Null is visited as std::monostate.
    template <class Visitor>
    decltype(auto) Visit(Visitor&& visitor) const {
        return std::visit(std::forward<Visitor>(visitor), storage);
    }

    // These take any number, and throw CastError for the rest. A fraction is cut toward zero.
    BigInteger ToBigInteger() const;
    double ToDouble() const;
    // As Base::ToString writes the value; null is the empty text.
    std::string ToString(std::string_view pattern = {}) const;
    // "null", "bool", "int32", "text" and so on, for messages.
    std::string_view KindName() const;

    bool operator==(const Variant& other) const;

private:
    [[noreturn]] void ThrowCast(std::string_view wanted) const;

    Storage storage;
};

using VariantDictionary = OrderedDictionary<std::string, Variant>;

std::ostream& operator<<(std::ostream& stream, const Variant& value);

}  // namespace Base
