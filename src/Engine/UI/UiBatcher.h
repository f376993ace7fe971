#pragma once

#include "Engine/Rendering/Gpu/VertexArray.h"
#include "Engine/Rendering/Graphics.h"
#include "Engine/UI/UiMesh.h"
#include "Engine/UI/VisibleGraphics.h"

namespace Engine {

// Gathers the meshes of a frame's graphics into one buffer, and draws it in as few calls as their textures and masks
// allow. Gathering needs no context.
class UiBatcher {
public:
    UiBatcher();

    void Gather(std::span<const VisibleGraphic> graphics);
    size_t BatchCount() const { return batches.size(); }
    size_t TriangleCount() const { return indices.size() / 3; }
    // Hands what was gathered to the drawing library, for a target of this size, ahead of `Draw`, which does it
    // otherwise; once a gathering. The positions are then in the target's clip space, which spares the renderer a
    // division a vertex.
    void Upload(Vec2 targetSize);
    bool IsUploadedFor(Vec2 targetSize) const { return uploadedFor == targetSize; }
    // Into the bound target; what was uploaded ahead must have been for its size.
    void Draw();
    // The rows of a target of this size that what was gathered covers whole with opaque pixels, from its bottom and
    // its top edge: those of upright rectangles of plain colour that reach across it.
    Graphics::OverlayCover CoverOf(Vec2 targetSize) const;

private:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Color premultiplied;
        ShapeEdge edge;
    };

    struct Batch {
        Clip clip;
        Texture* texture = nullptr;
        size_t firstIndex = 0;
        size_t indexCount = 0;
        bool staysPlain = false;
        // Every triangle is a plain colour without transparency or a smooth edge, so it is drawn without blending,
        // which gives the same pixels. A software renderer then shades the pixels that it covers without reading them,
        // and forgets what was drawn before on the tiles that it covers whole.
        bool isSolid = true;
        std::optional<VisibleGraphic> direct;  // it draws itself in place of triangles
    };

    void Add(const VisibleGraphic& shown);
    void AddVertices(const VisibleGraphic& shown);
    void AddSolidRect(std::span<const Vertex> added, const Clip& clip);
    Batch& BatchFor(const Clip& clip, Texture* texture, bool isLarge);
    void DrawTriangles(const Batch& batch);

    UiMesh mesh;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Batch> batches;
    std::vector<Rect> solidRects;  // in pixels, as their clips cut them
    VertexArray buffers;
    std::optional<Vec2> uploadedFor;
};

}  // namespace Engine
