/*
 * Turns the owner by a frame's share of its Euler speeds, multiplied on the right to stay in its
 * own space.
 */
#include "Hollowpine/Scene/SimpleRotation.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Time.h"

namespace Hollowpine {

REGISTER(SimpleRotation)

void SimpleRotation::Update() {
    Engine::SceneObject& object = Owner();
    object.SetLocalRotation(object.LocalRotation() * Base::FromEuler(rotation * Engine::Time::Delta()));
}

}  // namespace Hollowpine
