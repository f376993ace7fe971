#pragma once

#include "Engine/UI/Graphic.h"

namespace Hollowpine {

// Takes the touches in its rectangle, and shows nothing.
class NonDrawingGraphic final : public Engine::Graphic {};

}  // namespace Hollowpine
