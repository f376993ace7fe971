/*
 * Builds the mesh of a rectangle, either as a shape made from colours, radius and border when
 * there is no sprite, or as the sprite drawn tiled, in nine slices or whole, in that order of
 * choice. FillMesh finds the rectangle, adds the triangles, tints a sprite with the gradient, and
 * last cuts away what the fill amount hides. RenderAhead uses the same DrawnRect and RasterSize as
 * the drawing does, so the two must stay in step for a picture prepared early to fit.
 */
#include "Engine/UI/Image.h"

#include "Base/Maths.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/RoundedRect.h"
#include "Engine/UI/UiMesh.h"

namespace Engine {
namespace {

constexpr Color kLipShade{0.55f, 0.55f, 0.6f, 1};
constexpr float kGlossInset = 8;
constexpr float kGlossShare = 0.44f;
constexpr float kMostTilesAcross = 64;

// The part of `region` between two corners, given in fractions of it.
TextureRegion Part(const TextureRegion& region, Vec2 from, Vec2 to) {
    return {region.texture, {region.uv.min + region.uv.size * from, region.uv.size * (to - from)}};
}

RoundedRect GlossOf(const RoundedRect& face) {
    // A face 60 tall is inset by 6, and one of 80 or more by 8.
    RoundedRect gloss = face.Inset(std::min(kGlossInset, face.rect.size.y / 10));
    const float height = gloss.rect.size.y * kGlossShare;
    gloss.rect = Rect::FromCorners({gloss.rect.min.x, gloss.rect.Max().y - height}, gloss.rect.Max());
    return gloss;
}

}  // namespace

REGISTER(Image)

void Image::SetSprite(const OptionalRef<Sprite>& value) {
    if (sprite == value)
        return;
    sprite = value;
    GetRectTransform().MarkLayoutDirty();
}

void Image::ShowSprite(const OptionalRef<Sprite>& value) {
    // An enabled image without a sprite would be drawn as a plain shape.
    SetEnabled(static_cast<bool>(value));
    SetSprite(value);
}

void Image::SetFillAmount(float value) {
    fillAmount = Base::Clamp01(value);
}

LayoutSizes Image::Measure(Axis axis) const {
    // Tiles and slices adapt to the rectangle they are given, so they ask for no size.
    const bool hasOwnSize = sprite && !tiled && slice == Vec4(0);
    return {.preferred = hasOwnSize ? sprite->Size()[axis] : 0};
}

void Image::OnEnable() {
    GetRectTransform().MarkLayoutDirty();
}

void Image::OnDisable() {
    GetRectTransform().MarkLayoutDirty();
}

void Image::FillMesh(UiMesh& mesh) {
    const Rect rect = DrawnRect(sprite.Get());
    // An empty rectangle has to leave here, as the gradient divides by its height.
    if (rect.size.x <= 0 || rect.size.y <= 0 || color.a <= 0 || (fill != Fill::None && fillAmount <= 0))
        return;

    if (!sprite) {
        AddShape(mesh, rect);
    } else {
        if (tiled)
            AddTiles(mesh, rect);
        else if (slice != Vec4(0))
            AddSlices(mesh, rect);
        else
            AddWhole(mesh, rect);
        ApplyGradient(mesh, rect);
    }
    if (fillAmount < 1)
        ApplyFill(mesh, rect);
}

bool Image::RenderAhead(const OptionalRef<Sprite>& picture, float scale) const {
    Sprite* const shown = picture ? picture.Get() : sprite.Get();
    const Ref<Canvas> canvas = Owner().GetInParents<Canvas>();
    const Rect rect = DrawnRect(shown);
    if (!shown || !canvas || rect.size.x <= 0 || rect.size.y <= 0 || color.a <= 0)
        return false;
    const Mat4 world = Owner().WorldMatrix() * glm::scale(Mat4(1), Vec3(scale));
    const PixelGrid grid = PixelGrid::Placed(world, canvas->ScaleFactor());
    const Vec2 pixels = RasterSize(*shown, rect, grid.rasterPerUnit);
    return grid.perUnit > 0 && shown->RenderAhead(pixels);
}

Rect Image::DrawnRect(const Sprite* picture) const {
    Rect rect = GetRectTransform().GetRect();
    if (!picture || !keepAspect || tiled || slice != Vec4(0))
        return rect;
    const Vec2 room = rect.size / picture->Size();
    // The tighter axis decides: a sprite of 200 by 100 in a square of 100 has room for 0.5 and 1,
    // and is drawn 100 by 50 in the middle.
    const Vec2 size = picture->Size() * std::min(room.x, room.y);
    return {rect.Center() - size / 2.0f, size};
}

Vec2 Image::RasterSize(const Sprite& picture, const Rect& rect, float rasterPerUnit) const {
    if (tiled)
        return glm::max(picture.Size() / pixelsPerUnitMultiplier, rect.size / kMostTilesAcross) * rasterPerUnit;
    // Slices keep their borders at the sprite's own size, whereas a whole sprite is stretched over
    // the rectangle.
    return (slice != Vec4(0) ? picture.Size() : rect.size) * rasterPerUnit;
}

void Image::AddShape(UiMesh& mesh, const Rect& rect) const {
    if (hollow)
        return RoundedRect{rect, radius}.Stroke(mesh, border, color, softness);

    const RoundedRect face{Rect::FromCorners(rect.min + Vec2(0, lip), rect.Max()), radius};
    if (lip > 0) {
        // Only as tall as shows from under the face.
        const float height = std::min(face.rect.size.y, lip + 2 * std::max(radius.z, radius.w));
        const Color shade = color * bottomColor * kLipShade;
        RoundedRect{{rect.min, {rect.size.x, height}}, radius}.Fill(mesh, shade, shade, softness);
    }

    // A fill that reached the edge would shine through the border's fading rim.
    face.Inset(std::min(border, 1 / mesh.grid.perUnit)).Fill(mesh, color * topColor, color * bottomColor, softness);
    if (gloss > 0) {
        // Scaled by the image's alpha, as the border is below, so that they fade along with the
        // face.
        const Color light = Base::kWhite.WithAlpha(gloss * color.a);
        GlossOf(face.Inset(border)).Fill(mesh, light, light);
    }
    if (border > 0)
        face.Stroke(mesh, border, borderColor.WithAlpha(borderColor.a * color.a), softness);
}

void Image::AddWhole(UiMesh& mesh, const Rect& rect) const {
    mesh.AddRect(mesh.grid.Snap(rect), sprite->Region(RasterSize(*sprite, rect, mesh.grid.rasterPerUnit)), color,
                 color);
}

void Image::AddSlices(UiMesh& mesh, const Rect& rect) const {
    const TextureRegion region = sprite->Region(RasterSize(*sprite, rect, mesh.grid.rasterPerUnit));
    // `slice` runs left, top, right, bottom, so the low corner takes x and w, and the high one z
    // and y.
    const Vec2 low(slice.x, slice.w);
    const Vec2 high(slice.z, slice.y);
    // Borders of 40 and 40 in a width of 60 shrink by 0.75 to 30 each, and the middle vanishes.
    // With enough room this is 1.
    const Vec2 squeeze = rect.size / glm::max(rect.size, low + high);
    const std::array cuts{rect.min, rect.min + low * squeeze, rect.Max() - high * squeeze, rect.Max()};
    // These are not squeezed, so a border short of room still shows its whole picture, only
    // smaller.
    const std::array shares{Vec2(0), low / sprite->Size(), 1.0f - high / sprite->Size(), Vec2(1)};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            mesh.AddRect(Rect::FromCorners({cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}),
                         Part(region, {shares[x].x, shares[y].y}, {shares[x + 1].x, shares[y + 1].y}), color, color);
        }
    }
}

