/*
 * Registers the effect list, with the full Template type included for its references.
 */
#include "Hollowpine/Effects/VFXList.h"

#include "Engine/Assets/Template.h"

namespace Hollowpine {

REGISTER(VFXList)

}  // namespace Hollowpine
