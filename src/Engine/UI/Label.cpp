/*
 * Holds a label's settings and answers questions about its text from a lazily built Typeset.
 * Setters go through Change to OnFieldsChanged, which drops the typeset and marks the layout dirty
 * only if a setting that shapes the text differs. Shaped() rebuilds it on demand, and Arranged()
 * also places the glyphs for the present rectangle and alignment. Sizes for layout need only the
 * former; caret, link and drawing code need the latter.
 */
#include "Engine/UI/Label.h"

#include "Base/Errors.h"
#include "Base/Maths.h"
#include "Base/Text.h"
#include "Engine/Text/TextGradient.h"
#include "Engine/UI/Label.Typeset.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

REGISTER(Label)

Label::Label() {
    SetRaycastTarget(false);
}

Label::~Label() = default;

// An equal value returns early, so setting the same text in every frame costs one comparison and
// no layout.
template <class Field, class Value>
void Label::Change(Field& field, Value value) {
    if (field == value)
        return;
    field = value;
    OnFieldsChanged();
}

void Label::SetText(std::string_view value) {
    Change(text, value);
}

void Label::SetFontSize(float value) {
    Change(fontSize, value);
}

void Label::SetBold(bool value) {
    Change(bold, value);
}

void Label::SetWrap(bool value) {
    Change(wrap, value);
}

void Label::SetRichText(bool value) {
    Change(richText, value);
}

void Label::SetRightToLeft(bool value) {
    Change(rightToLeft, value);
}

// A clip that fades the label comes here in every frame.
void Label::OnFieldsChanged() {
    // Colour, outline and italics are not among the compared settings, so changing them keeps the
    // typeset. Alignment is not either: Arranged() notices it through the frame. With no typeset,
    // there is nothing stale to drop.
    if (!typeset || typeset->settings == Typeset::SettingsOf(*this))
        return;
    typeset.reset();
    GetRectTransform().MarkLayoutDirty();
}

void Label::OnEnable() {
    GetRectTransform().MarkLayoutDirty();
}

void Label::OnDisable() {
    GetRectTransform().MarkLayoutDirty();
}

const Label::Typeset& Label::Shaped() const {
    if (!typeset)
        typeset = std::make_unique<Typeset>(*this);
    return *typeset;
}

const Label::Typeset& Label::Arranged() const {
    const Rect rect = GetRectTransform().GetRect();
    // Shaped() in the condition also makes sure that `typeset` exists before it is used below. A
    // new typeset has an empty frame, which equals no real one, so it is arranged at least once.
    if (const Typeset::Frame frame(rect, textAlign, verticalAlign); Shaped().frame != frame) {
        typeset->Arrange(*this, rect);
        typeset->frame = frame;
    }
    return *typeset;
}

std::string Label::PlainText() const {
    // An inline sprite stands in the text as a placeholder character, which is removed only if
    // tags are read.
    std::u16string letters = Shaped().shaped.source.text;
    if (richText)
        std::erase(letters, RichText::kSpriteCharacter);
    return Base::FromUtf16(letters);
}

float Label::ShownFontSize() const {
    return Arranged().fontSize;
}

int Label::LineCount() const {
    return static_cast<int>(Arranged().lines.lines.size());
}

bool Label::Fits() const {
    return Arranged().fits;
}

// Measured at the full font size, not the shrunken one, and rounded up to a whole unit.
float Label::PreferredWidth() const {
    return std::ceil(TextLines::Break(Shaped().shaped, Base::kInfinity, lineSpacing).size.x * fontSize);
}

float Label::PreferredHeight() const {
    const float width = GetRectTransform().Width();
    // In ems: a width of 400 at size 40 gives 10. Before the rectangle has a width, the text is
    // measured without wrapping.
    const float maxWidth = width > 0 ? width / fontSize : Base::kInfinity;
    return std::ceil(TextLines::Break(Shaped().shaped, maxWidth, lineSpacing).size.y * fontSize);
}

LayoutSizes Label::Measure(Axis axis) const {
    return {.preferred = axis == kHorizontal ? PreferredWidth() : PreferredHeight()};
}

int Label::FindLinkAt(Vec2 screenPoint) const {
    const Typeset& set = Arranged();
    const Vec2 point = GetRectTransform().ToLocal(screenPoint);
    for (const Typeset::Placed& at : set.placed) {
        if (set.CellOf(at).Contains(point))
            return set.shaped.StyleOf(*at.glyph).link;
    }
    return -1;
}

const std::string& Label::LinkId(int index) const {
    const std::vector<std::string>& links = Shaped().shaped.source.links;
    if (index < 0 || index >= std::ssize(links))
        throw Base::RangeError("The label has no link {}.", index);
    return links[index];
}

Rect Label::CaretAt(size_t offset) const {
    const Typeset& set = Arranged();
    // Glyphs are numbered by UTF-16 unit, offsets by UTF-8 byte: after "é" the offset is 2 but the
    // unit is 1. An offset beyond the end makes substr throw.
    const size_t unit = Base::ToUtf16(PlainText().substr(0, offset)).size();
    const Typeset::Placed* following = nullptr;
    for (const Typeset::Placed& at : set.placed) {
        // The glyphs are in visual order, so the whole list is searched for the lowest unit at or
        // after the caret.
        if (at.glyph->unit >= unit && (!following || at.glyph->unit < following->glyph->unit))
            following = &at;
    }

    Vec2 pen = following ? following->pen : set.endOfLastLine;
    // A right-to-left letter begins at its right edge, so the caret stands there.
    if (following && following->glyph->IsRightToLeft())
        pen.x += following->glyph->advance * set.fontSize;
    return Rect::FromCorners(pen - Vec2(0, TextLines::kDescent * set.fontSize),
                             pen + Vec2(0, TextLines::kAscent * set.fontSize));
}

size_t Label::OffsetNearest(Vec2 localPoint) const {
    const std::string plain = PlainText();
    const auto distanceTo = [&](size_t offset) { return glm::distance(CaretAt(offset).Center(), localPoint); };
    size_t nearest = 0;
    for (size_t offset = 0; offset < plain.size();) {
        // Moves `offset` past one whole character, so the result never falls inside a multi-byte
        // one. On a tie the earlier offset stays, and an empty text gives 0.
        Base::DecodeNext(plain, offset);
        if (distanceTo(offset) < distanceTo(nearest))
            nearest = offset;
    }
    return nearest;
}

}  // namespace Engine
