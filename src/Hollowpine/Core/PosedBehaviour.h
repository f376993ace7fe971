/*
 * Forwards pose calls to the object that owns the behaviour and stores nothing itself. Behaviours
 * on the same object therefore share one pose, and a change made through one is what the others
 * read next.
 */
#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/SceneObject.h"

namespace Hollowpine {

// A behaviour that speaks of its object's pose as its own.
class PosedBehaviour : public Engine::Behaviour {
public:
    Base::Vec3 Position() const { return Owner().Position(); }
    void SetPosition(Base::Vec3 value) { Owner().SetPosition(value); }
    Base::Vec3 LocalPosition() const { return Owner().LocalPosition(); }
    void SetLocalPosition(Base::Vec3 value) { Owner().SetLocalPosition(value); }
    Base::Quat Rotation() const { return Owner().Rotation(); }
    void SetRotation(Base::Quat value) { Owner().SetRotation(value); }
    Base::Quat LocalRotation() const { return Owner().LocalRotation(); }
    void SetLocalRotation(Base::Quat value) { Owner().SetLocalRotation(value); }
    // The setter takes degrees; Rotation and SetRotation handle the same object's turn as a
    // quaternion.
    Base::Vec3 EulerAngles() const { return Owner().EulerAngles(); }
    void SetEulerAngles(Base::Vec3 degrees) { Owner().SetEulerAngles(degrees); }
    // Scale is offered in its local form only, unlike position and rotation.
    Base::Vec3 LocalScale() const { return Owner().LocalScale(); }
    void SetLocalScale(Base::Vec3 value) { Owner().SetLocalScale(value); }
};

}  // namespace Hollowpine
