#pragma once

#include "Engine/Text/TextLines.h"
#include "Engine/UI/Label.h"

#include <tuple>

namespace Engine {

// What a label has worked out about its text, kept until the text, a setting or the rectangle changes.
struct Label::Typeset {
    // An inline sprite's height, and the gap on either side of it, in ems.
    static constexpr float kSpriteHeight = 1.1f;
    static constexpr float kSpriteGap = 0.04f;

    struct Placed {
        const ShapedText::Glyph* glyph;
        Vec2 pen;  // in the label's own space
    };

    using Settings = std::tuple<std::string, float, bool, float, float, bool, bool, bool, bool, bool>;
    using Frame = std::tuple<Rect, Align, VerticalAlign>;

    static auto SettingsOf(const Label& label) {
        return std::tie(label.text, label.fontSize, label.shrink, label.minFontSize, label.lineSpacing, label.wrap,
                        label.bold, label.allCaps, label.richText, label.rightToLeft);
    }

    explicit Typeset(const Label& label);

    void Arrange(const Label& label, const Rect& rect);
    void ChooseSize(const Label& label, Vec2 room);
    // The room that the glyph takes on its line.
    Rect CellOf(const Placed& at) const;

    Settings settings;
    ShapedText shaped;

    std::optional<Frame> frame;
    float fontSize = 0;
    bool fits = true;
    TextLines lines;
    std::vector<Placed> placed;
    Vec2 endOfLastLine{0};
};

}  // namespace Engine
