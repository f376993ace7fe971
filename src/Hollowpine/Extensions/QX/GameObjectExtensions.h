#pragma once

#include "Engine/Forward.h"

#include <string_view>

// Searches of the tree that the game's own tools make.
namespace QX::GameObjectExtensions {

// The first of that name, depth first from `parent` itself, switched on or not; null for none.
Base::Ref<Engine::SceneObject> FindObject(Engine::SceneObject& parent, std::string_view name);

}  // namespace QX::GameObjectExtensions
