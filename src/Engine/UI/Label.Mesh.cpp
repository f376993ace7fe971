/*
 * Turns an arranged label into mesh quads. Label::FillMesh takes the placed glyphs from
 * Arranged(), adds their outlines in one pass, then their faces and inline sprites in a second.
 * Letters go through AddLetter, which fetches a picture from GlyphCache at raster size and scales
 * it back to local units; sprites go through AddSprite. Colours are worked out per glyph while
 * filling, so a change of colour needs no new typeset.
 */
#include "Base/Maths.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Text/GlyphCache.h"
#include "Engine/Text/TextGradient.h"
#include "Engine/UI/Label.Typeset.h"
#include "Engine/UI/UiMesh.h"

namespace Engine {
namespace {

constexpr float kItalicSlant = 0.2f;

// The colours at the height of a capital and on the baseline.
struct Ink {
    Color top;
    Color bottom;
};

struct Letter {
    const ShapedText::Glyph& glyph;
    Vec2 pen;
    float size;
    float slant;
};

// A tag's colour or gradient replaces both of the label's, but fades with it.
Ink InkOf(const Label& label, const TextStyle& style) {
    // A colour tag switches off the label's own gradient, while a gradient named by a tag starts
    // from white so that the label's colour does not tint it. With both tags, the colour
    // multiplies the named gradient.
    Ref<TextGradient> gradient = style.color ? nullptr : label.gradient.Get();
    Color color = label.color;
    if (const auto named = style.gradient.empty() ? nullptr : Assets::Find<TextGradient>(style.gradient)) {
        gradient = named;
        color = Base::kWhite.WithAlpha(label.color.a);
    }
    if (style.color)
        color = style.color->WithAlpha(style.color->a * label.color.a);
    return gradient ? Ink{color * gradient->top, color * gradient->bottom} : Ink{color, color};
}

void AddLetter(UiMesh& mesh, const Letter& letter, float outline, const Ink& ink) {
    const PixelGrid& grid = mesh.grid;
    // A long mail must not fill the atlas with letters that are out of sight.
    if (!grid.MayShow(letter.pen, 2 * letter.size))
        return;

    Vec2 pen = letter.pen;
    float shift = 0;
    // On an exact grid the pen snaps to a whole pixel and the rest goes into the glyph's picture
    // as a shift. With four shifts per pixel, x = 10.3 rounds to 41 quarters: whole pixel 10,
    // shift 0.25. Height snaps to whole pixels only.
    if (grid.IsExact()) {
        const Vec2 pixel = grid.ToPixels(pen);
        const float x = std::round(pixel.x * GlyphCache::kShiftsPerPixel);
        const float wholeX = std::floor(x / GlyphCache::kShiftsPerPixel);
        shift = (x - wholeX * GlyphCache::kShiftsPerPixel) / GlyphCache::kShiftsPerPixel;
        pen = grid.ToLocal({wholeX, std::round(pixel.y)});
    }

    const float scale = grid.rasterPerUnit;
    const auto [region, pixels] =
        GlyphCache::Get(*letter.glyph.font, {letter.glyph.id, letter.size * scale, outline * scale, shift});
    if (!region.texture)
        return;

    const Rect rect{pen + pixels.min / scale, pixels.size / scale};
    // The blend is 0 on the baseline and 1 at capital height, so letters of one size share the
    // same gradient whatever the height of their own quads.
    const auto colorAt = [&](float y) {
        return Base::Lerp(ink.bottom, ink.top, (y - pen.y) / (TextLines::kCapitalHeight * letter.size));
    };
    mesh.AddRect(rect, region, colorAt(rect.Max().y), colorAt(rect.min.y));
    // Leans the quad just added, so it must directly follow AddRect. The shift grows from the
    // baseline: at a slant of 0.2, a corner 10 units above moves 2 to the right, and one below
    // moves left.
    for (UiVertex& corner : std::span(mesh.vertices).last(4))
        corner.position.x += (corner.position.y - pen.y) * letter.slant;
}

void AddSprite(UiMesh& mesh, Sprite& sprite, Vec2 center, float height, float opacity) {
    const Vec2 size = sprite.Size() * (height / sprite.Size().y);
    const Color color = Base::kWhite.WithAlpha(opacity);
    mesh.AddRect(mesh.grid.Snap({center - size / 2.0f, size}), sprite.Region(size * mesh.grid.rasterPerUnit), color,
                 color);
}

}  // namespace

void Label::FillMesh(UiMesh& mesh) {
    // Written as a negation so that NaN is turned away too; the outline below is divided by this
    // size.
    if (color.a <= 0 || text.empty() || !(fontSize > 0))
        return;
    const Typeset& set = Arranged();
    const auto letterAt = [&](const Typeset::Placed& at) {
        return Letter{*at.glyph, at.pen + at.glyph->offset * set.fontSize,
                      set.fontSize * set.shaped.StyleOf(*at.glyph).scale, italic ? kItalicSlant : 0};
    };

    // All the outlines go first, or each would bite into the letter before it.
    for (const Typeset::Placed& at : set.placed) {
        if (outline <= 0 || !at.glyph->font)
            continue;
        // A fading letter lets its outline through, which therefore fades faster.
        const float opacity = color.a * set.shaped.StyleOf(*at.glyph).color.value_or(Base::kWhite).a;
        // At half opacity the rim keeps a quarter of its alpha: 0.5 * 0.5.
        const Color rim = outlineColor.WithAlpha(outlineColor.a * opacity * opacity);
        // The outline shrinks with the text: 4 units at size 40 become 3 when the label is shown
        // at 30.
        AddLetter(mesh, letterAt(at), outline * set.fontSize / fontSize, {rim, rim});
    }

    for (const Typeset::Placed& at : set.placed) {
        const TextStyle& style = set.shaped.StyleOf(*at.glyph);
        if (at.glyph->font)
            AddLetter(mesh, letterAt(at), 0, InkOf(*this, style));
        else if (const auto sprite = style.sprite.empty() ? nullptr : Assets::Find<Sprite>(style.sprite))
            AddSprite(mesh, *sprite, set.CellOf(at).Center(), Typeset::kSpriteHeight * letterAt(at).size, color.a);
    }
}

}  // namespace Engine
