/*
 * Registers a component that only carries data.
 */
#include "Hollowpine/Scene/ChildrenActivation.h"

namespace Hollowpine {

REGISTER(ChildrenActivation)

}  // namespace Hollowpine
