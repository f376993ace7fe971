/*
 * Registers the settings asset, whose field and default stand in the header.
 */
#include "Hollowpine/Core/GlobalData.h"

namespace Hollowpine {

REGISTER(GlobalData)

}  // namespace Hollowpine
