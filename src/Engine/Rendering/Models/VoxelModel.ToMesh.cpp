/*
 * Turns voxels into quads, part by part and in six directions for each part. PartMesher collects
 * the faces that can be seen in one direction, then takes rectangles of equal surface from them
 * until none are left. Each corner carries its palette index, its part index and the way it flies
 * in a burst. The axis and sign that AddSide sets steer all the other steps, so they must be set
 * first.
 */
#include "Engine/Rendering/Models/VoxelModel.h"

namespace Engine {

namespace {

using Base::Vec2Int;
using Base::Vec3Int;

// Faces that are joined into one rectangle must agree in all of this.
struct Surface {
    int color;
    // Zero throughout when the model has no burst, so that chunks then split no rectangles.
    Vec3Int chunk;

    bool operator==(const Surface&) const = default;
};

// The faces that look one way, by their depth along that way, their row and their column.
using Faces = std::map<std::array<int, 3>, Surface>;

class PartMesher {
public:
    PartMesher(const VoxelModel& model, size_t part, Mesh& mesh) : model(model), part(part), mesh(mesh) {}

    void AddSide(int newAxis, int newSign) {
        axis = newAxis;
        sign = newSign;
        Faces faces = VisibleFaces();
        while (!faces.empty()) {
            // A copy, since TakeRectangle erases this very face.
            const auto [first, surface] = *faces.begin();
            AddRectangle(first, TakeRectangle(faces), surface);
        }
    }

private:
    // The axes follow in a cycle, so that row cross column points along the axis for all three,
    // and one corner order serves them all.
    int RowAxis() const { return (axis + 1) % 3; }
    int ColumnAxis() const { return (axis + 2) % 3; }

    // Rounds down rather than towards zero: with chunks of 4, voxel -1 belongs to chunk -1, not to
    // chunk 0 with voxels 0 to 3.
    Vec3Int ChunkOf(VoxelModel::Cell cell) const {
        return model.burst == 0
                   ? Vec3Int(0)
                   : Vec3Int(glm::floor(Vec3(cell[0], cell[1], cell[2]) / static_cast<float>(model.burstChunk)));
    }

    // Looks for neighbours in this part only, since a pose can move another part away and bare the
    // face.
    Faces VisibleFaces() const {
        const auto& voxels = model.parts[part].voxels;
        Faces faces;
        for (const auto& [cell, color] : voxels) {
            VoxelModel::Cell neighbour = cell;
            neighbour[axis] += sign;
            // A face between two chunks is kept although it is covered, as a burst pulls them
            // apart.
            if (!voxels.contains(neighbour) || ChunkOf(neighbour) != ChunkOf(cell))
                faces[{cell[axis], cell[RowAxis()], cell[ColumnAxis()]}] = {color, ChunkOf(cell)};
        }
        return faces;
    }

    // Removes the largest rectangle that grows from the first face, and returns its rows and columns.
    static Vec2Int TakeRectangle(Faces& faces) {
        const auto [first, surface] = *faces.begin();
        const auto at = [&](int row, int column) { return std::array{first[0], first[1] + row, first[2] + column}; };
        const auto runLength = [&](int row, int limit) {
            int length = 0;
            while (length < limit && faces.contains(at(row, length)) && faces.at(at(row, length)) == surface)
                ++length;
            return length;
        };

        const int columns = runLength(0, std::numeric_limits<int>::max());
        int rows = 0;
        // The limit lets a longer row count as a match: rows of 3, 5 and 2 equal faces give 2 rows
        // of 3 columns, and the rest is left for later rectangles.
        for (; runLength(rows, columns) == columns; ++rows) {
            for (int column = 0; column < columns; ++column)
                faces.erase(at(rows, column));
        }
        return {rows, columns};
    }

    void AddRectangle(std::array<int, 3> first, Vec2Int extent, Surface surface) {
        // Reversed for the negative side, or those quads would wind the wrong way and be culled as
        // back faces.
        std::array<Vec2Int, 4> steps{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
        if (sign < 0)
            std::ranges::reverse(steps);

        std::array<Mesh::Vertex, 4> corners;
        std::ranges::transform(steps, corners.begin(), [&](Vec2Int step) {
            Mesh::Vertex vertex;
            vertex.uv = Vec2Int(first[1], first[2]) + step * extent;
            // The positive face of voxel 4 lies at 5, its negative face at 4.
            vertex.position[axis] = static_cast<float>(first[0] + (sign > 0 ? 1 : 0));
            vertex.position[RowAxis()] = vertex.uv.x;
            vertex.position[ColumnAxis()] = vertex.uv.y;
            vertex.position *= model.scale;
            vertex.normal[axis] = static_cast<float>(sign);
            // The same for all corners of a chunk, which therefore moves as one piece. The added
            // half points to the chunk's middle and keeps chunk 0 from having no direction.
            vertex.morph = Base::Normalized(Vec3(surface.chunk) + 0.5f) * model.burst * model.scale;
            vertex.paletteIndex = static_cast<float>(surface.color);
            vertex.partIndex = static_cast<float>(part);
            return vertex;
        });
        mesh.AddQuad(corners);
    }

    const VoxelModel& model;
    size_t part;
    Mesh& mesh;
    int axis = 0;
    int sign = 1;
};

}  // namespace

std::unique_ptr<Mesh> VoxelModel::ToMesh() const {
    auto mesh = std::make_unique<Mesh>();
    mesh->palette = palette;
    mesh->grain = grain;
    for (size_t part = 0; part < parts.size(); ++part) {
        // Parts are added in the model's order, because vertices refer to them by index.
        mesh->parts.push_back({parts[part].name, parts[part].pivot * scale});
        PartMesher mesher(*this, part, *mesh);
        for (int axis = 0; axis < 3; ++axis) {
            mesher.AddSide(axis, 1);
            mesher.AddSide(axis, -1);
        }
    }
    mesh->Weld();
    mesh->Trim();
    return mesh;
}

}  // namespace Engine
