/*
 * Registers the graphic, whose behaviour comes unchanged from its base class.
 */
#include "Hollowpine/UI/NonDrawingGraphic.h"

namespace Hollowpine {

REGISTER(NonDrawingGraphic)

}  // namespace Hollowpine
