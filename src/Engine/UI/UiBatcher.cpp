#include "Engine/UI/UiBatcher.h"

#include "Base/Errors.h"
#include "Base/Log.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Input/Screen.h"
#include "Engine/Rendering/Gpu/RenderTarget.h"
#include "Engine/Rendering/Gpu/Shader.h"
#include "Engine/Rendering/Graphics.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"

#include <bit>

namespace Engine {
namespace {

// From this many pixels on, sparing a plain shape the texture look-ups is worth a draw call: a draw call costs the
// same whatever the window's size, and the look-ups grow with it.
constexpr float kLargePixels = 31'000;
// How far, in canvas units, a text may stick out of a rectangle that is itself out of sight.
constexpr float kOverhang = 300;
// Measured on the late game's interface when it drew some 9,500 triangles in seven batches.
constexpr size_t kTrianglesAHandOver = 2000;

PixelGrid GridOf(const VisibleGraphic& shown) {
    PixelGrid grid = PixelGrid::Placed(shown.graphic->Owner().WorldMatrix(), shown.canvasScale);
    grid.visiblePixels = shown.clip.area;
    return grid;
}

// The lower left and the upper right corner of the box round these vertices.
template <class Vertex>
std::pair<Vec2, Vec2> CornersAround(std::span<Vertex> vertices) {
    Vec2 min(std::numeric_limits<float>::max());
    Vec2 max = -min;
    for (const Vertex& vertex : vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    return {min, max};
}

// Whether the box round these vertices overlaps the area. What does not would still break a batch.
template <class Vertex>
bool ReachesInto(const Rect& area, std::span<Vertex> vertices) {
    const auto [min, max] = CornersAround(vertices);
    return !vertices.empty() && area.Overlaps(Rect::FromCorners(min, max));
}

// The whole pixels that the scissor lets through for a clip.
Rect ScissorOf(const Clip& clip) {
    return Rect::FromCorners(glm::round(clip.area.min), glm::round(clip.area.Max()));
}

// Whether a triangle, in pixels, can colour no pixel within the area: two of its corners are one point, so it has no
// inside, or it lies wholly outside. Rounding the area to the scissor's whole pixels lets in no pixel centre beyond it.
bool ShowsNothing(const Rect& area, Vec2 a, Vec2 b, Vec2 c) {
    const Vec2 min = glm::min(a, glm::min(b, c));
    const Vec2 max = glm::max(a, glm::max(b, c));
    const Vec2 areaMax = area.Max();
    return a == b || b == c || c == a || max.x < area.min.x || max.y < area.min.y || min.x > areaMax.x ||
           min.y > areaMax.y;
}

// The upright rectangle, in pixels, that a graphic's mesh fills whole, if it is one quad: two triangles of plain colour
// on the corners of the box round its four vertices, which leave out corners across from each other.
template <class Vertex>
std::optional<Rect> QuadRect(const UiMesh& mesh, std::span<const Vertex> vertices) {
    if (vertices.size() != 4 || mesh.triangles.size() != 2 || mesh.triangles[0].texture || mesh.triangles[1].texture)
        return std::nullopt;
    const auto [min, max] = CornersAround(vertices);
    // A bit for each corner that the triangle stands on: 1 at the lower left, 2 the lower right, 4 and 8 above them.
    const auto cornersOf = [&](const UiMesh::Triangle& triangle) {
        unsigned has = 0;
        for (int corner = 0; corner < 3; ++corner) {
            const Vec2 at = vertices[triangle.corners[corner]].position;
            if ((at.x != min.x && at.x != max.x) || (at.y != min.y && at.y != max.y))
                return 0u;
            has |= 1u << ((at.x == max.x ? 1 : 0) + (at.y == max.y ? 2 : 0));
        }
        return has;
    };
    const unsigned first = cornersOf(mesh.triangles[0]);
    const unsigned second = cornersOf(mesh.triangles[1]);
    const unsigned leftOut = first ^ second;
    if (std::popcount(first) != 3 || std::popcount(second) != 3 || (leftOut != 0b1001 && leftOut != 0b0110))
        return std::nullopt;
    return Rect::FromCorners(min, max);
}

UiBatcher batcher;
bool isGathered = false;

// Gathering draws nothing into the frame, so it is done while the drawing threads fill in the world; and so is the copy
// of its vertices into the drawing library, which would otherwise come after the glow, when the frame waits on it.
void GatherCanvases() {
    batcher.Gather(CollectVisibleGraphics());
    // Frames are drawn at the screen's size; one drawn into a target of another size is gathered again.
    batcher.Upload(Screen::Size());
    Graphics::SetOverlayCover(Base::Vec2Int(Screen::Size()), batcher.CoverOf(Screen::Size()));
    isGathered = true;
}

void DrawCanvases() {
    // A sprite that is drawn for the first time may bind a target of its own.
    RenderTarget& target = *RenderTarget::Bound();
    if (!std::exchange(isGathered, false) || !batcher.IsUploadedFor(target.Size()))
        batcher.Gather(CollectVisibleGraphics());
    target.Bind();
    batcher.Draw();
}

AT_STARTUP(Graphics::onPrepareOverlay.Add(&GatherCanvases));
AT_STARTUP(Graphics::onDrawOverlay.Add(&DrawCanvases));

}  // namespace

UiBatcher::UiBatcher()
    : buffers({sizeof(Vertex),
               {{0, 4, offsetof(Vertex, position)},
                {1, 4, offsetof(Vertex, premultiplied)},
                {2, 4, offsetof(Vertex, edge) + offsetof(ShapeEdge, fromCenter)},
                {3, 4, offsetof(Vertex, edge) + offsetof(ShapeEdge, radii)},
                {4, 4, offsetof(Vertex, edge) + offsetof(ShapeEdge, rises)},
                {5, 1, offsetof(Vertex, edge) + offsetof(ShapeEdge, eases)}}}) {
    static_assert(offsetof(ShapeEdge, halfSize) == offsetof(ShapeEdge, fromCenter) + sizeof(Vec2) &&
                  offsetof(ShapeEdge, falls) == offsetof(ShapeEdge, rises) + sizeof(Vec2));
}

void UiBatcher::Gather(std::span<const VisibleGraphic> graphics) {
    vertices.clear();
    indices.clear();
    batches.clear();
    solidRects.clear();
    uploadedFor.reset();
    for (const VisibleGraphic& shown : graphics) {
        if (shown.alpha > 0)
            Base::Log::Guarded(shown.graphic->Owner().Name(), [&] { Add(shown); });
    }
}

void UiBatcher::Add(const VisibleGraphic& shown) {
    const Rect area = shown.graphic->GetRectTransform().WorldRect();
    const float overhang = kOverhang * shown.canvasScale;
    mesh.Clear();
    mesh.grid = GridOf(shown);
    if (!(mesh.grid.perUnit > 0) || !shown.clip.area.Overlaps({area.min - overhang, area.size + 2 * overhang}))
        return;

    shown.graphic->FillMesh(mesh);
    const auto first = static_cast<uint32_t>(vertices.size());
    AddVertices(shown);
    if (!shown.graphic->DrawsDirectly() && !ReachesInto(shown.clip.area, std::span(vertices).subspan(first)))
        return vertices.resize(first);
    const bool isLarge = area.size.x * area.size.y > kLargePixels;
    const bool isSolid = std::ranges::all_of(std::span(vertices).subspan(first), [](const Vertex& vertex) {
        return vertex.premultiplied.a == 1 && vertex.edge.CoversAll();
    });
    if (isSolid && shown.clip.radius == 0 && !shown.graphic->DrawsDirectly())
        AddSolidRect(std::span<const Vertex>(vertices).subspan(first), shown.clip);
    Batch* batch = nullptr;
    const Texture* texture = nullptr;
    for (const UiMesh::Triangle& triangle : mesh.triangles) {
        const auto at = [&](int corner) { return vertices[first + triangle.corners[corner]].position; };
        // A cut can leave triangles without an inside, and a long text in a scroll view reaches far out of it: a
        // software renderer would still take in every one of them.
        if (ShowsNothing(shown.clip.area, at(0), at(1), at(2)))
            continue;
        if (!batch || triangle.texture != texture)
            batch = &BatchFor(shown.clip, triangle.texture, isLarge);
        texture = triangle.texture;
        batch->isSolid = batch->isSolid && isSolid && !texture;
        for (int corner = 0; corner < 3; ++corner)
            indices.push_back(first + triangle.corners[corner]);
        batch->indexCount += 3;
    }
    if (shown.graphic->DrawsDirectly())
        batches.push_back({.clip = shown.clip, .direct = shown});
}

void UiBatcher::AddVertices(const VisibleGraphic& shown) {
    const Graphic& graphic = *shown.graphic;
    const Mat4& world = graphic.Owner().WorldMatrix();
    const Vec2 right = world[0];
    const Vec2 up = world[1];
    const Color tint = graphic.stateTint.WithAlpha(graphic.stateTint.a * shown.alpha);
    for (const UiVertex& vertex : mesh.vertices) {
        const Color color = (vertex.color + Color{vertex.emission.r, vertex.emission.g, vertex.emission.b, 0}) * tint;
        const float opacity = std::clamp(color.a, 0.0f, 1.0f);
        vertices.push_back({mesh.grid.origin + right * vertex.position.x + up * vertex.position.y, vertex.uv,
                            (color * opacity).WithAlpha(graphic.additive ? 0 : opacity), vertex.edge});
    }
}

void UiBatcher::AddSolidRect(std::span<const Vertex> added, const Clip& clip) {
    const std::optional<Rect> rect = QuadRect(mesh, added);
    if (!rect)
        return;
    // As the scissor cuts it.
    const Rect cut = rect->Intersection(ScissorOf(clip));
    if (cut.size.x > 0 && cut.size.y > 0)
        solidRects.push_back(cut);
}

Graphics::OverlayCover UiBatcher::CoverOf(Vec2 targetSize) const {
    // A pixel is drawn where its centre lies within a triangle: the rows counted are those whose every centre lies
    // within one of the rectangles that reach across the target, from an edge on. A rasterizer first snaps corners to
    // a fraction of a pixel (a 256th on the processor, as little as a 16th on a GPU), and draws a centre that then lies
    // on an edge or not by a rule of its own: a centre counts as within only when it is clear of the edges by more.
    constexpr float kSnap = 1.0f / 16;
    constexpr float kWithin = 0.5f - kSnap;
    std::vector<Rect> across;
    std::ranges::copy_if(solidRects, std::back_inserter(across), [&](const Rect& rect) {
        return rect.min.x < kWithin && rect.Max().x > targetSize.x - kWithin;
    });
    const int height = static_cast<int>(targetSize.y);
    Graphics::OverlayCover cover;
    std::ranges::sort(across, {}, [](const Rect& rect) { return rect.min.y; });
    for (const Rect& rect : across) {
        if (rect.min.y < static_cast<float>(cover.bottomRows) + kWithin)
            cover.bottomRows = std::clamp(static_cast<int>(std::floor(rect.Max().y)), cover.bottomRows, height);
    }
    int edge = height;
    std::ranges::sort(across, std::greater{}, [](const Rect& rect) { return rect.Max().y; });
    for (const Rect& rect : across) {
        if (rect.Max().y > static_cast<float>(edge) - kWithin)
            edge = std::clamp(static_cast<int>(std::ceil(rect.min.y)), 0, edge);
    }
    cover.topRows = height - edge;
    return cover;
}

UiBatcher::Batch& UiBatcher::BatchFor(const Clip& clip, Texture* texture, bool isLarge) {
    const bool wantsPlain = isLarge && !texture;
    if (!batches.empty() && !batches.back().direct && batches.back().clip == clip) {
        Batch& last = batches.back();
        const bool sharesWhiteTexel = last.texture ? !texture && !wantsPlain && Atlas::IsPage(last.texture)
                                                   : !last.staysPlain && Atlas::IsPage(texture);
        if (last.texture == texture || sharesWhiteTexel) {
            last.texture = texture ? texture : last.texture;
            last.staysPlain |= wantsPlain;
            return last;
        }
    }
    batches.push_back({.clip = clip, .texture = texture, .firstIndex = indices.size(), .staysPlain = wantsPlain});
    return batches.back();
}

void UiBatcher::Upload(Vec2 targetSize) {
    if (uploadedFor)
        throw Base::InvalidOperationError("The interface's vertices are in clip space already");
    // A division: a multiply by the reciprocal rounds otherwise, and moves edges by a 255th.
    for (Vertex& vertex : vertices)
        vertex.position = vertex.position / targetSize * 2.0f - 1.0f;
    buffers.Upload(std::as_bytes(std::span(vertices)), indices);
    uploadedFor = targetSize;
}

void UiBatcher::Draw() {
    if (batches.empty())
        return;
    RenderTarget& target = *RenderTarget::Bound();
    if (!uploadedFor)
        Upload(target.Size());
    else if (!IsUploadedFor(target.Size()))
        throw Base::InvalidOperationError("The interface was uploaded for a target of another size");
    // The interface is drawn last: what is handed over in parts is filled in while the rest is prepared, and less is
    // left to wait for at the end of the frame.
    Gpu::HandOver handOver(kTrianglesAHandOver);
    for (const Batch& batch : batches) {
        handOver.Before(batch.indexCount / 3);
        Gpu::SetScissor(ScissorOf(batch.clip));
        if (batch.direct) {
            Graphic& graphic = *batch.direct->graphic;
            Base::Log::Guarded(graphic.Owner().Name(), [&] { graphic.DrawDirectly(*batch.direct); });
            target.Bind();
        } else {
            DrawTriangles(batch);
        }
    }
    Gpu::SetScissor(std::nullopt);
}

void UiBatcher::DrawTriangles(const Batch& batch) {
    constexpr std::string_view kVariants[2][2] = {{"", "ROUNDED"}, {"TEXTURED", "TEXTURED ROUNDED"}};
    const Clip& clip = batch.clip;
    Gpu::SetBlend(batch.isSolid && clip.radius == 0 ? Blend::Opaque : Blend::Transparent);
    Gpu::SetDepth(Gpu::Depth::Off);
    Gpu::SetBackFaceCulling(false);

    Program& program = Assets::Load<Shader>("Ui").Use(kVariants[batch.texture != nullptr][clip.radius > 0]);
    program.Set("maskCore", Vec4(clip.roundedArea.Center(), clip.roundedArea.size / 2.0f - clip.radius));
    program.Set("maskRadius", clip.radius);
    if (batch.texture)
        batch.texture->Bind();
    buffers.Draw(batch.firstIndex, batch.indexCount);
}

}  // namespace Engine
