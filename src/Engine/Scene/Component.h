#pragma once

#include "Base/Reflection/Describe.h"
#include "Engine/Forward.h"

namespace Engine {

struct ComponentBucket;

// A piece of a scene object. What a hook throws is logged, and the frame goes on.
class Component : public Base::Object {
public:
    Component() = default;
    Component(const Component&) = delete;

    SceneObject& Owner() const { return *owner; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    // Between OnEnable and OnDisable: enabled, on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return isRunning; }

    // Disables this component alone, and frees it at the end of the frame.
    void DestroyComponent();
    bool IsDestroyed() const { return isDestroyed; }

    // Throws when a described value names something that does not exist. Run by the test that loads every asset.
    virtual void Check() const {}

protected:
    // Just added to its object, before any field is set: the place to Ensure() the components that it needs.
    virtual void OnAttached() {}
    // Once, when the object is first active. All the components of a new tree are created before any is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // At the end of the frame in which it was destroyed, if it was ever created.
    virtual void OnDestroy() {}

    // These three also reach components that are disabled or not yet created.
    // The object, or one of its ancestors, has another parent.
    virtual void OnParentChanged() {}
    // A child came, went, moved among its siblings, or was switched on or off.
    virtual void OnChildrenChanged() {}
    // The object's local position was set.
    virtual void OnMoved() {}
    // Reaches only a component that asked for it with WatchPose: the object's world pose or scale may have changed
    // (it or an ancestor was moved, turned, scaled or given another parent). Told once until the object's world matrix
    // is next read, so a reader that wants the next change reads it.
    virtual void OnPoseStale() {}
    void WatchPose(bool value);

private:
    friend class Behaviour;
    friend class ComponentIndex;
    friend class Lifecycle;
    friend class SceneObject;

    // For Behaviour.
    virtual void Schedule() {}
    virtual void OnOwnerInactive() {}

    SceneObject* owner = nullptr;
    ComponentBucket* bucket = nullptr;  // while the index holds it
    size_t indexInBucket = 0;
    uint64_t serial = 0;
    bool enabled = true;
    bool isCreated = false;
    bool isRunning = false;
    bool isDestroyed = false;
    bool watchesPose = false;

    DESCRIBE(Component, Base::Object, enabled, IsEnabled, SetEnabled)
};

}  // namespace Engine
