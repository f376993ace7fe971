#pragma once

#include "Base/Color.h"
#include "Base/Geometry.h"
#include "Engine/Assets/Asset.h"
#include "Engine/Input/Input.h"

#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The immediate-mode interface of developer tools: controls that a behaviour draws afresh in each GUI pass
// (Behaviour::OnGUI), with no scene objects and no templates. The game's own screens never use it.
//
// Coordinates are pixels of the screen from its top left corner, y running down: a Rect's `min` is its top left
// corner. The matrix maps them onto the screen. Texts are rich text as labels read it (<b>, <color=...>, <size=...>)
// when the style says so. Each control is told apart from the others by the order in which a pass draws it.
namespace Engine::Gui {

using Base::Color;
using Base::Rect;
using Base::Vec2;

enum class Anchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// The four sides of a frame, in pixels.
struct Edges {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }

    DESCRIBE_RECORD(Edges, left, right, top, bottom)
};

// How a control looks in one of its states. A background of opacity 0 draws nothing.
struct StyleState {
    Color background = Base::kClear;
    Color text = Base::kWhite;

    DESCRIBE_RECORD(StyleState, background, text)
};

// How one kind of control looks. A style is a value: copy one out of the skin and change the copy freely.
struct Style {
    std::string name;
    StyleState normal;
    StyleState hover;     // with an opacity of 0, `normal` stands in
    StyleState active;    // while pressed; with an opacity of 0, `normal` stands in
    StyleState onNormal;  // a toggle that is on; with an opacity of 0, `active` stands in
    Edges border;         // the part of the background that does not stretch: its corners are rounded by `rounding`
    Edges padding;        // between the frame and the text
    Edges margin;         // between this control and the next, in a group
    float fontSize = 0;   // 0 takes the skin's
    bool bold = false;
    Anchor alignment = Anchor::UpperLeft;
    bool wordWrap = false;
    bool richText = false;
    bool clipping = false;  // text beyond the frame is cut off, rather than drawn over what is next
    float fixedWidth = 0;   // 0: as wide as the text and the padding, or as the layout gives
    float fixedHeight = 0;
    bool stretchWidth = false;  // in a group, takes the room left over
    bool stretchHeight = false;
    float rounding = 0;        // radius of the frame's corners
    Color lip = Base::kClear;  // a band under a button that it sinks onto when pressed

    // The size that the text needs with the padding, at the style's font size.
    Vec2 CalcSize(std::string_view text) const;
    // The height of the text when it wraps at `width`, with the padding.
    float CalcHeight(std::string_view text, float width) const;
    // The font size in use: the style's or the current skin's.
    float FontSize() const;

    DESCRIBE_RECORD(Style, name, normal, hover, active, onNormal, border, padding, margin, fontSize, bold, alignment,
                    wordWrap, richText, clipping, fixedWidth, fixedHeight, stretchWidth, stretchHeight, rounding, lip)
};

// The styles that the controls take when none is named, and custom ones found by name, such as "SmallButton".
// A data asset: assets/data/**/NAME.json with "type": "Engine.Gui.Skin".
class Skin : public Asset {
public:
    float fontSize = 28;
    Style box;
    Style label;
    Style button;
    Style toggle;
    Style textField;
    Style horizontalSlider;
    Style horizontalSliderThumb;
    Style horizontalScrollbar;
    Style horizontalScrollbarThumb;
    Style verticalScrollbar;
    Style verticalScrollbarThumb;
    Style scrollView;
    std::vector<Style> customStyles;

    // A built-in style by its field's name ("button"), or a custom one by its `name`. Null when there is none.
    const Style* Find(std::string_view name) const;
    Style* Find(std::string_view name);
    // Throws when there is none.
    const Style& GetStyle(std::string_view name) const;

    // Built in, for when no skin is given: the game's ink and panel colours.
    static Skin& Default();

    void Check() const override;

    DESCRIBE(Skin, Asset, fontSize, box, label, button, toggle, textField, horizontalSlider, horizontalSliderThumb,
             horizontalScrollbar, horizontalScrollbarThumb, verticalScrollbar, verticalScrollbarThumb, scrollView,
             customStyles)
};

// What the controls of a pass use, until it is changed. Each pass starts with the default skin, the identity
// matrix, a white tint and controls enabled.
Skin& CurrentSkin();
// Null goes back to the default skin. The skin must outlive the pass.
void SetSkin(Skin* skin);
// Multiplies the colours of whatever is drawn next.
Color Tint();
void SetTint(Color tint);
// Disabled controls are drawn faded and answer no input.
bool IsEnabled();
void SetEnabled(bool enabled);
// Maps the pass's coordinates onto the screen. Only scale and translation are taken: [0][0] and [1][1] scale x
// and y, and [3][0], [3][1] move.
Base::Mat4 Matrix();
void SetMatrix(const Base::Mat4& matrix);

