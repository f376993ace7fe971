/*
 * Registers the two components that turn pointer callbacks into events.
 */
#include "Engine/UI/Controls/PointerEvents.h"

namespace Engine {

REGISTER(PressEvents)
REGISTER(DragEvents)

}  // namespace Engine
