/*
 * Does the label's text work in two stages. The constructor parses and shapes the text once,
 * independent of the rectangle; Arrange then chooses a font size, breaks lines and gives each
 * glyph a pen position, and can be repeated for another rectangle on the same shaped text. Line
 * measures are in ems, so trying another size needs new breaks but no new shaping.
 */
#include "Engine/UI/Label.Typeset.h"

#include "Base/Maths.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Assets/StyleSheet.h"
#include "Engine/Rendering/Sprite.h"

namespace Engine {
namespace {

// Few sizes, so that shrunken labels share their glyphs' pictures.
constexpr float kShrinkStep = 0.05f;
// The air above and below a text, in ems, which a tight rectangle may do without.
constexpr float kSpareHeight = 0.35f;
// Slack in the label's units, so that a text exactly as wide as its rectangle is not wrapped or
// shrunk by a rounding error.
constexpr float kRoundingAllowance = 0.5f;

// A name is looked up in the style sheet first and otherwise parsed as a colour itself; a leading
// '#' skips the lookup.
std::optional<Color> FindColor(std::string_view name) {
    const auto themed = name.starts_with('#') ? std::nullopt : StyleSheet::FindValue(name);
    return Color::TryParse(themed ? *themed : name);
}

// A side of no length sets no limit.
float Limit(float length) {
    return length > 0 ? length + kRoundingAllowance : Base::kInfinity;
}

// Gives 0, 0.5 or 1 for the share of spare room that goes before the text. It relies on both
// alignment enums listing start, middle and end in that order.
template <class Alignment>
float ShareOf(Alignment alignment) {
    return static_cast<float>(alignment) / 2;
}

}  // namespace

Label::Typeset::Typeset(const Label& label) : settings(SettingsOf(label)) {
    // In ems: a square sprite takes 1.1 + 2 * 0.04 = 1.18. One that is not found takes no width.
    const auto spriteWidth = [](const std::string& name) {
        const Ref<Sprite> sprite = Assets::Find<Sprite>(name);
        return sprite ? kSpriteHeight * sprite->Size().x / sprite->Size().y + 2 * kSpriteGap : 0;
    };
    const RichText::Options reading{.style = {.bold = label.bold, .allCaps = label.allCaps},
                                    .readsTags = label.richText,
                                    .fontSize = label.fontSize,
                                    .findColor = &FindColor};
    shaped = ShapedText::Shape(
        RichText::Parse(label.text, reading),
        {.prefersRightToLeft = label.rightToLeft, .findsBreaks = label.wrap, .spriteWidth = spriteWidth});
}

void Label::Typeset::ChooseSize(const Label& label, Vec2 room) {
    const float floor = label.minFontSize > 0 ? std::min(label.minFontSize, label.fontSize) : label.fontSize / 2;
    const float smallest = label.shrink ? floor : label.fontSize;
    // Steps down by a twentieth of the full size: 40, 38, 36 and so on, to a floor of 20 by
    // default. A split word counts as not fitting until the floor is reached, where the text is
    // accepted as it is and `fits` tells whether it sticks out.
    for (int step = 0;; ++step) {
        fontSize = std::max(label.fontSize * (1 - kShrinkStep * static_cast<float>(step)), smallest);
        lines = TextLines::Break(shaped, Limit(room.x) / fontSize, label.lineSpacing);
        fits = lines.size.x * fontSize <= Limit(room.x) && (lines.size.y - kSpareHeight) * fontSize <= Limit(room.y);
        if ((fits && !lines.splitsWord) || !(fontSize > smallest) || fontSize <= 0)
            break;
    }
    // A centred paragraph reads as one shape; a ragged one keeps the full measure.
    if (label.wrap && label.textAlign == Align::Center)
        lines = TextLines::BreakEvenly(shaped, Limit(room.x) / fontSize, label.lineSpacing);
}

void Label::Typeset::Arrange(const Label& label, const Rect& rect) {
    ChooseSize(label, rect.size);
    // The ragged edge of a paragraph belongs where its lines end.
    const bool isMirrored = shaped.isRightToLeft && label.wrap && label.textAlign == Align::Left;
    const float share = ShareOf(isMirrored ? Align::Right : label.textAlign);
    // Y runs upwards. A text 60 high in a rectangle of 100 starts 20 below the upper edge when in
    // the middle; if it is too tall, the spare room is negative and it sticks out by the same
    // share.
    const float top = rect.Max().y - (rect.size.y - lines.size.y * fontSize) * ShareOf(label.verticalAlign);

    placed.clear();
    for (const TextLines::Line& line : lines.lines) {
        Vec2 pen(rect.min.x + (rect.size.x - line.width * fontSize) * share, top - line.baseline * fontSize);
        for (const size_t index : TextLines::VisualOrder(shaped, line)) {
            // Points into `shaped.glyphs`, so `placed` holds only as long as that vector is left
            // alone.
            placed.push_back({&shaped.glyphs[index], pen});
            pen.x += shaped.glyphs[index].advance * fontSize;
        }
        // The pen has moved to the line's right end; a right-to-left text ends at the left, one
        // line width back. Each line overwrites this, so the last one remains.
        endOfLastLine = pen - Vec2(shaped.isRightToLeft ? line.width * fontSize : 0, 0);
    }
}

Rect Label::Typeset::CellOf(const Placed& at) const {
    // The style's scale applies to the cell's height here, while the advance is multiplied by the
    // font size alone.
    const float size = fontSize * shaped.StyleOf(*at.glyph).scale;
    return Rect::FromCorners(at.pen - Vec2(0, TextLines::kDescent * size),
                             at.pen + Vec2(at.glyph->advance * fontSize, TextLines::kAscent * size));
}

}  // namespace Engine
