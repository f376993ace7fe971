#pragma once

#include "Base/FunctionRef.h"
#include "Engine/Assets/Asset.h"
#include "Engine/Rendering/Gpu/VertexArray.h"

#include <array>
#include <memory>

namespace Engine {

// One copy of a mesh in a draw.
struct Instance {
    Mat4 matrix{1};  // to the world
    Color color;
    std::array<Vec4, 3> data{};  // for a shader of one's own: iData0 to iData2
};

// Triangles: a voxel model (assets/models/**/NAME.voxels), a simple shape (NAME.shape), or ones made by code.
// "Cube", "Sphere" and "Quad" (which faces -z) are one unit across, around the origin.
class Mesh : public Asset {
public:
    static constexpr size_t kMaxColors = 24;
    static constexpr size_t kMaxParts = 8;

    struct Vertex {
        Vec3 position;
        Vec3 normal;
        Vec2 uv;  // counted in voxels on a voxel model
        Color color;
        Vec3 morph;  // how far the blend shape moves it
        float paletteIndex = 0;
        float partIndex = 0;
    };

    struct PaletteEntry {
        std::string name;
        Color color;
        float glow = 0;  // 1 is untouched by light and shade
    };

    // A piece that can be posed on its own. The first is the body.
    struct Part {
        std::string name;
        Vec3 pivot;
    };

    Mesh();

    std::span<const Vertex> Vertices() const { return vertices; }
    size_t TriangleCount() const { return indices.size() / 3; }
    const Base::Bounds& Bounds() const { return bounds; }

    void Clear();
    // Clockwise, seen from the front.
    void AddQuad(const std::array<Vertex, 4>& corners);
    // Gives back the room kept for more points and triangles, for a mesh that is finished: a loaded model stays for
    // the whole game, and its lists grew by doubling.
    void Trim();
    // Makes points that agree in every attribute one, which the triangles then share: the same triangles, drawn with
    // the same results, at a vertex shader's run for each point that remains.
    void Weld();

    // A mesh edited by code takes, in this order, its points (which keep their other attributes where there were
    // as many; else they face -z, and the triangles are dropped), its triangles, which throw RangeError for a count
    // that is not a multiple of 3 or an index past the points, then the texture coordinates and colours, one for
    // each point, or RangeError.
    void SetVertices(std::span<const Vec3> positions);
    void SetTriangles(std::span<const int> triangles);
    void SetUv(std::span<const Vec2> uv);
    void SetColors(std::span<const Base::Color32> colors);
    std::span<const uint32_t> Triangles() const { return indices; }
    // A mesh of those of its triangles that `keeps` picks by their corners, with its palette, parts and grain.
    std::unique_ptr<Mesh> Only(Base::FunctionRef<bool(const std::array<Vertex, 3>&)> keeps) const;
    // Adds the triangles of `other` as its instance places and colours them.
    void Append(const Mesh& other, const Instance& instance);

    void Draw(std::span<const Instance> instances);

    std::vector<PaletteEntry> palette;  // white when empty
    std::vector<Part> parts;
    float grain = 0;  // how far the tone varies from voxel to voxel

private:
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    Base::Bounds bounds;
    VertexArray buffers;
    bool isUploaded = false;

    DESCRIBE(Mesh, Asset)
};

}  // namespace Engine
