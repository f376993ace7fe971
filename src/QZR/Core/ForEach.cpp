/*
 * Gathers the scene's components that are of a type known only at run time, then runs the action
 * on them in reverse order.
 */
#include "QZR/Core/ForEach.h"

#include "Base/Reflection/Type.h"

namespace QZR {

void ForEachOfType::DoOnType(const Base::Type& type, const std::function<void(Engine::Component&)>& action) {
    std::vector<Base::Ref<Engine::Component>> matching;
    for (const Base::Ref<Engine::Component>& component : ForEach<Engine::Component>().array) {
        const Engine::Component& found = *component;
        const Base::Type* actual = Base::Type::Find(typeid(found));
        if (actual && actual->IsA(*type.id))
            matching.push_back(component);
    }
    for (auto found = matching.rbegin(); found != matching.rend(); ++found) {
        // An earlier action may have destroyed this one.
        if (*found)
            action(**found);
    }
}

}  // namespace QZR
