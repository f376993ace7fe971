#pragma once

#include "Base/Reflection/Type.h"

#include <optional>

namespace Base {

// A value of a record, by the name that data gives it. "gold" is read through a described Gold(), GetGold() or
// IsGold() and written through a described SetGold(); where there is no such method, the field stands in.
// A setter's further parameters must be flags (such as "fire the event"), and are passed as true.
class Property {
public:
    static std::optional<Property> Find(const Type& record, std::string_view name);

    const Type& ValueType() const { return *type; }
    bool CanRead() const { return getter || field; }
    bool CanWrite() const { return setter || field; }

    void Read(Place record, FunctionRef<void(Place)> look) const;
    // Hands `change` the present value (a default one, if it cannot be read) and stores what it leaves.
    void Edit(Place record, FunctionRef<void(Place)> change) const;
    // Stores `value`, of ValueType(), without reading the present one.
    void Write(Place record, const void* value) const;

private:
    static std::optional<Property> Look(const Type& record, std::string_view name);

    const Type* type = nullptr;
    const Field* field = nullptr;
    const Method* getter = nullptr;
    const Method* setter = nullptr;
};

}  // namespace Base
