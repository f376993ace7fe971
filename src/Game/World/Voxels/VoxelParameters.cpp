/*
 * Registers the settings that the blocks' animations share.
 */
#include "Game/World/Voxels/VoxelParameters.h"

namespace Game {

REGISTER(VoxelParameters)

}  // namespace Game
