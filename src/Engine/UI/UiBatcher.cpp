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

// Whether the box round these vertices overlaps the area. What does not would still break a batch.
template <class Vertex>
bool ReachesInto(const Rect& area, std::span<Vertex> vertices) {
    Vec2 min(std::numeric_limits<float>::max());
    Vec2 max = -min;
    for (const Vertex& vertex : vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    return !vertices.empty() && area.Overlaps(Rect::FromCorners(min, max));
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

// The upright rectangle, in pixels, that a graphic's mesh fills whole, if it is one quad: four vertices at the corners
// of the box round them, in two triangles of plain colour that share one of its diagonals.
template <class Vertex>
std::optional<Rect> QuadRect(const UiMesh& mesh, std::span<const Vertex> vertices) {
    if (vertices.size() != 4 || mesh.triangles.size() != 2)
        return std::nullopt;
    Vec2 min(std::numeric_limits<float>::max());
    Vec2 max = -min;
    for (const Vertex& vertex : vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    // The corner of the box that each vertex stands on, as two bits: one for the right, one for the top.
    std::array<int, 4> corners{};
    int standing = 0;
    for (size_t index = 0; index < 4; ++index) {
        const Vec2 at = vertices[index].position;
        if ((at.x != min.x && at.x != max.x) || (at.y != min.y && at.y != max.y))
            return std::nullopt;
        corners[index] = (at.x == max.x ? 1 : 0) | (at.y == max.y ? 2 : 0);
        standing |= 1 << corners[index];
    }
    if (standing != 0b1111)
        return std::nullopt;
    // Each triangle leaves out one corner; they share a diagonal where those two are across from each other.
    std::array<int, 2> leftOut{};
    for (size_t index = 0; index < 2; ++index) {
        const UiMesh::Triangle& triangle = mesh.triangles[index];
        int has = 0;
        for (int corner = 0; corner < 3; ++corner) {
            if (triangle.texture || triangle.corners[corner] >= 4)
                return std::nullopt;
            has |= 1 << corners[triangle.corners[corner]];
        }
        if (std::popcount(static_cast<unsigned>(has)) != 3)
            return std::nullopt;
        leftOut[index] = std::countr_zero(static_cast<unsigned>(~has));
    }
    if ((leftOut[0] ^ leftOut[1]) != 3)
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
    const Vec2 min = glm::max(rect->min, glm::round(clip.area.min));
    const Vec2 max = glm::min(rect->Max(), glm::round(clip.area.Max()));
    if (min.x < max.x && min.y < max.y)
        solidRects.push_back(Rect::FromCorners(min, max));
}

Graphics::OverlayCover UiBatcher::CoverOf(Vec2 targetSize) const {
    // A pixel is drawn where its centre lies within a triangle: the rows counted are those whose every centre lies
    // within one of the rectangles that reach across the target, from an edge on.
    std::vector<Rect> across;
    std::ranges::copy_if(solidRects, std::back_inserter(across), [&](const Rect& rect) {
        return rect.min.x < 0.5f && rect.Max().x > targetSize.x - 0.5f;
    });
    const int height = static_cast<int>(targetSize.y);
    Graphics::OverlayCover cover;
    std::ranges::sort(across, {}, [](const Rect& rect) { return rect.min.y; });
    for (const Rect& rect : across) {
        if (rect.min.y < static_cast<float>(cover.bottomRows) + 0.5f)
            cover.bottomRows = std::clamp(static_cast<int>(std::floor(rect.Max().y)), cover.bottomRows, height);
    }
    int edge = height;
    std::ranges::sort(across, std::greater{}, [](const Rect& rect) { return rect.Max().y; });
    for (const Rect& rect : across) {
        if (rect.Max().y > static_cast<float>(edge) - 0.5f)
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
        Gpu::SetScissor(Rect::FromCorners(glm::round(batch.clip.area.min), glm::round(batch.clip.area.Max())));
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
