/*
 * Searches the type registry by filtering one sorted list: the interface search narrows all types,
 * and the derived search narrows that result, so the order by name survives. DerivesFrom adds the
 * rule for references, which compares their targets.
 */
#include "QZR/Reflection/ReflectionHelpers.h"

#include <algorithm>

namespace QZR {

using Base::Type;

bool DerivesFrom(const Type& type, const Type& baseType) {
    // Unless both are references, the ordinary class test decides.
    if (!type.target || !baseType.target)
        return type.IsA(*baseType.id);
    // These cases are settled without the registry, so they hold for a target that is not
    // registered.
    if (*type.target == *baseType.target || *baseType.target == typeid(Base::Object))
        return true;
    // The bases of the target are known only through its registered type; without one the answer
    // is false.
    const Type* target = Type::Find(*type.target);
    return target && target->IsA(*baseType.target);
}

namespace ReflectionHelpers {

std::vector<const Type*> GetAllTypes() {
    const auto registered = Type::Registered();
    std::vector<const Type*> types(registered.begin(), registered.end());
    // The order of registration is the linker's.
    std::ranges::sort(types, {}, &Type::FullName);
    return types;
}

std::vector<const Type*> GetAllDerivedTypes(const std::type_info& type) {
    std::vector<const Type*> types = GetTypesWithInterface(type);
    std::erase_if(types, [&](const Type* found) { return *found->id == type; });
    return types;
}

std::vector<const Type*> GetTypesWithInterface(const std::type_info& type) {
    std::vector<const Type*> types = GetAllTypes();
    std::erase_if(types, [&](const Type* found) { return !found->IsA(type); });
    return types;
}

}  // namespace ReflectionHelpers

}  // namespace QZR
