/*
 * Refuses a block whose tiles lie outside the atlas. U 4 with V 0 would otherwise get the same
 * number, 4, as U 0 with V 1.
 */
#include "Game/World/Look/VoxelDisplay.h"

#include "Base/Errors.h"
#include "Engine/Assets/Template.h"

namespace Game {

REGISTER(VoxelDisplay)
REGISTER(VoxelTileMapping)

void VoxelTileMapping::Check() const {
    const auto [lowest, highest] = std::minmax({topTileUPosition, topTileVPosition, sidesTileUPosition,
                                                sidesTileVPosition, bottomTileUPosition, bottomTileVPosition});
    if (lowest < 0 || highest >= tileCount)
        throw Base::RangeError("A tile lies outside the atlas.");
}

}  // namespace Game
