#pragma once

#include "Engine/Forward.h"

namespace Game {

// A row that says "old → new" runs the way the language reads: from the right in Arabic, its arrow pointing left.
// `arrow` holds the row's arrow label; the row is its parent.
void FaceReadingDirection(Engine::SceneObject& arrow);

}  // namespace Game
