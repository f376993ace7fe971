/*
 * Keeps a class's name beside the type it resolves to; Parse keeps an unknown name too, so
 * ToString still returns it.
 */
#include "QZR/Reflection/SerializedType.h"

namespace QZR {

SerializedType SerializedType::Parse(std::string_view name) {
    SerializedType type;
    type.fullTypeName = name;
    type.effectiveType = Base::Type::Find(name);
    return type;
}

void SerializedType::SetEffectiveType(const Base::Type& type) {
    fullTypeName = type.FullName();
    effectiveType = &type;
}

}  // namespace QZR
