#pragma once

#include "Base/Reflection/Type.h"

// Searches of the type registry. They see the classes that are REGISTERed, in the order of their names.
namespace QZR {

// Also true of the type itself. A reference derives from a reference to a base class of its target.
bool DerivesFrom(const Base::Type& type, const Base::Type& baseType);

namespace ReflectionHelpers {

std::vector<const Base::Type*> GetAllTypes();
// Without the type itself.
std::vector<const Base::Type*> GetAllDerivedTypes(const std::type_info& type);
// With it.
std::vector<const Base::Type*> GetTypesWithInterface(const std::type_info& type);

template <class T>
std::vector<const Base::Type*> GetAllDerivedTypes() {
    return GetAllDerivedTypes(typeid(T));
}

template <class T>
std::vector<const Base::Type*> GetTypesWithInterface() {
    return GetTypesWithInterface(typeid(T));
}

}  // namespace ReflectionHelpers

}  // namespace QZR
