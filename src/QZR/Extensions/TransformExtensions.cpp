/*
 * Walks the tree below an object and edits its pose. Searching, tagging and switching read the
 * children directly, while the destroying functions go through ForEachChildFromLast, which walks a
 * copy. The pose blends read the current pose, write the blended one and return what the object
 * then reports; their Euler overloads convert to a quaternion and defer to the quaternion ones.
 */
#include "QZR/Extensions/TransformExtensions.h"

#include "Base/Maths.h"
#include "Engine/Input/Input.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/SceneObject.h"

namespace QZR {
namespace {

using Base::Quat;
using Base::Ref;
using Base::Vec3;
using Engine::SceneObject;

// A child's hooks may add or free its siblings.
template <class Action>
void ForEachChildFromLast(SceneObject& object, int firstIndex, Action action) {
    // The copy keeps the walk steady while the action changes the real list of children.
    const std::vector<Ref<SceneObject>> children(object.Children().begin(), object.Children().end());
    // The signed index lets the loop end below 0. A negative first index counts as 0, and one past
    // the last child leaves nothing to do.
    for (ptrdiff_t index = std::ssize(children) - 1; index >= std::max(firstIndex, 0); --index) {
        // An action on a later sibling may already have freed this one, which leaves its Ref
        // empty.
        if (children[index])
            action(*children[index]);
    }
}

}  // namespace

std::string HierarchyPath(const Ref<SceneObject>& object, bool slashAtStart) {
    if (!object)
        return {};
    return (slashAtStart ? "/" : "") + object->Path();
}

std::string HierarchyPath(const Engine::Component& component) {
    return HierarchyPath(component.Owner());
}

Ref<SceneObject> FindRecursive(SceneObject& object, std::string_view name) {
    // The object is tested before its children, so a parent wins over a descendant of the same
    // name. Among the children, the whole subtree of a later one is searched before an earlier one
    // is looked at.
    if (object.Name() == name)
        return object;
    for (int index = object.ChildCount() - 1; index >= 0; --index) {
        if (Ref<SceneObject> found = FindRecursive(object.Child(index), name))
            return found;
    }
    return {};
}

void SetChildrenActive(SceneObject& object, bool active) {
    // The call goes to the direct children, not to their descendants.
    for (int index = 0; index < object.ChildCount(); ++index)
        object.Child(index).SetActive(active);
}

void DestroyImmediateAllChildren(SceneObject& object) {
    ForEachChildFromLast(object, 0, std::mem_fn(&SceneObject::DestroyImmediately));
}

void DestroyAllChildren(SceneObject& object, int startIndex) {
    ForEachChildFromLast(object, startIndex, std::mem_fn(&SceneObject::Destroy));
}

void AddTagRecursively(SceneObject& object, const std::string& tag) {
    object.SetTag(tag);
    for (SceneObject* child : object.Children())
        AddTagRecursively(*child, tag);
}

void Reset(SceneObject& object) {
    ResetPositionAndRotation(object);
    object.SetLocalScale(Vec3(1));
}

void ResetPositionAndRotation(SceneObject& object) {
    object.SetLocalPosition(Vec3(0));
    object.SetLocalEulerAngles(Vec3(0));
}

void PutAtMousePosition(SceneObject& object, const Engine::Camera& camera) {
    const Vec3 origin = camera.ScreenPointToRay(Engine::Input::MousePosition()).origin;
    object.SetPosition({origin.x, origin.y, object.Position().z});
}

Vec3 LerpTowardsPosition(SceneObject& object, Vec3 targetPosition, float lerp) {
    // The blend starts from where the object is now, so repeated calls cover less ground each
    // time: from 0 towards 8 with a factor of 0.5 it reaches 4, then 6, then 7.
    object.SetPosition(Base::Lerp(object.Position(), targetPosition, lerp));
    return object.Position();
}

Quat LerpTowardsRotation(SceneObject& object, Quat targetRotation, float lerp) {
    object.SetRotation(Base::Slerp(object.Rotation(), targetRotation, lerp));
    return object.Rotation();
}

Quat LerpTowardsRotation(SceneObject& object, Vec3 targetRotation, float lerp) {
    return LerpTowardsRotation(object, Base::FromEuler(targetRotation), lerp);
}

Quat LerpTowardsLocalRotation(SceneObject& object, Quat targetRotation, float lerp) {
    // Works relative to the parent, so a parent that turns carries the object along without
    // disturbing the blend.
    object.SetLocalRotation(Base::Slerp(object.LocalRotation(), targetRotation, lerp));
    return object.LocalRotation();
}

Quat LerpTowardsLocalRotation(SceneObject& object, Vec3 targetRotation, float lerp) {
    return LerpTowardsLocalRotation(object, Base::FromEuler(targetRotation), lerp);
}

}  // namespace QZR
