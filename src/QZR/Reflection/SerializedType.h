#pragma once

#include "Base/Reflection/Type.h"

namespace QZR {

// A registered class, which an asset holds as its name.
class SerializedType {
public:
    SerializedType() = default;
    explicit SerializedType(const Base::Type& type) { SetEffectiveType(type); }

    // An unknown name is no error: it resolves to nothing.
    static SerializedType Parse(std::string_view name);
    std::string ToString() const { return fullTypeName; }

    // Null when unresolved.
    const Base::Type* EffectiveType() const { return effectiveType; }
    void SetEffectiveType(const Base::Type& type);

private:
    std::string fullTypeName;
    const Base::Type* effectiveType = nullptr;
};

}  // namespace QZR
