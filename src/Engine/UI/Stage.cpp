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

// A picture grows by this many pixels at a time, so that one that follows a moving part is seldom taken anew.
constexpr float kPictureStep = 64;

// The size of picture that holds the part drawn on of a whole one: one already held that is large enough, or a larger
// one that is still less than half the whole, or else the whole. A picture never shrinks while it is held, so that one
// that follows a part which moves and changes its shape is not taken anew in every frame.
Base::Vec2Int PictureSizeFor(Base::Vec2Int whole, Vec2 part, Base::Vec2Int held) {
    if (held == whole ||
        (glm::all(glm::greaterThanEqual(Vec2(held), part)) && glm::all(glm::lessThanEqual(held, whole))))
        return held;
    const Vec2 grown = glm::min(Vec2(whole), glm::max(Vec2(held), glm::ceil(part / kPictureStep) * kPictureStep));
    return grown.x * grown.y * 2 < static_cast<float>(whole.x) * static_cast<float>(whole.y) ? Base::Vec2Int(grown)
                                                                                             : whole;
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
        return ReleasePictures();

    const auto isSolid = [](const DrawList::Item& item) { return item.material->blend == Blend::Opaque; };
    const bool hasSolids = std::ranges::any_of(list.Items(), isSolid);
    // Where the world has no smooth edges (a renderer on the processor, saving power), the models have none either:
    // their samples, colour and depth, would hold four times the picture's pixels twice over, each of them filled.
    if (!Graphics::HasSmoothEdges())
        smoothSolids.reset();
    else if (hasSolids && !smoothSolids)
        smoothSolids = std::make_unique<RenderTarget>(RenderTarget::Kind::Multisampled);
    RenderTarget& target = !hasSolids ? flats : smoothSolids ? *smoothSolids : plainSolids;
    for (RenderTarget* other : {smoothSolids.get(), &plainSolids, &flats}) {
        if (other && other != &target)
            other->Release();
    }
    const Base::Vec2Int whole =
        glm::max(Base::Vec2Int(glm::min(glm::round(rect.Size() * mesh.grid.rasterPerUnit), Screen::Size() * 2.0f)), 1);
    const Ref<Bloom> bloom = Owner().Get<Bloom>();
    const bool glows = bloom && bloom->IsEnabled();
    // Where nothing is drawn the picture stays clear and adds nothing to what lies below it, so only the part that
    // may be drawn on is cleared, painted and shown, and the picture need hold no more than that part: a trail under
    // the finger fills a little of a stage that covers the screen. A glow spreads beyond what is drawn, and takes the
    // whole picture.
    const Vec2 wholeSize(whole);
    const Rect pixels = glows ? Rect{Vec2(0), wholeSize} : PixelsDrawnOn(list, whole);
    if (pixels.size.x <= 0 || pixels.size.y <= 0)
        return ReleasePictures();
    target.Resize(glows ? whole : PictureSizeFor(whole, pixels.size, target.Size()));
    // A smaller picture holds the whole's pixels from the part's corner on. The projection stays the whole's and the
    // viewport moves, so that every vertex lands where it would in the whole: a projection narrowed to the part moved
    // some edges by a fraction of a pixel, enough to change pixels along them.
    const Vec2 corner = target.Size() == whole ? Vec2(0) : pixels.min;
    target.HoldPartOf(whole, Base::Vec2Int(corner));
    const Vec2 pictureSize(target.Size());
    const Rect drawn{pixels.min - corner, pixels.size};
    Painter::PaintAside(list, target, drawn);
    Texture* picture = &target.Resolve();
    if (glows) {
        RenderTarget* before = RenderTarget::Bound();
        glowing.Resize(target.Size());
        bloom->Apply(*picture, glowing);
        picture = &glowing.Resolve();
        if (before)
            before->Bind();
    } else {
        glowing.Release();
    }
    const Rect area = rect.GetRect();
    const Rect part{pixels.min / wholeSize, pixels.size / wholeSize};
    mesh.AddRect({area.min + part.min * area.size, part.size * area.size},
                 {picture, {drawn.min / pictureSize, drawn.size / pictureSize}}, color, color);
    isPainted = true;
}

Base::Vec2Int Stage::PictureSize() const {
    if (smoothSolids && smoothSolids->Size() != Base::Vec2Int(0))
        return smoothSolids->Size();
    return plainSolids.Size() != Base::Vec2Int(0) ? plainSolids.Size() : flats.Size();
}

void Stage::Update() {
    if (!std::exchange(isPainted, false))
        ReleasePictures();
}

void Stage::OnDisable() {
    Graphic::OnDisable();
    ReleasePictures();
}

void Stage::ReleasePictures() {
    smoothSolids.reset();
    plainSolids.Release();
    flats.Release();
    glowing.Release();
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
