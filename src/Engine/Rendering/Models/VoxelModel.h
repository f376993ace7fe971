#pragma once

#include "Engine/Rendering/Mesh.h"

#include <filesystem>
#include <map>

namespace Engine {

// What a .voxels file says (see docs/rendering.md), on its way to becoming a mesh.
struct VoxelModel {
    using Cell = std::array<int, 3>;

    struct Part {
        std::string name;
        Vec3 pivot;                  // in voxels
        std::map<Cell, int> voxels;  // to the palette index
    };

    // Errors name the file and the line.
    static VoxelModel Read(const std::filesystem::path& file);
    // Only faces that can be seen, with neighbours of one colour joined into rectangles.
    std::unique_ptr<Mesh> ToMesh() const;

    std::vector<Mesh::PaletteEntry> palette;
    std::vector<Part> parts{{"body"}};
    float scale = 0.0625f;
    float grain = 0.03f;
    float burst = 0;
    int burstChunk = 4;  // voxels a side of the pieces that a burst moves apart
};

}  // namespace Engine
