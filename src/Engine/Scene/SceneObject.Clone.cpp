/*
 * Deep-copies a tree of objects in two passes. CopyTree builds the new objects with blank
 * components and records which copy belongs to which original; Clone then fills in the components'
 * fields, turning pointers through that record. OnAttached comes before the fields are copied and
 * OnFieldsChanged after, and the switching on comes last.
 */
#include "Engine/Scene/SceneObject.h"

#include "Base/Reflection/Values.h"
#include "Engine/Scene/Lifecycle.h"

#include <unordered_map>

namespace Engine {

struct SceneObject::Copies {
    std::unordered_map<const Base::Object*, Base::Object*> byOriginal;
    std::vector<std::pair<Component*, Component*>> components;  // original and copy, parents first
};

SceneObject& SceneObject::Clone(Ref<SceneObject> newParent) {
    Copies copies;
    // Built switched off and apart, so that no hook runs early and an object can be copied into itself.
    SceneObject& copy = CopyTree({}, copies);
    // A pointer into the copied tree becomes its copy; one to something outside it, or null, stays
    // as it is.
    const auto remap = [&](Base::Object* object) {
        const auto found = copies.byOriginal.find(object);
        return found != copies.byOriginal.end() ? found->second : object;
    };

    for (const auto& [original, twin] : copies.components)
        twin->OnAttached();
    copy.SetParent(newParent);
    // Needs the finished record, since a field may refer to a component further down the tree.
    for (const auto& [original, twin] : copies.components) {
        Base::CopyDescribed(Base::PlaceOf(*twin), Base::PlaceOf(*original), remap);
        twin->OnFieldsChanged();
    }
    copy.SetActive(isActive);
    return copy;
}

SceneObject& SceneObject::CopyTree(Ref<SceneObject> newParent, Copies& copies) const {
    SceneObject& copy = Create(name, newParent);
    copy.SetActive(newParent && isActive);
    // The kept flag is not among these, so the copy of a kept root is not kept itself.
    copy.tag = tag;
    copy.layer = layer;
    copy.localPosition = localPosition;
    copy.localRotation = localRotation;
    copy.localScale = localScale;
    copies.byOriginal[this] = &copy;

    for (const auto& original : components) {
        if (original->isDestroyed)
            continue;
        auto* twin = static_cast<Component*>(Base::PlaceOf(*original).type->create().release());
        Lifecycle::Attach(copy, std::unique_ptr<Component>(twin));
        copies.byOriginal[original.get()] = twin;
        copies.components.emplace_back(original.get(), twin);
    }
    for (const SceneObject* child : children) {
        if (!child->isDestroyed)
            child->CopyTree(copy, copies);
    }
    return copy;
}

}  // namespace Engine