// The pass, as the controls see it. The GUI pass runs once a frame, which is also its repaint; the keys that went
// down or up in the frame are read from it.
struct Event {
    enum class Type { Repaint };

    Type type = Type::Repaint;

    bool IsRepaint() const { return type == Type::Repaint; }
    static bool KeyWentDown(Key key);
    static bool KeyWentUp(Key key);
    // Any key at all went down in this frame.
    static bool AnyKeyDown();
};
const Event& CurrentEvent();

// Named focus: the name goes to the next control that is drawn; a named control takes the keyboard when asked.
void SetNextControlName(std::string_view name);
void FocusControl(std::string_view name);
// The name of the control that has the keyboard, or empty.
std::string FocusedControlName();

// Controls at a place. Each answers what the player did to it in this frame.
bool Button(const Rect& rect, std::string_view text, const Style* style = nullptr);
void Label(const Rect& rect, std::string_view text, const Style* style = nullptr);
void Box(const Rect& rect, std::string_view text, const Style* style = nullptr);
// The value after this frame.
bool Toggle(const Rect& rect, bool value, std::string_view text, const Style* style = nullptr);
float HorizontalSlider(const Rect& rect, float value, float leftValue, float rightValue);
std::string TextField(const Rect& rect, std::string_view text, const Style* style = nullptr);
// A plain rectangle of colour, tinted.
void DrawColor(const Rect& rect, Color color);

// Controls that a layout places: one after another down a vertical group, or across a horizontal one. A pass
// begins inside a vertical group as wide and high as the screen.
namespace Layout {

// What a control asks of the layout, beyond its style.
struct Option {
    enum class Kind { Width, Height, MinWidth, MaxWidth, MinHeight, MaxHeight, ExpandWidth, ExpandHeight };
    Kind kind;
    float value;
};
inline Option Width(float pixels) {
    return {Option::Kind::Width, pixels};
}
inline Option Height(float pixels) {
    return {Option::Kind::Height, pixels};
}
inline Option MinWidth(float pixels) {
    return {Option::Kind::MinWidth, pixels};
}
inline Option MaxWidth(float pixels) {
    return {Option::Kind::MaxWidth, pixels};
}
inline Option MinHeight(float pixels) {
    return {Option::Kind::MinHeight, pixels};
}
inline Option MaxHeight(float pixels) {
    return {Option::Kind::MaxHeight, pixels};
}
inline Option ExpandWidth(bool expand) {
    return {Option::Kind::ExpandWidth, expand ? 1.0f : 0.0f};
}
inline Option ExpandHeight(bool expand) {
    return {Option::Kind::ExpandHeight, expand ? 1.0f : 0.0f};
}
// Options as a parameter takes them: a braced list, or a list kept elsewhere (which must outlive the call).
class Options {
public:
    Options() = default;
    Options(std::initializer_list<Option> list) : items(list.begin(), list.size()) {}
    template <size_t N>
    Options(const std::array<Option, N>& list) : items(list) {}

    const Option* begin() const { return items.data(); }
    const Option* end() const { return items.data() + items.size(); }

private:
    std::span<const Option> items;
};

bool Button(std::string_view text, const Style* style = nullptr, Options options = {});
void Label(std::string_view text, const Style* style = nullptr, Options options = {});
void Box(std::string_view text, const Style* style = nullptr, Options options = {});
bool Toggle(bool value, std::string_view text, const Style* style = nullptr, Options options = {});
float HorizontalSlider(float value, float leftValue, float rightValue, Options options = {});
std::string TextField(std::string_view text, const Style* style = nullptr, Options options = {});
// Reserves the room that `text` would take in `style`, draws nothing, and answers where it is.
Rect GetRect(std::string_view text, const Style& style, Options options = {});
// Where the last control of the pass was put.
Rect GetLastRect();

void Space(float pixels);
// Pushes what follows in the group to its far end; several share the room left over.
void FlexibleSpace();

void BeginHorizontal(Options options = {});
void EndHorizontal();
void BeginVertical(Options options = {});
void EndVertical();
// A view of what is drawn up to EndScrollView, `position` pixels along it, with bars as wide as the skin's
// scrollbars' fixed width and height. Answers the position after the player's scrolling in this frame.
Vec2 BeginScrollView(Vec2 position, Options options = {});
void EndScrollView();

}  // namespace Layout

}  // namespace Engine::Gui
