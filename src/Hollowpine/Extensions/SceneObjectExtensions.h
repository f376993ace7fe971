#pragma once

#include "Engine/Forward.h"

// Changes to an object and what is below it.
namespace Hollowpine {

// No offset, no turn, and a scale of 1.
void LocalReset(Engine::SceneObject& object);

// Both go from the last child to the first.
void DestroyImmediateAllChildren(Engine::SceneObject& object);
void DestroyAllChildren(Engine::SceneObject& object);

// With `setChildrenLayer`, also of what is below it, apart from what is switched off.
void SetLayer(Engine::SceneObject& object, int layer, bool setChildrenLayer);

}  // namespace Hollowpine
