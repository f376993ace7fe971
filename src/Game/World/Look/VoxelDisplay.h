#pragma once

#include "Engine/Assets/Asset.h"

namespace Game {

// How a kind of block answers a hit.
class VoxelDisplay : public Engine::Asset {
public:
    Base::Color hitVFXColor;  // of the chips that fly off it
    Base::OptionalRef<Engine::Template> deathVFX;

    DESCRIBE(VoxelDisplay, Engine::Asset, hitVFXColor, deathVFX)
};

// The tiles of the terrain material's atlas that a block shows. U counts from the left and V from the top.
class VoxelTileMapping : public VoxelDisplay {
public:
    static constexpr int tileCount = 4;  // along each side of the atlas

    void Check() const override;

    int topTileUPosition = 0;
    int topTileVPosition = 0;
    int sidesTileUPosition = 0;
    int sidesTileVPosition = 0;
    int bottomTileUPosition = 0;
    int bottomTileVPosition = 0;

    DESCRIBE(VoxelTileMapping, VoxelDisplay, topTileUPosition, topTileVPosition, sidesTileUPosition, sidesTileVPosition,
             bottomTileUPosition, bottomTileVPosition)
};

}  // namespace Game
