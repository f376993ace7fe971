#include "QZR/Extensions/ComponentExtensions.h"

#include "Base/Reflection/Property.h"

#include <typeinfo>

namespace ComponentExtensions {

Engine::Component* GetCopyOf(Engine::Component& component, const Engine::Component& other) {
    if (typeid(component) != typeid(other))
        return nullptr;
    const Base::Type* type = Base::Type::Find(typeid(component));
    if (!type)
        return nullptr;
    const Base::Place to = Base::PlaceOf(component);
    const Base::Place from = Base::PlaceOf(const_cast<Engine::Component&>(other));

    // A property is a described setter, "SetName", of the class itself.
    for (const Base::Method& method : type->methods) {
        if (method.owner != type || !method.name.starts_with("Set") || method.name.size() == 3)
            continue;
        try {
            const std::optional<Base::Property> property = Base::Property::Find(*type, method.name.substr(3));
            if (property && property->CanRead() && property->CanWrite())
                property->Read(from, [&](Base::Place value) { property->Write(to, value.address); });
        } catch (const std::exception&) {
            // A setter that refuses the other's value leaves this one as it was; the rest are still copied.
        }
    }
    for (const Base::Field& field : type->fields) {
        if (field.owner == type)
            field.type().assign(field.In(to).address, field.In(from).address);
    }
    return &component;
}

}  // namespace ComponentExtensions
