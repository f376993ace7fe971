#pragma once

#include "Base/BigInteger.h"

namespace Game {

// A world's hit points and gold, shared out so that its blocks add up to both exactly: the first blocks take the low
// share, and the others one more.
struct GeneratedWorldInfo {
    GeneratedWorldInfo() = default;
    GeneratedWorldInfo(Base::BigInteger worldHP, Base::BigInteger worldGold, bool isBoss, int worldSize);

    // A boss's core takes the cells in its middle.
    static int BlocksCount(int worldSize, bool isBoss);

    const Base::BigInteger& HPOfBlock(int index) const { return index < lowHPVoxelCount ? lowHPVoxel : highHPVoxel; }
    const Base::BigInteger& GoldOfBlock(int index) const {
        return index < lowGoldVoxelCount ? lowGoldVoxel : highGoldVoxel;
    }
    std::string ToString() const;

    Base::BigInteger hp;
    Base::BigInteger gold;
    int blocksCount = 0;

    int lowHPVoxelCount = 0;
    Base::BigInteger lowHPVoxel;
    int highHPVoxelCount = 0;
    Base::BigInteger highHPVoxel;

    int lowGoldVoxelCount = 0;
    Base::BigInteger lowGoldVoxel;
    int highGoldVoxelCount = 0;
    Base::BigInteger highGoldVoxel;
};

}  // namespace Game
