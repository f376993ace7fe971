#pragma once

#include "Engine/UI/Graphic.h"
#include "Engine/UI/Layout/Layout.h"

namespace Engine {

// Shows a sprite, or without one a shape: the rounded panels, buttons, gauges, glows and shadows. See docs/ui.md.
class Image : public Graphic, public LayoutElement {
public:
    enum class Fill { None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

    // These multiply `color`, from one edge to the other.
    Color topColor = Base::kWhite;
    Color bottomColor = Base::kWhite;

    // A radial fill starts at the top.
    Fill fill = Fill::None;
    float fillAmount = 1;

    // --- With a sprite

    bool keepAspect = true;
    // The left, top, right and bottom rims that do not stretch, in the sprite's units.
    Vec4 slice{0};
    bool tiled = false;
    float pixelsPerUnitMultiplier = 1;  // above 1, tiles are smaller than the sprite

    // --- Without

    // Clockwise from the top left. Too large a radius makes a pill or a disc.
    Vec4 radius{0};
    float border = 0;
    Color borderColor = Base::kBlack;
    // Only the border is drawn, and in `color`.
    bool hollow = false;
    // How far in from the edge it takes to become solid.
    float softness = 0;
    // The height of a darker rim along the bottom.
    float lip = 0;
    // The opacity of a highlight on the upper half.
    float gloss = 0;

    Ref<Sprite> GetSprite() const { return sprite; }
    void SetSprite(const OptionalRef<Sprite>& value);
    // Sets the sprite and shows the image only with one, where a missing icon would otherwise draw a plain box.
    void ShowSprite(const OptionalRef<Sprite>& value);
    float FillAmount() const { return fillAmount; }
    // Clamped to 0..1.
    void SetFillAmount(float value);

    void FillMesh(UiMesh& mesh) override;
    // Renders what this image would show at its present size and place (Sprite::RenderAhead), also while it is
    // switched off, so that its first showing renders nothing; with `scale`, as it would show scaled by that much more.
    // `picture` stands in for its sprite, for an image that is given its sprite only when it is shown. Says whether it
    // rendered anything.
    bool RenderAhead(const OptionalRef<Sprite>& picture = {}, float scale = 1) const;
    LayoutSizes Measure(Axis axis) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void AddShape(UiMesh& mesh, const Rect& rect) const;
    void AddWhole(UiMesh& mesh, const Rect& rect) const;
    void AddSlices(UiMesh& mesh, const Rect& rect) const;
    void AddTiles(UiMesh& mesh, const Rect& rect) const;
    void ApplyGradient(UiMesh& mesh, const Rect& rect) const;
    void ApplyFill(UiMesh& mesh, const Rect& rect) const;
    Rect DrawnRect(const Sprite* picture) const;
    // The size to rasterise `picture` at, shown in `rect`.
    Vec2 RasterSize(const Sprite& picture, const Rect& rect, float rasterPerUnit) const;

    OptionalRef<Sprite> sprite;

    DESCRIBE(Image, Graphic, sprite, SetSprite, topColor, bottomColor, fill, fillAmount, keepAspect, slice, tiled,
             pixelsPerUnitMultiplier, radius, border, borderColor, hollow, softness, lip, gloss)
};

}  // namespace Engine
