#include "Engine/UI/Stage.h"

#include "Engine/Input/Screen.h"
#include "Engine/Rendering/Bloom.h"
#include "Engine/Rendering/Graphics.h"
#include "Engine/Rendering/Painter.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UiMesh.h"

namespace Engine {

REGISTER(Stage)

namespace {

// The pixels of a picture that a list may draw on, and a pixel round them for the filtering of its edges.
Rect PixelsDrawnOn(const DrawList& list, Base::Vec2Int pictureSize) {
    const Rect area = list.ClipArea();
    const Vec2 size(pictureSize);
    const Vec2 min = glm::max(glm::floor((area.min * 0.5f + 0.5f) * size) - 1.0f, Vec2(0));
    const Vec2 max = glm::min(glm::ceil((area.Max() * 0.5f + 0.5f) * size) + 1.0f, size);
    return Rect::FromCorners(min, glm::max(min, max));
}

}  // namespace

// The picture is painted here, as the interface gathers, once the world has been handed over. Painted at the start of
// the frame instead, before the world, it spared the interface's drawing nothing, and on a software renderer with
// threads of its own the game's thread waited about a millisecond more within the world's draws (3.5 to 5 % of the
// late game's frame); painted just after the shadow map, it made no difference either way.
void Stage::FillMesh(UiMesh& mesh) {
    const RectTransform& rect = GetRectTransform();
    const Vec2 shown = rect.Size() * Vec2(Owner().WorldScale());
    if (!Gpu::HasContext() || shown.x < 1 || shown.y < 1)
        return;

    list.Begin(GetView());
    for (const Ref<Renderer>& renderer : Owner().GetAllInChildren<Renderer>()) {
        if (renderer->IsEnabled() && renderer->Owner().GetInParents<Stage>() == this)
            renderer->Submit(list);
    }
    list.Finish();
    if (list.Items().empty())
        return;

    const auto isSolid = [](const DrawList::Item& item) { return item.material->blend == Blend::Opaque; };
    const bool hasSolids = std::ranges::any_of(list.Items(), isSolid);
    // Where the world has no smooth edges (a renderer on the processor, saving power), the models have none either:
    // their samples, colour and depth, would hold four times the picture's pixels twice over, each of them filled.
    if (!Graphics::HasSmoothEdges())
        smoothSolids.reset();
    else if (hasSolids && !smoothSolids)
        smoothSolids = std::make_unique<RenderTarget>(RenderTarget::Kind::Multisampled);
    RenderTarget& target = !hasSolids ? flats : smoothSolids ? *smoothSolids : plainSolids;
    target.Resize(glm::min(glm::round(rect.Size() * mesh.grid.rasterPerUnit), Screen::Size() * 2.0f));
    const Ref<Bloom> bloom = Owner().Get<Bloom>();
    const bool glows = bloom && bloom->IsEnabled();
    // Where nothing is drawn the picture stays clear and adds nothing to what lies below it, so only the part that
    // may be drawn on is cleared, painted and shown: a trail under the finger fills a little of a stage that covers
    // the screen. A glow spreads beyond what is drawn, and takes the whole picture.
    const Vec2 pictureSize(target.Size());
    const Rect pixels = glows ? Rect{Vec2(0), pictureSize} : PixelsDrawnOn(list, target.Size());
    if (pixels.size.x <= 0 || pixels.size.y <= 0)
        return;
    Painter::PaintAside(list, target, pixels);
    Texture* picture = &target.Resolve();
    const Rect part{pixels.min / pictureSize, pixels.size / pictureSize};
    if (glows) {
        RenderTarget* before = RenderTarget::Bound();
        glowing.Resize(target.Size());
        bloom->Apply(*picture, glowing);
        picture = &glowing.Resolve();
        if (before)
            before->Bind();
    }
    const Rect whole = rect.GetRect();
    mesh.AddRect({whole.min + part.min * whole.size, part.size * whole.size}, {picture, part}, color, color);
}

View Stage::GetView() const {
    const Rect rect = GetRectTransform().GetRect();
    const Vec3 scale = Owner().WorldScale();
    const Vec2 size = rect.size * Vec2(scale);
    const float distance = size.y / 2 / std::tan(glm::radians(fieldOfView) / 2);
    const Vec3 position = Owner().TransformPoint({rect.Center(), 0}) - Owner().Forward() * distance;
    View view =
        View::Perspective(position, Owner().Rotation(), fieldOfView, size.x / size.y, distance / 10, distance * 4);
    view.unit = scale.y;
    return view;
}

}  // namespace Engine
