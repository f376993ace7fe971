/*
 * Keeps the tree of objects in order: an object's parent pointer and its place in the parent's
 * children, or among the roots, change together. Siblings picks that list by the current parent,
 * so a move takes the object out before the pointer changes and puts it in after. Changes of
 * structure or activity go on to Lifecycle, and to the parent's components as OnChildrenChanged.
 */
#include "Engine/Scene/SceneObject.h"

#include "Base/Errors.h"
#include "Engine/Scene/Lifecycle.h"

namespace Engine {

REGISTER(SceneObject)

SceneObject& SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    SceneObject& object = *new SceneObject;
    object.name = std::move(name);
    object.parent = parent.Get();
    object.Siblings().push_back(&object);
    if (parent) {
        object.layer = parent->layer;
        // Under a destroyed parent it counts as destroyed from the start, so SetParent will not
        // move it out.
        object.isDestroyed = parent->isDestroyed;
    }
    Lifecycle::Refresh(object);
    object.NotifyParentOfChange();
    return object;
}

void SceneObject::Destroy() {
    Lifecycle::Destroy(*this);
}

void SceneObject::DestroyImmediately() {
    Lifecycle::Destroy(*this);
    Lifecycle::Retire(*this);
}

void SceneObject::KeepAcrossScenes() {
    // Becomes a root first, because IsKeptAcrossScenes reads the flag of the root alone.
    SetParent({}, true);
    isKept = true;
}

bool SceneObject::IsKeptAcrossScenes() const {
    return parent ? parent->IsKeptAcrossScenes() : isKept;
}

std::string SceneObject::Path() const {
    return parent ? parent->Path() + '/' + name : name;
}

void SceneObject::SetActive(bool value) {
    if (std::exchange(isActive, value) == value)
        return;
    Lifecycle::Refresh(*this);
    NotifyParentOfChange();
}

void SceneObject::SetParent(Ref<SceneObject> newParent, bool keepWorldPose) {
    if (newParent == parent || isDestroyed)
        return;
    // A loop of parents would make walks up the tree, such as Path, endless. IsWithin holds for
    // the object itself too.
    if (newParent && newParent->IsWithin(*this))
        throw Base::ArgumentError("{} cannot be put inside itself.", Path());
    // Read before the move, since the world pose is worked out through the parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();

    // The tree that it leaves changes as well as the one that it joins.
    Lifecycle::NoteStructureChange(*this);
    std::erase(Siblings(), this);
    NotifyParentOfChange();
    parent = newParent.Get();
    Siblings().push_back(this);
    MarkMoved();
    ForEachComponent(true, [](Component& component) { component.OnParentChanged(); });

    if (keepWorldPose) {
        // A world scale of 6 under a parent of scale 2 gives 3. Where the parent's scale is 0 no
        // local scale would do, and the present one stays.
        const Vec3 outer = parent ? parent->WorldScale() : Vec3(1);
        SetLocalScale(glm::mix(scale / outer, localScale, glm::equal(outer, Vec3(0))));
        SetRotation(rotation);
        SetPosition(position);
    }
    NotifyParentOfChange();
    Lifecycle::Refresh(*this);
}

SceneObject& SceneObject::Child(int index) const {
    if (index < 0 || index >= ChildCount())
        throw Base::RangeError("{} has no child {}.", Path(), index);
    return *children[index];
}

int SceneObject::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (isDestroyed || index == SiblingIndex())
        return;
    // Taking it out first makes the index the final place: moving A to 2 in A, B, C leaves B, C,
    // and then gives B, C, A.
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + index, this);
    Lifecycle::NoteStructureChange(*this);
    NotifyParentOfChange();
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);

    // Breadth first, so a nearer match wins. The first match is final: "a/b" finds nothing if the
    // nearest a holds no b, even where a farther a does.
    std::vector<SceneObject*> queue = children;
    for (size_t index = 0; index < queue.size(); ++index) {
        SceneObject& each = *queue[index];
        if (each.isDestroyed && !isDestroyed)
            continue;
        if (each.name == first)
            return slash == std::string_view::npos ? each : each.Find(path.substr(slash + 1));
        queue.insert(queue.end(), each.children.begin(), each.children.end());
    }
    return {};
}

Component& SceneObject::Add(std::unique_ptr<Component> component) {
    Component& added = *component;
    Lifecycle::Attach(*this, std::move(component));
    added.OnAttached();
    // Comes after OnAttached, since on an active object this runs the component's further hooks.
    Lifecycle::Refresh(added);
    return added;
}

void SceneObject::ForEachComponent(bool includeInactive, Base::FunctionRef<void(Component&)> action) {
    // By index, since the action may add components and children.
    for (size_t index = 0; index < components.size(); ++index)
        action(*components[index]);
    for (size_t index = 0; index < children.size(); ++index) {
        if (SceneObject& child = *children[index]; includeInactive || (child.isActive && !child.isDestroyed))
            child.ForEachComponent(includeInactive, action);
    }
}

void SceneObject::Notify(void (Component::*hook)()) {
    // Disabled components are told as well, and what a hook throws reaches the caller, as
    // Lifecycle::Run is not used here.
    for (size_t index = 0; index < components.size(); ++index)
        (*components[index].*hook)();
}

void SceneObject::NotifyParentOfChange() {
    if (parent)
        parent->Notify(&Component::OnChildrenChanged);
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
    return parent ? parent->children : Lifecycle::Roots();
}

}  // namespace Engine
