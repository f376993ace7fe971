#pragma once

#include "Engine/Forward.h"

#include <bitset>

namespace Game {

class VoxelTileMapping;

// Right is +x, top +y and back +z.
enum class VoxelFace { Top, Bottom, Right, Left, Front, Back };

// All that sets one terrain block apart from another on screen. The TerrainRenderer hands it to the shader.
struct VoxelLook {
    void SetOutline(VoxelFace face, bool display) { outlines[static_cast<size_t>(face)] = display; }
    bool HasOutline(VoxelFace face) const { return outlines[static_cast<size_t>(face)]; }

    Base::Ref<Engine::Material> material;
    Base::Ref<VoxelTileMapping> mapping;
    Base::Color tint;
    Base::Color additive{0, 0, 0, 1};
    std::bitset<6> outlines;
    float cracks = 0;    // 0 to 1
    bool noise = false;  // the shimmer of a standing boss
};

}  // namespace Game
