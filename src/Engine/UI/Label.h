#pragma once

#include "Engine/UI/Graphic.h"
#include "Engine/UI/Layout/Layout.h"

namespace Engine {

class TextGradient;

// Shows rich text, given in reading order whatever its script. It takes no touches unless `raycastTarget` is set.
// docs/ui.md lists the tags.
class Label : public Graphic, public LayoutElement {
public:
    enum class Align { Left, Center, Right };
    enum class VerticalAlign { Top, Middle, Bottom };

    Align textAlign = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    // In units at `fontSize`, outside the letters.
    float outline = 0;
    Color outlineColor = Base::kBlack;
    bool italic = false;
    // Multiplies `color`.
    OptionalRef<TextGradient> gradient;

    Label();
    ~Label() override;

    const std::string& Text() const { return text; }
    void SetText(std::string_view value);
    // As it reads, without its tags.
    std::string PlainText() const;

    float FontSize() const { return fontSize; }
    void SetFontSize(float value);
    bool IsBold() const { return bold; }
    void SetBold(bool value);
    void SetWrap(bool value);
    // When off, tags are shown as they are written: for what a player has typed.
    void SetRichText(bool value);
    // When on, a text with any right-to-left letter runs from the right; when off, its first letter decides.
    bool IsRightToLeft() const { return rightToLeft; }
    void SetRightToLeft(bool value);

    // The font size after shrinking to fit.
    float ShownFontSize() const;
    int LineCount() const;
    // False when the text sticks out of its rectangle even so.
    bool Fits() const;
    // Unwrapped, and at the present width.
    float PreferredWidth() const;
    float PreferredHeight() const;

    // The index of the <link=ID> at that pixel, or -1.
    int FindLinkAt(Vec2 screenPoint) const;
    const std::string& LinkId(int index) const;

    // For editing. Offsets count bytes of PlainText(); the caret is a rectangle of no width in the label's own space.
    Rect CaretAt(size_t offset) const;
    size_t OffsetNearest(Vec2 localPoint) const;

    void FillMesh(UiMesh& mesh) override;
    LayoutSizes Measure(Axis axis) const override;
    int LayoutPriority() const override { return 1; }
    void OnFieldsChanged() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Typeset;

    template <class Field, class Value>
    void Change(Field& field, Value value);
    const Typeset& Shaped() const;
    const Typeset& Arranged() const;

    std::string text;
    float fontSize = 40;
    bool shrink = true;
    float minFontSize = 0;  // 0 is half the font size
    float lineSpacing = 1;
    bool wrap = false;
    bool bold = false;
    bool allCaps = false;
    bool richText = true;
    bool rightToLeft = false;

    mutable std::unique_ptr<Typeset> typeset;

    DESCRIBE(Label, Graphic, text, SetText, fontSize, shrink, minFontSize, lineSpacing, wrap, bold, italic, allCaps,
             richText, rightToLeft, textAlign, verticalAlign, outline, outlineColor, gradient)
};

}  // namespace Engine