void Image::AddTiles(UiMesh& mesh, const Rect& rect) const {
    // Tiny tiles are enlarged to keep a row to about 64: a width of 1000 makes a tile of 10 into
    // 15.6.
    const Vec2 tile = glm::max(sprite->Size() / pixelsPerUnitMultiplier, rect.size / kMostTilesAcross);
    const TextureRegion region = sprite->Region(RasterSize(*sprite, rect, mesh.grid.rasterPerUnit));
    const Base::Vec2Int count = glm::ceil(rect.size / tile);
    for (int y = 0; y < count.y; ++y) {
        for (int x = 0; x < count.x; ++x) {
            const Vec2 corner = rect.min + tile * Vec2(x, y);
            // The last tile is cut, not squashed: a width of 250 with tiles of 100 ends in one 50
            // wide that shows half the region.
            const Vec2 size = glm::min(tile, rect.Max() - corner);
            mesh.AddRect({corner, size}, Part(region, Vec2(0), size / tile), color, color);
        }
    }
}

void Image::ApplyGradient(UiMesh& mesh, const Rect& rect) const {
    for (UiVertex& vertex : mesh.vertices)
        vertex.color = vertex.color * Base::Lerp(bottomColor, topColor, (vertex.position.y - rect.min.y) / rect.size.y);
}

void Image::ApplyFill(UiMesh& mesh, const Rect& rect) const {
    const auto growTowards = [&](Vec2 direction) {
        // The cut runs across the direction of growth, and the side behind it is kept. From the
        // left at 0.25, a width of 200 is cut 50 left of the centre, which leaves the first 50.
        mesh.KeepSide(rect.Center() + direction * rect.size * (fillAmount - 0.5f), -direction);
    };
    switch (fill) {
    case Fill::None: return;
    case Fill::FromLeft: return growTowards({1, 0});
    case Fill::FromRight: return growTowards({-1, 0});
    case Fill::FromBottom: return growTowards({0, 1});
    case Fill::FromTop: return growTowards({0, -1});
    case Fill::Clockwise:
    case Fill::CounterClockwise:
        // The sector starts straight up, and 0.25 opens it by 90 degrees.
        return mesh.KeepSector(rect.Center(), {0, 1}, fillAmount * 360, fill == Fill::Clockwise);
    }
}

}  // namespace Engine
