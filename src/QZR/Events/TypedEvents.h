#pragma once

#include "Base/Color.h"
#include "Engine/Scene/SceneObject.h"
#include "QZR/Events/CoreEvent.h"

// Ready-made events of one payload, for containers that scenes wire by name. A transform is its scene object here.
namespace QZR {

using ColorEvent = GameEvent<Base::Color>;
using SceneObjectEvent = GameEvent<Base::Ref<Engine::SceneObject>>;
using EngineObjectEvent = GameEvent<Base::Ref<Base::Object>>;
using TransformEvent = GameEvent<Base::Ref<Engine::SceneObject>>;
using QuaternionEvent = GameEvent<Base::Quat>;
using Vector2Event = GameEvent<Base::Vec2>;
using Vector3Event = GameEvent<Base::Vec3>;
using Vector4Event = GameEvent<Base::Vec4>;

}  // namespace QZR
