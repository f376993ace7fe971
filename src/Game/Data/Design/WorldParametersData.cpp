/*
 * Registers WorldParametersData for the lookup by name that QXGameDataInfo makes.
 */
#include "Game/Data/Design/WorldParametersData.h"

namespace Game {

REGISTER(WorldParametersData)

}  // namespace Game
