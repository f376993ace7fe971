/*
 * Shares a world's hit points and gold among its blocks by whole division, and spreads the
 * remainder one unit to a block.
 */
#include "Game/World/GeneratedWorldInfo.h"

namespace Game {

namespace {

constexpr int kCoreCells = 2 * 2 * 2;

}  // namespace

GeneratedWorldInfo::GeneratedWorldInfo(Base::BigInteger worldHP, Base::BigInteger worldGold, bool isBoss, int worldSize)
    : hp(std::move(worldHP)), gold(std::move(worldGold)), blocksCount(BlocksCount(worldSize, isBoss)) {
    // With size 3 and 100 hit points, 27 blocks get 3 each and 19 are left over, so 8 blocks hold
    // 3 and 19 hold 4: 24 + 76 = 100.
    lowHPVoxel = hp / blocksCount;
    highHPVoxel = lowHPVoxel + 1;
    // The remainder is below blocksCount, so it fits an int however large the total.
    highHPVoxelCount = (hp % blocksCount).ToInt32();
    lowHPVoxelCount = blocksCount - highHPVoxelCount;

    lowGoldVoxel = gold / blocksCount;
    highGoldVoxel = lowGoldVoxel + 1;
    highGoldVoxelCount = (gold % blocksCount).ToInt32();
    lowGoldVoxelCount = blocksCount - highGoldVoxelCount;
}

int GeneratedWorldInfo::BlocksCount(int worldSize, bool isBoss) {
    // The constructor divides by this, so a boss's world needs a size of at least 3: 27 - 8 = 19.
    return worldSize * worldSize * worldSize - (isBoss ? kCoreCells : 0);
}

std::string GeneratedWorldInfo::ToString() const {
    return fmt::format("[GeneratedWorldInfo] HP:{} computedHP:{} blocks:{} lowHPVoxelCount:{} lowHPVoxel:{} "
                       "highHPVoxelCount:{} highHPVoxel:{} worldGold:{} lowGoldVoxelCount:{} lowGoldVoxel:{} "
                       "highGoldVoxelCount:{} highGoldVoxel:{}",
                       hp, lowHPVoxel * lowHPVoxelCount + highHPVoxel * highHPVoxelCount, blocksCount, lowHPVoxelCount,
                       lowHPVoxel, highHPVoxelCount, highHPVoxel, gold, lowGoldVoxelCount, lowGoldVoxel,
                       highGoldVoxelCount, highGoldVoxel);
}

}  // namespace Game
