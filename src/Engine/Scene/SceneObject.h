#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentCast.h"

#include <string>
#include <vector>

namespace Engine {

// A named node of the scene, with a pose, ordered children and components. The scene owns it.
class SceneObject final : public Base::Object {
public:
    static SceneObject& Create(std::string name, Ref<SceneObject> parent = {});
    // A deep copy of the described state. References within the copied tree point into the copy.
    SceneObject& Clone(Ref<SceneObject> newParent = {});

    // Goes inactive at once, with its children, and is freed at the end of the frame: references hold until then.
    void Destroy();
    // Leaves its parent, and references to it test false, at once.
    void DestroyImmediately();
    bool IsDestroyed() const { return isDestroyed; }

    // Makes this a root that outlives scene loads.
    void KeepAcrossScenes();
    bool IsKeptAcrossScenes() const;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    // "Main/Canvas/TopBar"
    std::string Path() const;
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    // 0 to 31. A template's objects take their parent's layer unless they name one.
    int Layer() const { return layer; }
    void SetLayer(int value) { layer = value; }

    bool IsActive() const { return isActive; }
    bool IsActiveInHierarchy() const { return isActiveInHierarchy; }
    void SetActive(bool value);

    // --- Hierarchy

    Ref<SceneObject> Parent() const { return parent; }
    // Becomes the last child. The local pose stays as it is unless `keepWorldPose`.
    void SetParent(Ref<SceneObject> newParent, bool keepWorldPose = false);
    // Valid until a child is added, moved or freed.
    std::span<SceneObject* const> Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    SceneObject& Child(int index) const;
    int SiblingIndex() const;
    // Clamped to the siblings there are.
    void SetSiblingIndex(int index);
    // Also true of itself.
    bool IsWithin(const SceneObject& ancestor) const;
    // The scene's structure version at the last change of structure here or below (see Scene::StructureVersion).
    uint64_t StructureVersion() const { return structureVersion; }
    // The nearest descendant of that name, active or not; "a/b" is the nearest b within the nearest a.
    Ref<SceneObject> Find(std::string_view path) const;

    // --- Pose

    Vec3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vec3 value);
    Quat LocalRotation() const { return localRotation; }
    void SetLocalRotation(Quat value);
    Vec3 LocalEulerAngles() const { return Base::ToEuler(localRotation); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Base::FromEuler(degrees)); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalScale(Vec3 value);

    Vec3 Position() const { return WorldMatrix()[3]; }
    void SetPosition(Vec3 value);
    Quat Rotation() const;
    void SetRotation(Quat value);
    Vec3 EulerAngles() const { return Base::ToEuler(Rotation()); }
    void SetEulerAngles(Vec3 degrees) { SetRotation(Base::FromEuler(degrees)); }
    // The product of the local scales.
    Vec3 WorldScale() const;

    Vec3 Right() const { return Rotation() * Base::kRight; }
    Vec3 Up() const { return Rotation() * Base::kUp; }
    Vec3 Forward() const { return Rotation() * Base::kForward; }
    void LookAt(Vec3 target, Vec3 up = Base::kUp) { SetRotation(Base::LookRotation(target - Position(), up)); }

    const Mat4& WorldMatrix() const;
    Vec3 TransformPoint(Vec3 local) const { return WorldMatrix() * Vec4(local, 1); }
    // An axis that is scaled to nothing gives 0.
    Vec3 InverseTransformPoint(Vec3 world) const;

    // --- Components. A search goes in the order of adding, and passes over what has been destroyed.

    Component& Add(std::unique_ptr<Component> component);
    std::span<const std::unique_ptr<Component>> Components() const { return components; }

    // On an active object, its hooks have run by the time this returns.
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(std::make_unique<T>()));
    }

    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components) {
            if (auto* match = ComponentCast<T>(*component); match && (isDestroyed || !match->IsDestroyed()))
                return match;
        }
        return {};
    }

    // As Get, without taking a reference, for a caller that uses it only within the call: the layout asks this of every
    // child of each rectangle it moves, and a reference would touch one more block of memory for each.
    template <class T>
    T* Peek() const {
        for (const auto& component : components) {
            if (auto* match = ComponentCast<T>(*component); match && (isDestroyed || !match->IsDestroyed()))
                return match;
        }
        return nullptr;
    }
    // Whether `object` is its parent.
    bool IsChildOf(const SceneObject& object) const { return parent == &object; }

    template <class T>
    T& Ensure() {
        const Ref<T> present = Get<T>();
        return present ? *present : Add<T>();
    }

    // Here, or on the nearest ancestor.
    template <class T>
    Ref<T> GetInParents() const {
        const Ref<T> own = Get<T>();
        return own || !parent ? own : parent->GetInParents<T>();
    }

    // Here and below, depth first.
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(bool includeInactive = false) {
        std::vector<Ref<T>> found;
        ForEachComponent(includeInactive, [&](Component& component) {
            if (auto* match = ComponentCast<T>(component))
                found.push_back(match);
        });
        return found;
    }

    template <class T>
    Ref<T> GetInChildren(bool includeInactive = false) {
        const auto found = GetAllInChildren<T>(includeInactive);
        return found.empty() ? Ref<T>() : found.front();
    }

private:
    friend class Component;
    friend class Lifecycle;

    SceneObject() = default;
    SceneObject(const SceneObject&) = delete;

    struct Copies;
    SceneObject& CopyTree(Ref<SceneObject> newParent, Copies& copies) const;
    void ForEachComponent(bool includeInactive, Base::FunctionRef<void(Component&)> action);
    void Notify(void (Component::*hook)());
    void NotifyParentOfChange();
    std::vector<SceneObject*>& Siblings() const;
    void MarkMoved();

    std::string name;
    std::string tag;
    SceneObject* parent = nullptr;
    std::vector<SceneObject*> children;
    std::vector<std::unique_ptr<Component>> components;

    Vec3 localPosition{0};
    Quat localRotation{1, 0, 0, 0};
    Vec3 localScale{1};
    mutable Mat4 worldMatrix{1};
    mutable bool isMatrixStale = true;
    int poseWatchers = 0;  // components that asked for OnPoseStale
    uint64_t structureVersion = 0;

    int layer = 0;
    bool isActive = true;
    bool isActiveInHierarchy = false;
    bool isDestroyed = false;
    bool isKept = false;

    // In a template or a clip, the pose is the local one, by these names.
    Vec3 GetOffset() const { return localPosition; }
    void SetOffset(Vec3 value) { SetLocalPosition(value); }
    Vec3 GetAngles() const { return LocalEulerAngles(); }
    void SetAngles(Vec3 value) { SetLocalEulerAngles(value); }
    Vec3 GetScale() const { return localScale; }
    void SetScale(Vec3 value) { SetLocalScale(value); }

    DESCRIBE(SceneObject, Base::Object, tag, layer, IsActive, SetActive, GetOffset, SetOffset, GetAngles, SetAngles,
             GetScale, SetScale)
};

// Clones the component's object, and returns the component's counterpart.
template <class T>
T& CloneOf(const T& original, Ref<SceneObject> parent) {
    return *original.Owner().Clone(parent).template Get<T>();
}

}  // namespace Engine
