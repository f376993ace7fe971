/*
 * Registers Colorizer with the engine; it has no behaviour of its own.
 */
#include "QZR/Core/Colorizer.h"

#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Sprite.h"

namespace QZR {

REGISTER(Colorizer)

}  // namespace QZR
