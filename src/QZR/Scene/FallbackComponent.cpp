#include "QZR/Scene/FallbackComponent.h"

#include "Base/Errors.h"
#include "Base/Log.h"
#include "Base/Reflection/Type.h"
#include "Engine/Scene/SceneObject.h"
#include "QZR/Core/ForEach.h"

namespace QZR {

REGISTER(FallbackComponent)

void FallbackComponent::Update() {
    // Copied: a component that is switched on may change the list.
    const std::vector<Engine::OptionalRef<Engine::Component>> fallbacks = componentsToManage;
    for (const Engine::OptionalRef<Engine::Component>& fallback : fallbacks) {
        if (fallback)
            Manage(*fallback);
    }
}

void FallbackComponent::Manage(Engine::Component& fallback) {
    const Base::Type* type = Base::Type::Find(typeid(fallback));
    if (!type)
        throw Base::InvalidOperationError("The fallback on {} is of a class that is not registered.",
                                          fallback.Owner().Path());
    int count = 0;
    ForEachOfType::DoOnType(
        *type, [&](Engine::Component& other) { count += &other != &fallback && other.Owner().IsActiveInHierarchy(); });
    if (count > 0 && fallback.IsEnabled()) {
        fallback.SetEnabled(false);
        Base::Log::Info("<b>Found {} {}</b>", count, type->Name());
    } else if (count == 0 && !fallback.IsEnabled()) {
        fallback.SetEnabled(true);
        Base::Log::Info("<b>No {0} found, activating fallback {1} ({0})</b>", type->Name(), fallback.Owner().Name());
    }
}

}  // namespace QZR
