#pragma once

#include "Engine/Rendering/Atlas.h"

#include <optional>
#include <vector>

namespace Engine {

// The edge of a rounded shape, which the pixel shader works out: how much of a pixel the shape covers follows from
// how far in from its edge the pixel lies. In pixels. Left at nothing, as where the drawing library is given no such
// figures, it covers every pixel whole.
struct ShapeEdge {
    Vec2 fromCenter{0};  // of the vertex, the one figure that varies across the shape
    Vec2 halfSize{0};
    Vec4 radii{0};  // clockwise from the top left
    // Coverage reaches 1 at `rises.x` in from the edge, and falls short by `rises.y` for each pixel less. It falls
    // again from `falls.x` in at the rate `falls.y`, as a stroke's inner edge does.
    Vec2 rises{0};
    Vec2 falls{0};
    float eases = 0;  // 1 follows a smooth step across each, 0 a straight line

    bool CoversAll() const { return rises.y == 0 && falls.y == 0; }
};

struct UiVertex {
    Vec2 position;
    Vec2 uv;
    Color color;
    Vec3 emission{0};  // added to the colour, which may then be brighter than the texture
    ShapeEdge edge{};
};

// How a graphic's own space lies on the screen.
struct PixelGrid {
    Vec2 origin{0};
    float perUnit = 1;
    // The scale to rasterise for. It moves in a few steps while an object is being scaled.
    float rasterPerUnit = 1;
    bool isUpright = true;
    std::optional<Rect> visiblePixels;

    // One texel of a raster is one pixel, so it pays to snap.
    bool IsExact() const { return isUpright && rasterPerUnit == perUnit; }
    // For a graphic placed by `world` under a root canvas of that scale. What is scaled a little, as by a popup's
    // opening, keeps the raster of its resting size.
    static PixelGrid Placed(const Mat4& world, float canvasScale);
    Vec2 ToPixels(Vec2 local) const { return origin + local * perUnit; }
    Vec2 ToLocal(Vec2 pixels) const { return (pixels - origin) / perUnit; }
    // False only when nothing within `reach` of the point can be seen.
    bool MayShow(Vec2 local, float reach) const;
    // Moved to whole pixels, where that pays.
    Rect Snap(const Rect& local) const;
};

// The triangles of one graphic, in its own space.
class UiMesh {
public:
    struct Triangle {
        glm::uvec3 corners;
        Texture* texture;  // none for plain colour
    };

    PixelGrid grid;
    std::vector<UiVertex> vertices;
    std::vector<Triangle> triangles;

    void Clear();
    uint32_t AddVertex(const UiVertex& vertex);
    // The corners go round.
    void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d, Texture* texture = nullptr);
    void AddRect(const Rect& rect, const TextureRegion& region, Color top, Color bottom);

    // Keeps what lies on the side of `point` that `normal` points to, with a smooth edge.
    void KeepSide(Vec2 point, Vec2 normal);
    // Keeps what a hand sweeps that turns about `center` from the direction `start`.
    void KeepSector(Vec2 center, Vec2 start, float degrees, bool clockwise);

private:
    std::vector<Triangle> Cut(const std::vector<Triangle>& from, Vec2 point, Vec2 normal);
    std::vector<Triangle> CutSmoothly(const std::vector<Triangle>& from, Vec2 point, Vec2 normal);
};

}  // namespace Engine
