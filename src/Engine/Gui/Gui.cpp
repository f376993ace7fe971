/*
 * Draws immediate-mode controls for developer tools through Dear ImGui. Pass::Run resets the pass,
 * draws the debug lines, runs the hooks and renders; the first control drawn starts the
 * interface's frame through Open. Controls with a rectangle are drawn where they are told, while
 * those in Layout first get a place from the innermost group and then draw the same way. Controls,
 * groups and scroll views are numbered as they come, and measures and scroll positions are kept
 * under these numbers for the next pass, so hooks should draw the same things in the same order.
 */
#include "Engine/Gui/Gui.h"

#include "Base/Errors.h"
#include "Base/Text.h"
#include "Engine/Gui/DebugLines.h"
#include "Engine/Gui/GuiPass.h"
#include "Engine/Input/Screen.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Runtime.h"
#include "Engine/Text/Font.h"
#include "Engine/Text/RichText.h"
#include "Engine/Time.h"

#include <imgui.h>
#include <imgui_freetype.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include <map>

namespace Engine::Gui {
namespace {

// Glyphs are made once at this size and scaled: a developer tool need not be as crisp as the game's labels.
constexpr float kAtlasSize = 48;
constexpr float kLineSpacing = 1.15f;

// A row or column that is being filled. Its lengths are in the interface's own units, before the
// matrix scales them. The extent is what has been used so far, and becomes the group's size in its
// parent when it ends.
struct Group {
    bool isHorizontal = false;
    Vec2 origin{0};
    Vec2 cursor{0};
    Vec2 available{0};
    Vec2 extent{0};
    // 0 is the screen's own group; the others take a number from PassState::controls.
    int id = 0;
    int flexibleSpaces = 0;
    float fixedLength = 0;   // along the group, of everything but its flexible spaces
    float naturalWidth = 0;  // of its widest control before stretching
};

// What a group measured in the last pass, for its flexible spaces to share in this one.
struct Measure {
    int flexibleSpaces = 0;
    float fixedLength = 0;
    // Its x is the widest control before stretching, not the width that the group ended up with.
    Vec2 extent{0};
};

// A scroll view, or the screen: where its coordinates begin on the screen.
struct Frame {
    ImVec2 origin;
    bool isScrollView = false;
    int id = 0;
    Vec2 answered{0};
    // How many groups were open before the view added its own, by which EndScrollView notices one
    // left open inside.
    size_t groupDepth = 0;
};

// Starts afresh with each pass, so a skin, tint, matrix or disabled state set by a hook does not
// reach the next frame.
struct PassState {
    Skin* skin = nullptr;
    Color tint = Base::kWhite;
    bool isEnabled = true;
    Base::Mat4 matrix{1};
    std::vector<Group> groups;
    std::vector<Frame> frames;
    Rect lastRect{};
    std::string nextName;
    // Counts up through the pass. Ids, remembered measures and scroll positions all hang on it, so
    // a control that appears or goes away shifts those of everything after it.
    int controls = 0;
    bool isOpen = false;   // the hooks are running
    bool isDrawn = false;  // something was drawn: the interface's frame is under way
};

struct Line {
    Base::Vec3 from;
    Base::Vec3 to;
    Color color;
    double until;
};

// Lives on between passes. The context and its fonts stay once they are made, even through Reset,
// which clears the rest.
struct Shared {
    std::vector<Line> lines;
    ImGuiContext* context = nullptr;
    ImFont* regular = nullptr;
    ImFont* bold = nullptr;
    std::map<int, Measure> measures;
    std::map<int, Vec2> scrollAnswers;
    std::map<std::string, ImGuiID, std::less<>> named;
    std::map<ImGuiID, ImGuiID> fieldItems;  // a text field's control, and the interface's item inside it
    std::string focusRequest;
    bool hasDrawData = false;
};

PassState pass;
Shared shared;
const Event currentEvent;

Vec2 Scale() {
    return {pass.matrix[0][0], pass.matrix[1][1]};
}

// Text follows the vertical scale alone, so an uneven matrix moves and resizes frames without
// distorting the glyphs.
float FontScale() {
    return pass.matrix[1][1];
}

// The tint multiplies the colour, and a disabled control then keeps half of its alpha.
ImU32 ToImColor(Color color) {
    const Color tinted = color * pass.tint;
    const float alpha = pass.isEnabled ? tinted.a : tinted.a * 0.5f;
    return ImGui::ColorConvertFloat4ToU32({tinted.r, tinted.g, tinted.b, alpha});
}

// With a scale of 2 and a frame that begins at (100, 50), the point (10, 20) lands on (120, 90).
// Inside a scroll view the origin already includes the scrolling.
ImVec2 ToScreen(Vec2 point) {
    const ImVec2 origin = pass.frames.empty() ? ImVec2(0, 0) : pass.frames.back().origin;
    const Vec2 scaled = point * Scale();
    return {origin.x + scaled.x, origin.y + scaled.y};
}

ImRect ToScreen(const Rect& rect) {
    const ImVec2 min = ToScreen(rect.min);
    const Vec2 size = rect.size * Scale();
    return {min, {min.x + size.x, min.y + size.y}};
}

// Called by LayOut as well as Open, because a style may be asked for the size of a text before
// anything is drawn. Later calls return at once.
void MakeContext() {
    if (shared.context)
        return;
    shared.context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    io.Fonts->FontBuilderIO = ImGuiFreeType::GetBuilderForFreeType();
    // The map leads each key to itself, so FeedInput can index KeysDown by ImGuiKey.
    for (int key = 0; key < ImGuiKey_COUNT; ++key)
        io.KeyMap[key] = key;

    // Latin, the ellipsis, and the arrows of the menu's move buttons, which the game's typeface lacks.
    static const ImWchar kRanges[] = {0x0020, 0x00FF, 0x2000, 0x206F, 0};
    // The range lists are static because the atlas keeps only pointers to them and reads them when
    // it is built.
    static const ImWchar kShapes[] = {0x25A0, 0x25FF, 0};
    ImFontConfig config;
    config.FontDataOwnedByAtlas = true;
    const auto add = [&](bool bold) {
        ImFont* font = io.Fonts->AddFontFromFileTTF(Font::Main(bold).File().c_str(), kAtlasSize, &config, kRanges);
        if (Font* shapes = Font::Fallback(U'\u25C4')) {
            ImFontConfig merged;
            // Merging adds the shapes to the font loaded just before, so this has to follow that
            // font directly.
            merged.MergeMode = true;
            io.Fonts->AddFontFromFileTTF(shapes->File().c_str(), kAtlasSize, &merged, kShapes);
        }
        if (!font)
            throw Base::FileError("The typeface of the developer tools cannot be read.");
        return font;
    };
    shared.regular = add(false);
    shared.bold = add(true);
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    // Called for its side effect: it builds the atlas, without which no text can be measured. The
    // pixels themselves are not used here.
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
}

void FeedInput() {
    ImGuiIO& io = ImGui::GetIO();
    const Vec2 screen = Screen::Size();
    io.DisplaySize = {screen.x, screen.y};
    // ImGui requires a time step above 0, which a frame in which no time has passed would not
    // give.
    io.DeltaTime = std::max(static_cast<float>(Time::UnscaledDelta()), 1e-4f);
    const Vec2 mouse = Input::MousePosition();
    // Input counts y from the bottom and ImGui from the top: on a screen 1080 high, a mouse at
    // 1000 is passed on as 80.
    io.MousePos = {mouse.x, screen.y - mouse.y};
    io.MouseDown[0] = Input::IsMouseHeld();
    io.MouseDown[1] = Input::IsMouseHeld(MouseButton::Right);
    io.MouseWheel = Input::Wheel().y;
    io.MouseWheelH = Input::Wheel().x;
    io.KeyShift = Input::IsKeyHeld(Key::Shift);

    static constexpr std::pair<Key, ImGuiKey> kKeys[] = {
        {Key::Tab, ImGuiKey_Tab},     {Key::Left, ImGuiKey_LeftArrow}, {Key::Right, ImGuiKey_RightArrow},
        {Key::Up, ImGuiKey_UpArrow},  {Key::Down, ImGuiKey_DownArrow}, {Key::Home, ImGuiKey_Home},
        {Key::End, ImGuiKey_End},     {Key::Delete, ImGuiKey_Delete},  {Key::Backspace, ImGuiKey_Backspace},
        {Key::Enter, ImGuiKey_Enter}, {Key::Back, ImGuiKey_Escape},
    };
    std::fill(std::begin(io.KeysDown), std::end(io.KeysDown), false);
    // A key pressed and released within one frame is no longer held; counting the press as well
    // keeps it from being missed.
    for (const auto& [key, imguiKey] : kKeys)
        io.KeysDown[imguiKey] = Input::WasKeyPressed(key) || Input::IsKeyHeld(key);
    for (const Keystroke& stroke : Input::Keystrokes()) {
        // Strokes that name a key are left to KeysDown. Only typed text goes in as characters.
        if (!stroke.key)
            io.AddInputCharactersUTF8(stroke.text.c_str());
    }
}

// The interface's frame begins with the first control that a pass draws.
void Open() {
    if (!pass.isOpen)
        throw Base::InvalidOperationError("The immediate-mode controls draw only in the GUI pass.");
    if (pass.isDrawn)
        return;
    // The order matters: NewFrame needs the built fonts and reads the input, so both come before
    // it.
    MakeContext();
    FeedInput();
    ImGui::NewFrame();
    pass.isDrawn = true;

    const Vec2 screen = Screen::Size();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({screen.x, screen.y});
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
    // One bare window over the whole screen holds the controls, and the scroll views become its
    // children. It has no background, so the game stays visible behind it.
    ImGui::Begin("##pass", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus |
                     ImGuiWindowFlags_NoScrollWithMouse);
    ImGui::PopStyleVar(2);
    // The screen's frame is the first on the stack and stays there until the pass ends. It begins
    // at the matrix's translation.
    pass.frames.push_back({{pass.matrix[3][0], pass.matrix[3][1]}});
}

ImDrawList* DrawList() {
    return ImGui::GetWindowDrawList();
}

// One run of text in one look, on a line.
struct Piece {
    std::string text;
    ImFont* font;
    float size;
    Color color;
    float x;
    int line;
};

// Text broken into placed pieces, measured in screen pixels and not in the interface's units. It
// has at least one line, even for an empty text, so an empty label still has a height.
struct Laid {
    std::vector<Piece> pieces;
    std::vector<float> lineWidths;
    std::vector<float> lineHeights;

    Vec2 Size() const {
        float width = 0;
        float height = 0;
        for (size_t line = 0; line < lineWidths.size(); ++line) {
            width = std::max(width, lineWidths[line]);
            height += lineHeights[line];
        }
        return {width, height};
    }
};

// The limits passed here switch off ImGui's own wrapping, which LayOut does itself.
float TextWidth(ImFont* font, float size, std::string_view text) {
    return font->CalcTextSizeA(size, FLT_MAX, 0, text.data(), text.data() + text.size()).x;
}

// Lays `text` out in words, breaking before a word that would pass `wrapWidth` (none when it is 0 or less).
Laid LayOut(std::string_view markup, const Style& style, float wrapWidth) {
    MakeContext();
    const float fontSize = style.FontSize() * FontScale();
    RichText::Options options;
    options.readsTags = style.richText;
    options.fontSize = fontSize;
    options.style.color = style.normal.text;
    options.style.bold = style.bold;
    const RichText rich = RichText::Parse(markup, options);

    Laid laid;
    laid.lineWidths.push_back(0);
    laid.lineHeights.push_back(fontSize * kLineSpacing);
    float x = 0;
    // Writes down the width of the line that ends and opens the next. The last line gets its width
    // after the loop.
    const auto newLine = [&] {
        laid.lineWidths.back() = x;
        laid.lineWidths.push_back(0);
        laid.lineHeights.push_back(fontSize * kLineSpacing);
        x = 0;
    };
    size_t at = 0;
    while (at < rich.text.size()) {
        if (rich.text[at] == u'\n') {
            newLine();
            ++at;
            continue;
        }
        // A word, or a run of blanks, in one look.
        const bool isBlank = rich.text[at] == u' ';
        size_t end = at;
        // The unit at the start passes its own test, so a piece is never empty and the outer loop
        // always moves on. A change of look ends a piece even inside a word, and the line may then
        // break there.
        while (end < rich.text.size() && rich.text[end] != u'\n' && (rich.text[end] == u' ') == isBlank &&
               rich.styleOfUnit[end] == rich.styleOfUnit[at])
            ++end;
        const TextStyle& look = rich.StyleAt(at);
        Piece piece{Base::FromUtf16(std::u16string_view(rich.text).substr(at, end - at)),
                    look.bold ? shared.bold : shared.regular,
                    fontSize * look.scale,
                    look.color.value_or(style.normal.text),
                    0,
                    0};
        const float width = TextWidth(piece.font, piece.size, piece.text);
        // With a wrap width of 100, a word of 60 and a blank of 5, a second word of 50 would end
        // at 115 and so opens a new line. At x = 0 there is no break, so a word wider than the
        // limit stays whole and sticks out.
        if (wrapWidth > 0 && !isBlank && x > 0 && x + width > wrapWidth)
            newLine();
        // When wrapping, a blank that would open a later line is dropped, so that the lines begin
        // flush. Blanks at the start of the first line stay.
        if (!(isBlank && x == 0 && laid.lineWidths.size() > 1 && wrapWidth > 0)) {
            piece.x = x;
            piece.line = static_cast<int>(laid.lineWidths.size()) - 1;
            // One larger run makes its whole line higher.
            laid.lineHeights.back() = std::max(laid.lineHeights.back(), piece.size * kLineSpacing);
            x += width;
            laid.pieces.push_back(std::move(piece));
        }
        at = end;
    }
    laid.lineWidths.back() = x;
    return laid;
}

// Later choices win: held over hovered, hovered over on. A look counts only if its background or
// text has some alpha, so a style may leave looks unset. For a control that is on, the active look
// stands in when onNormal is unset.
StyleState StateOf(const Style& style, bool isHovered, bool isHeld, bool isOn) {
    const auto filled = [](const StyleState& state) { return state.background.a > 0 || state.text.a > 0; };
    StyleState state = style.normal;
    if (isOn)
        state = filled(style.onNormal) ? style.onNormal : filled(style.active) ? style.active : style.normal;
    if (isHovered && filled(style.hover))
        state = style.hover;
    if (isHeld && filled(style.active))
        state = style.active;
    return state;
}

// The text in the frame less its padding, placed as the style's alignment says.
void DrawText(const ImRect& frame, const Style& style, std::string_view text, const StyleState& state) {
    if (text.empty())
        return;
    const Vec2 scale = Scale();
    const ImRect inner(frame.Min.x + style.padding.left * scale.x, frame.Min.y + style.padding.top * scale.y,
                       frame.Max.x - style.padding.right * scale.x, frame.Max.y - style.padding.bottom * scale.y);
    // LayOut takes the colour of plain text from the normal look, so a copy carries the current
    // state's colour there. Colours given by tags in the text still win.
    Style look = style;
    look.normal.text = state.text;
    const Laid laid = LayOut(text, look, style.wordWrap ? inner.GetWidth() : 0);
    const Vec2 size = laid.Size();
    // The alignment is read as a grid of three columns and three rows. A value of 4 gives column 1
    // and row 1, so half of the spare room goes before the text in both directions; a column of 2
    // puts all of it on the left.
    const int column = static_cast<int>(style.alignment) % 3;
    const int row = static_cast<int>(style.alignment) / 3;
    const float top = inner.Min.y + (inner.GetHeight() - size.y) * static_cast<float>(row) * 0.5f;
    if (style.clipping)
        DrawList()->PushClipRect(inner.Min, inner.Max, true);
    std::vector<float> lineTops{top};
    for (const float height : laid.lineHeights)
        lineTops.push_back(lineTops.back() + height);
    for (const Piece& piece : laid.pieces) {
        const auto line = static_cast<size_t>(piece.line);
        const float left = inner.Min.x + (inner.GetWidth() - laid.lineWidths[line]) * static_cast<float>(column) * 0.5f;
        // Smaller runs sit on the line's baseline.
        const float y = lineTops[line] + (laid.lineHeights[line] - piece.size * kLineSpacing);
        DrawList()->AddText(piece.font, piece.size, {std::round(left + piece.x), std::round(y)}, ToImColor(piece.color),
                            piece.text.data(), piece.text.data() + piece.text.size());
    }
    if (style.clipping)
        DrawList()->PopClipRect();
}

// The lip is a darker or lighter edge below the body, 8% of the height but at least 2 pixels. In a
// frame 50 high it is 4: at rest the body covers 0 to 46, and while held it covers 4 to 50, so it
// sinks without changing its height. The frame is a copy, so the caller's stays as it was.
void DrawBackground(ImRect frame, const Style& style, const StyleState& state, bool isHeld) {
    const float rounding = style.rounding * FontScale();
    if (style.lip.a > 0) {
        const float lip = std::max(2.0f, frame.GetHeight() * 0.08f);
        DrawList()->AddRectFilled({frame.Min.x, frame.Min.y + lip}, frame.Max, ToImColor(style.lip), rounding);
        if (isHeld)
            frame.Min.y += lip;
        frame.Max.y -= isHeld ? 0 : lip;
    }
    if (state.background.a > 0)
        DrawList()->AddRectFilled(frame.Min, frame.Max, ToImColor(state.background), rounding);
}

// Turns the control's number into an ImGui id within the current window. A press lasts over
// several frames, so it is followed only if the control gets the same number in each of them.
ImGuiID NextId() {
    Open();
    const ImGuiID id = ImGui::GetID(reinterpret_cast<const void*>(static_cast<intptr_t>(++pass.controls)));
    // The name waits for the first control that takes an id. Labels and boxes take none, so they
    // may stand between SetNextControlName and the control it is meant for.
    if (!pass.nextName.empty())
        shared.named[std::exchange(pass.nextName, {})] = id;
    return id;
}

// Takes the rectangle as the window's own item, so that it can be pressed and hovered.
bool AddItem(const ImRect& frame, ImGuiID id) {
    ImGui::SetCursorScreenPos(frame.Min);
    ImGui::ItemSize(frame.GetSize());
    return ImGui::ItemAdd(frame, id);
}

bool Press(const ImRect& frame, ImGuiID id, bool& isHovered, bool& isHeld) {
    isHovered = false;
    isHeld = false;
    // AddItem comes first in the test so that a disabled control still takes its place in the
    // window. It answers false for a frame that is clipped away, such as one scrolled out of
    // sight.
    if (!AddItem(frame, id) || !pass.isEnabled)
        return false;
    return ImGui::ButtonBehavior(frame, id, &isHovered, &isHeld);
}

const Style& Or(const Style* style, const Style& fallback) {
    return style ? *style : fallback;
}

bool DrawButton(const ImRect& frame, std::string_view text, const Style& style) {
    const ImGuiID id = NextId();
    bool isHovered = false;
    bool isHeld = false;
    const bool pressed = Press(frame, id, isHovered, isHeld);
    const StyleState state = StateOf(style, isHovered, isHeld, false);
    DrawBackground(frame, style, state, isHeld);
    // At rest the text is centred on the body above the lip, so this height must match the one in
    // DrawBackground.
    ImRect face = frame;
    if (style.lip.a > 0 && !isHeld)
        face.Max.y -= std::max(2.0f, frame.GetHeight() * 0.08f);
    DrawText(face, style, text, state);
    return pressed;
}

void DrawLabel(const ImRect& frame, std::string_view text, const Style& style) {
    Open();
    // A label takes no id but does take a number, and so counts in the numbering of the controls
    // after it.
    ++pass.controls;
    DrawBackground(frame, style, style.normal, false);
    DrawText(frame, style, text, style.normal);
}

bool DrawToggle(const ImRect& frame, bool value, std::string_view text, const Style& style) {
    const ImGuiID id = NextId();
    bool isHovered = false;
    bool isHeld = false;
    const bool pressed = Press(frame, id, isHovered, isHeld);
    // The new value is drawn and returned in the same pass as the press; the caller has to store
    // it and hand it back in the next.
    const bool isOn = pressed ? !value : value;
    const StyleState state = StateOf(style, isHovered, isHeld, isOn);
    const float side = frame.GetHeight();
    const ImRect box(frame.Min, {frame.Min.x + side, frame.Max.y});
    DrawBackground(box, style, state, false);
    if (isOn) {
        // The mark leaves 28% of the box free on each side: in a box of 50 it is 22 wide.
        const float inset = side * 0.28f;
        DrawList()->AddRectFilled({box.Min.x + inset, box.Min.y + inset}, {box.Max.x - inset, box.Max.y - inset},
                                  ToImColor(state.text), style.rounding * FontScale() * 0.5f);
    }
    DrawText({{box.Max.x, frame.Min.y}, frame.Max}, style, text, style.normal);
    return isOn;
}

float DrawSlider(const ImRect& frame, float value, float leftValue, float rightValue) {
    const ImGuiID id = NextId();
    const Skin& skin = CurrentSkin();
    AddItem(frame, id);
    float result = value;
    ImRect grab;
    if (pass.isEnabled) {
        const bool isHovered = ImGui::ItemHoverable(frame, id);
        if (isHovered && ImGui::GetIO().MouseClicked[0]) {
            // SliderBehavior moves the value only while its item is the active one, so the click
            // has to make it active here.
            ImGui::SetActiveID(id, ImGui::GetCurrentWindow());
            ImGui::FocusWindow(ImGui::GetCurrentWindow());
        }
        const float low = std::min(leftValue, rightValue);
        const float high = std::max(leftValue, rightValue);
        // Only an enabled slider brings the value into its range; a disabled one returns what it
        // was given.
        result = std::clamp(value, low, high);
        ImGui::SliderBehavior(frame, id, ImGuiDataType_Float, &result, &low, &high, "%.3f", ImGuiSliderFlags_None,
                              &grab);
    }
    const float thumb = frame.GetHeight();
    const float span = rightValue - leftValue;
    // In a frame 200 wide and 20 high, 5 on a scale from 0 to 10 gives 0.5, and the thumb begins
    // at 0.5 * (200 - 20) = 90. A range without length puts it at the left end.
    const float part = span == 0 ? 0 : std::clamp((result - leftValue) / span, 0.0f, 1.0f);
    DrawBackground(frame, skin.horizontalSlider, skin.horizontalSlider.normal, false);
    const float left = frame.Min.x + part * (frame.GetWidth() - thumb);
    DrawBackground({{left, frame.Min.y}, {left + thumb, frame.Max.y}}, skin.horizontalSliderThumb,
                   skin.horizontalSliderThumb.normal, false);
    return result;
}

std::string DrawTextField(const ImRect& frame, std::string_view text, const Style& style) {
    const ImGuiID id = NextId();
    std::string edited(text);
    const Vec2 scale = Scale();
    const StyleState state = style.normal;
    DrawBackground(frame, style, state, false);

    ImFont* font = style.bold ? shared.bold : shared.regular;
    // ImGui works out the size of a font from this scale when the font is pushed, so it is set
    // first. A wanted size of 24 pixels from an atlas of 48 gives 0.5.
    font->Scale = style.FontSize() * FontScale() / kAtlasSize;
    ImGui::PushFont(font);
    ImGui::PushStyleColor(ImGuiCol_FrameBg, ImVec4(0, 0, 0, 0));
    ImGui::PushStyleColor(ImGuiCol_FrameBgHovered, ImVec4(0, 0, 0, 0));
    ImGui::PushStyleColor(ImGuiCol_FrameBgActive, ImVec4(0, 0, 0, 0));
    ImGui::PushStyleColor(ImGuiCol_Text, ImGui::ColorConvertU32ToFloat4(ToImColor(state.text)));
    const float textHeight = ImGui::GetFontSize();
    // Half of the height left over goes above the text, which centres it. A field lower than its
    // text gets no padding at all.
    const float padY = std::max(0.0f, (frame.GetHeight() - textHeight) * 0.5f);
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {style.padding.left * scale.x, padY});
    ImGui::SetCursorScreenPos(frame.Min);
    ImGui::SetNextItemWidth(frame.GetWidth());
    // The label below is the same for every field, and the pushed id keeps them apart. It also
    // gives the item inside an id other than the control's, which is why fieldItems records the
    // pair.
    ImGui::PushID(static_cast<int>(id));
    if (!pass.isEnabled)
        ImGui::BeginDisabled();
    if (const auto named = std::ranges::find_if(shared.named, [&](const auto& entry) { return entry.second == id; });
        named != shared.named.end() && named->first == shared.focusRequest && ImGui::GetActiveID() != id) {
        ImGui::SetKeyboardFocusHere();
    }
    ImGui::InputText("##field", &edited);
    if (!pass.isEnabled)
        ImGui::EndDisabled();
    shared.fieldItems[id] = ImGui::GetItemID();
    ImGui::PopID();
    ImGui::PopStyleVar();
    ImGui::PopStyleColor(4);
    ImGui::PopFont();
    // The font is shared with other fields, so the scale must not stay changed.
    font->Scale = 1;
    return edited;
}

// Makes the screen's own group when something is first laid out, as a column with the whole screen
// as its room. Dividing by the scale expresses that room in the interface's units. The reference
// holds only until another group is pushed.
Group& CurrentGroup() {
    Open();
    if (pass.groups.empty()) {
        const Vec2 screen = Screen::Size() / Scale();
        pass.groups.push_back({false, {0, 0}, {0, 0}, screen, {0, 0}, 0, 0, 0});
    }
    return pass.groups.back();
}

struct Wanted {
    Vec2 size;
    bool stretchWidth;
    bool stretchHeight;
};

// The style's fixed sizes replace the natural size, and the options then apply in the order given.
// Width 200 followed by MaxWidth 150 gives 150; the other way round gives 200. An exact size turns
// stretching off, while the limits leave it as it is and bound only the size before stretching.
Wanted Want(Vec2 natural, const Style& style, Layout::Options options) {
    Wanted wanted{natural, style.stretchWidth, style.stretchHeight};
    if (style.fixedWidth > 0) {
        wanted.size.x = style.fixedWidth;
        wanted.stretchWidth = false;
    }
    if (style.fixedHeight > 0) {
        wanted.size.y = style.fixedHeight;
        wanted.stretchHeight = false;
    }
    using Kind = Layout::Option::Kind;
    for (const Layout::Option& option : options) {
        switch (option.kind) {
        case Kind::Width: wanted.size.x = option.value, wanted.stretchWidth = false; break;
        case Kind::Height: wanted.size.y = option.value, wanted.stretchHeight = false; break;
        case Kind::MinWidth: wanted.size.x = std::max(wanted.size.x, option.value); break;
        case Kind::MaxWidth: wanted.size.x = std::min(wanted.size.x, option.value); break;
        case Kind::MinHeight: wanted.size.y = std::max(wanted.size.y, option.value); break;
        case Kind::MaxHeight: wanted.size.y = std::min(wanted.size.y, option.value); break;
        case Kind::ExpandWidth: wanted.stretchWidth = option.value != 0; break;
        case Kind::ExpandHeight: wanted.stretchHeight = option.value != 0; break;
        }
    }
    return wanted;
}

// The index of a group's own axis in a Vec2, and of the one across it.
int AlongOf(const Group& group) {
    return group.isHorizontal ? 0 : 1;
}

// Puts the next thing of the group after the last, and answers its place.
Rect Place(Wanted wanted, const Edges& margin) {
    Group& group = CurrentGroup();
    const int along = AlongOf(group);
    const int across = 1 - along;
    const Vec2 margins{margin.Horizontal(), margin.Vertical()};
    // What is left of the group behind its cursor.
    const Vec2 room = group.available - (group.cursor - group.origin);
    const bool stretches[2] = {wanted.stretchWidth, wanted.stretchHeight};
    Vec2 size = wanted.size;
    // Noted before stretching. Were the stretched width remembered, it would feed the next pass,
    // and a column could never become narrower again.
    if (!group.isHorizontal)
        group.naturalWidth = std::max(group.naturalWidth, size.x + margins.x);
    // Along the group, a stretching control takes all the room that is left and leaves none for
    // those after it. It never gets smaller than its own size.
    if (stretches[along])
        size[along] = std::max(size[along], room[along] - margins[along]);
    if (stretches[across]) {
        // Across a row, a stretching control is as high as the row. Down a column, it is as wide as the column's
        // widest was in the last pass; in the screen's own group, as wide as the screen.
        if (group.isHorizontal) {
            size.y = group.available.y - margins.y;
        } else {
            // In a group's first pass there is no measure yet, so a stretching control keeps its
            // own width until the next one.
            const auto measured = shared.measures.find(group.id);
            const float column = group.id == 0                       ? group.available.x
                                 : measured == shared.measures.end() ? 0
                                                                     : measured->second.extent.x;
            size.x = std::max(size.x, column - margins.x);
        }
    }
    // With the cursor of a column at (0, 30), a control of 100 by 20 with margins of 2 is put at
    // (2, 32). The cursor then moves by 20 + 4 to 54. Margins of neighbours add up and do not
    // overlap.
    const Rect rect{group.cursor + Vec2(margin.left, margin.top), size};
    group.cursor[along] += size[along] + margins[along];
    group.fixedLength += size[along] + margins[along];
    group.extent[across] = std::max(group.extent[across], size[across] + margins[across]);
    group.extent[along] = group.cursor[along] - group.origin[along];
    return pass.lastRect = rect;
}

Rect PlaceText(std::string_view text, const Style& style, Layout::Options options) {
    return Place(Want(style.CalcSize(text), style, options), style.margin);
}

// The new group begins at its parent's cursor, which moves on only when the group ends and its
// size is known. Of the options, only Width and Height count here; without them it may use the
// rest of the parent's room.
void BeginGroup(bool isHorizontal, Layout::Options options) {
    Group& parent = CurrentGroup();
    const int id = ++pass.controls;
    Vec2 available = parent.available - (parent.cursor - parent.origin);
    using Kind = Layout::Option::Kind;
    for (const Layout::Option& option : options) {
        if (option.kind == Kind::Width)
            available.x = option.value;
        if (option.kind == Kind::Height)
            available.y = option.value;
    }
    pass.groups.push_back({isHorizontal, parent.cursor, parent.cursor, available, {0, 0}, id, 0, 0});
}

void EndGroup(bool isHorizontal) {
    // The first group belongs to the screen and is never ended by a hook, so there must be at
    // least two.
    if (pass.groups.size() < 2 || pass.groups.back().isHorizontal != isHorizontal)
        throw Base::InvalidOperationError("A group ends that did not begin.");
    // A copy, because popping destroys the original and its numbers are still needed.
    const Group group = pass.groups.back();
    pass.groups.pop_back();
    shared.measures[group.id] = {group.flexibleSpaces, group.fixedLength, {group.naturalWidth, group.extent.y}};
    // The finished group takes its place in the parent like a single control of that size, which
    // also makes it the last rectangle.
    Place({group.extent, false, false}, {});
}

}  // namespace

// Measured without wrapping. LayOut answers in pixels, so dividing by the scale brings the size
// back to the interface's units, in which the padding is given.
Vec2 Style::CalcSize(std::string_view text) const {
    const Vec2 size = LayOut(text, *this, 0).Size() / FontScale();
    return size + Vec2(padding.Horizontal(), padding.Vertical());
}

// The padding comes off the width before it is scaled to pixels, so that the lines break where
// DrawText will break them.
float Style::CalcHeight(std::string_view text, float width) const {
    const float inner = (width - padding.Horizontal()) * FontScale();
    return LayOut(text, *this, wordWrap ? inner : 0).Size().y / FontScale() + padding.Vertical();
}

float Style::FontSize() const {
    return fontSize > 0 ? fontSize : CurrentSkin().fontSize;
}

const Style* Skin::Find(std::string_view name) const {
    // The other Find only looks up and changes nothing, so taking the const away is harmless here.
    return const_cast<Skin*>(this)->Find(name);
}

Style* Skin::Find(std::string_view name) {
    const std::pair<std::string_view, Style*> builtIn[] = {
        {"box", &box},
        {"label", &label},
        {"button", &button},
        {"toggle", &toggle},
        {"textField", &textField},
        {"horizontalSlider", &horizontalSlider},
        {"horizontalSliderThumb", &horizontalSliderThumb},
        {"horizontalScrollbar", &horizontalScrollbar},
        {"horizontalScrollbarThumb", &horizontalScrollbarThumb},
        {"verticalScrollbar", &verticalScrollbar},
        {"verticalScrollbarThumb", &verticalScrollbarThumb},
        {"scrollView", &scrollView},
    };
    // The built-in styles come first, so a custom style called "button" would not be found by that
    // name.
    for (const auto& [fieldName, style] : builtIn) {
        if (fieldName == name)
            return style;
    }
    const auto custom = std::ranges::find(customStyles, name, &Style::name);
    return custom == customStyles.end() ? nullptr : &*custom;
}

const Style& Skin::GetStyle(std::string_view name) const {
    if (const Style* style = Find(name))
        return *style;
    throw Base::ArgumentError("The skin {} has no style {}.", AssetName(), name);
}

void Skin::Check() const {
    for (size_t index = 0; index < customStyles.size(); ++index) {
        if (customStyles[index].name.empty())
            throw Base::FormatError("Custom style {} of the skin {} has no name.", index, AssetName());
    }
}

// Made on first use and then shared, so a change made through the reference is seen by everyone
// who uses it. Styles are copied from one another along the way, so the order of the lines counts:
// the button takes over the label's white text and rich text before it gets its own settings.
Skin& Skin::Default() {
    static Skin skin = [] {
        Skin made;
        const Color ink = Color::Parse("#14122B");
        const Color panel = Color::Parse("#262355");
        const Color card = Color::Parse("#35317A");
        const Color selected = Color::Parse("#5A52D5");
        const Color soft = Color::Parse("#B9B5EE");
        made.label.normal.text = Base::kWhite;
        made.label.richText = true;
        made.label.padding = {4, 4, 2, 2};
        made.box = made.label;
        made.box.normal.background = panel;
        made.box.rounding = 8;
        made.button = made.label;
        made.button.normal = {card, Base::kWhite};
        made.button.hover = {selected, Base::kWhite};
        made.button.active = {ink, soft};
        made.button.alignment = Anchor::MiddleCenter;
        made.button.padding = {12, 12, 6, 6};
        made.button.margin = {2, 2, 2, 2};
        made.button.rounding = 8;
        made.toggle = made.button;
        made.toggle.alignment = Anchor::MiddleLeft;
        made.textField = made.label;
        made.textField.normal = {ink, Base::kWhite};
        made.textField.padding = {8, 8, 4, 4};
        made.textField.rounding = 6;
        made.horizontalSlider.normal.background = ink;
        made.horizontalSlider.rounding = 6;
        made.horizontalSliderThumb.normal.background = selected;
        made.horizontalSliderThumb.rounding = 6;
        made.horizontalScrollbar.normal.background = ink;
        made.horizontalScrollbar.fixedHeight = 16;
        made.horizontalScrollbarThumb.normal.background = soft;
        made.verticalScrollbar = made.horizontalScrollbar;
        made.verticalScrollbar.fixedWidth = 16;
        made.verticalScrollbarThumb = made.horizontalScrollbarThumb;
        Style small = made.button;
        small.name = "SmallButton";
        small.padding = {4, 4, 2, 2};
        small.fontSize = 20;
        made.customStyles.push_back(small);
        return made;
    }();
    return skin;
}

Skin& CurrentSkin() {
    return pass.skin ? *pass.skin : Skin::Default();
}

// Only the pointer is kept, so the skin must live at least as long as it is set. Null goes back to
// the default skin.
void SetSkin(Skin* skin) {
    pass.skin = skin;
}

Color Tint() {
    return pass.tint;
}

void SetTint(Color tint) {
    pass.tint = tint;
}

bool IsEnabled() {
    return pass.isEnabled;
}

void SetEnabled(bool enabled) {
    pass.isEnabled = enabled;
}

Base::Mat4 Matrix() {
    return pass.matrix;
}

// Only the scale and the translation are taken over; rotation and skew are dropped. A scale of 0
// becomes 1, since sizes are divided by it elsewhere.
void SetMatrix(const Base::Mat4& matrix) {
    pass.matrix = Base::Mat4(1);
    pass.matrix[0][0] = matrix[0][0] == 0 ? 1 : matrix[0][0];
    pass.matrix[1][1] = matrix[1][1] == 0 ? 1 : matrix[1][1];
    pass.matrix[3][0] = matrix[3][0];
    pass.matrix[3][1] = matrix[3][1];
    // Inside a scroll view the origin follows the view and its scrolling, so only the screen's
    // frame is moved.
    if (!pass.frames.empty() && !pass.frames.back().isScrollView)
        pass.frames.back().origin = {matrix[3][0], matrix[3][1]};
    // The room of the screen's group was worked out with the old scale. It is renewed only while
    // no other group is open.
    if (pass.groups.size() == 1)
        pass.groups.front().available = Screen::Size() / Scale();
}

bool Event::KeyWentDown(Key key) {
    return Input::WasKeyPressed(key);
}

bool Event::KeyWentUp(Key key) {
    return Input::WasKeyReleased(key);
}

bool Event::AnyKeyDown() {
    return std::ranges::any_of(Input::Keystrokes(), [](const Keystroke& stroke) { return stroke.key.has_value(); });
}

const Event& CurrentEvent() {
    return currentEvent;
}

void SetNextControlName(std::string_view name) {
    pass.nextName = name;
}

void FocusControl(std::string_view name) {
    shared.focusRequest = name;
}

std::string FocusedControlName() {
    if (!shared.context)
        return {};
    // The active id is read from this interface's own context, and the one that was current is put
    // back afterwards.
    ImGuiContext* previous = ImGui::GetCurrentContext();
    ImGui::SetCurrentContext(shared.context);
    const ImGuiID active = ImGui::GetActiveID();
    ImGui::SetCurrentContext(previous);
    if (active == 0)
        return {};
    for (const auto& [name, id] : shared.named) {
        // While a text field is edited, the active item is the one inside it and not the control
        // that bears the name, so both ids are compared.
        const auto field = shared.fieldItems.find(id);
        if (id == active || (field != shared.fieldItems.end() && field->second == active))
            return name;
    }
    return {};
}

bool Button(const Rect& rect, std::string_view text, const Style* style) {
    // The frame has to be open before ToScreen runs. With no frame on the stack yet, the first
    // control of a pass would lose the matrix's translation.
    Open();
    return DrawButton(ToScreen(rect), text, Or(style, CurrentSkin().button));
}

void Label(const Rect& rect, std::string_view text, const Style* style) {
    Open();
    DrawLabel(ToScreen(rect), text, Or(style, CurrentSkin().label));
}

void Box(const Rect& rect, std::string_view text, const Style* style) {
    Open();
    DrawLabel(ToScreen(rect), text, Or(style, CurrentSkin().box));
}

bool Toggle(const Rect& rect, bool value, std::string_view text, const Style* style) {
    Open();
    return DrawToggle(ToScreen(rect), value, text, Or(style, CurrentSkin().toggle));
}

float HorizontalSlider(const Rect& rect, float value, float leftValue, float rightValue) {
    Open();
    return DrawSlider(ToScreen(rect), value, leftValue, rightValue);
}

std::string TextField(const Rect& rect, std::string_view text, const Style* style) {
    Open();
    return DrawTextField(ToScreen(rect), text, Or(style, CurrentSkin().textField));
}

void DrawColor(const Rect& rect, Color color) {
    Open();
    const ImRect frame = ToScreen(rect);
    DrawList()->AddRectFilled(frame.Min, frame.Max, ToImColor(color));
}

namespace Layout {

bool Button(std::string_view text, const Style* style, Options options) {
    const Style& look = Or(style, CurrentSkin().button);
    return Gui::Button(PlaceText(text, look, options), text, &look);
}

void Label(std::string_view text, const Style* style, Options options) {
    const Style& look = Or(style, CurrentSkin().label);
    Gui::Label(PlaceText(text, look, options), text, &look);
}

void Box(std::string_view text, const Style* style, Options options) {
    const Style& look = Or(style, CurrentSkin().box);
    Gui::Box(PlaceText(text, look, options), text, &look);
}

bool Toggle(bool value, std::string_view text, const Style* style, Options options) {
    const Style& look = Or(style, CurrentSkin().toggle);
    Vec2 size = look.CalcSize(text);
    // The box is a square as wide as the control is high, so that much is added to the width of
    // the text.
    size.x += size.y;
    return Gui::Toggle(Place(Want(size, look, options), look.margin), value, text, &look);
}

float HorizontalSlider(float value, float leftValue, float rightValue, Options options) {
    const Style& look = CurrentSkin().horizontalSlider;
    // A style without a fixed height gives a slider as high as the skin's font size, and its
    // natural width is four times that.
    const float height = look.fixedHeight > 0 ? look.fixedHeight : CurrentSkin().fontSize;
    Wanted wanted = Want({height * 4, height}, look, options);
    return Gui::HorizontalSlider(Place(wanted, look.margin), value, leftValue, rightValue);
}

std::string TextField(std::string_view text, const Style* style, Options options) {
    const Style& look = Or(style, CurrentSkin().textField);
    // An empty field is measured as one blank, so its natural width is a little more than the
    // padding.
    Wanted wanted = Want(look.CalcSize(text.empty() ? " " : text), look, options);
    return Gui::TextField(Place(wanted, look.margin), text, &look);
}

Rect GetRect(std::string_view text, const Style& style, Options options) {
    return PlaceText(text, style, options);
}

Rect GetLastRect() {
    return pass.lastRect;
}

void Space(float pixels) {
    Group& group = CurrentGroup();
    // A space goes through Place like a control, so it counts as fixed length and becomes the last
    // rectangle.
    Place({group.isHorizontal ? Vec2(pixels, 0) : Vec2(0, pixels), false, false}, {});
}

// Shares what the fixed contents leave free, going by the last pass. In a row 500 long with 300 of
// fixed length and two such spaces, each gets 100. In the first pass nothing is measured and the
// space has no length. The share is not added to fixedLength, or the next pass would take it for
// content.
void FlexibleSpace() {
    Group& group = CurrentGroup();
    ++group.flexibleSpaces;
    const Measure measure = shared.measures[group.id];
    const int along = AlongOf(group);
    const float length = group.available[along];
    const float share = measure.flexibleSpaces == 0
                            ? 0
                            : std::max(0.0f, length - measure.fixedLength) / static_cast<float>(measure.flexibleSpaces);
    group.cursor[along] += share;
    group.extent[along] = group.cursor[along] - group.origin[along];
}

void BeginHorizontal(Options options) {
    BeginGroup(true, options);
}

void EndHorizontal() {
    EndGroup(true);
}

void BeginVertical(Options options) {
    BeginGroup(false, options);
}

void EndVertical() {
    EndGroup(false);
}

Vec2 BeginScrollView(Vec2 position, Options options) {
    Group& parent = CurrentGroup();
    const int id = ++pass.controls;
    const Vec2 room = parent.available - (parent.cursor - parent.origin);
    // The natural size is all the room left in the parent, so without other wishes the view fills
    // it.
    const Wanted wanted = Want(room, CurrentSkin().scrollView, options);
    const Rect rect = Place(wanted, {});
    const ImRect frame = ToScreen(rect);

    const Skin& skin = CurrentSkin();
    const Vec2 scale = Scale();
    const float bar = std::max(skin.verticalScrollbar.fixedWidth * scale.x, 1.0f);
    ImGui::PushStyleVar(ImGuiStyleVar_ScrollbarSize, bar);
    ImGui::PushStyleVar(ImGuiStyleVar_ScrollbarRounding, skin.verticalScrollbarThumb.rounding);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
    ImGui::PushStyleColor(ImGuiCol_ScrollbarBg,
                          ImGui::ColorConvertU32ToFloat4(ToImColor(skin.verticalScrollbar.normal.background)));
    const ImVec4 thumb = ImGui::ColorConvertU32ToFloat4(ToImColor(skin.verticalScrollbarThumb.normal.background));
    ImGui::PushStyleColor(ImGuiCol_ScrollbarGrab, thumb);
    ImGui::PushStyleColor(ImGuiCol_ScrollbarGrabHovered, thumb);
    ImGui::PushStyleColor(ImGuiCol_ScrollbarGrabActive, thumb);
    ImGui::PushStyleColor(ImGuiCol_ChildBg,
                          ImGui::ColorConvertU32ToFloat4(ToImColor(skin.scrollView.normal.background)));
    ImGui::SetCursorScreenPos(frame.Min);
    ImGui::BeginChild(static_cast<ImGuiID>(id) + 0x5C0000u, frame.GetSize(), false,
                      ImGuiWindowFlags_HorizontalScrollbar | ImGuiWindowFlags_NoSavedSettings);
    ImGui::PopStyleColor(5);
    ImGui::PopStyleVar(3);

    // A position that the caller changed is where the view goes; otherwise the player's scrolling stands.
    const auto answered = shared.scrollAnswers.find(id);
    // If the last answer was 40 and the caller hands back 40, the player's scrolling stands; if
    // the caller hands in 0, the view jumps to the top. A view seen for the first time also takes
    // the caller's position.
    if (answered == shared.scrollAnswers.end() || answered->second != position) {
        ImGui::SetScrollX(position.x * scale.x);
        ImGui::SetScrollY(position.y * scale.y);
    }
    const Vec2 now = answered == shared.scrollAnswers.end() || answered->second != position
                         ? position
                         : Vec2(ImGui::GetScrollX() / scale.x, ImGui::GetScrollY() / scale.y);
    // Kept as the value that the caller is expected to hand back in the next pass.
    shared.scrollAnswers[id] = now;

    const ImVec2 window = ImGui::GetWindowPos();
    // The content begins where the window does, less the scrolling: with the window at y = 100 and
    // 40 scrolled, the content's 0 is at 60 and its 40 is at the top edge. The current count of
    // groups is stored before the view's own is pushed.
    pass.frames.push_back(
        {{window.x - now.x * scale.x, window.y - now.y * scale.y}, true, id, now, pass.groups.size()});
    // The content gets a column of its own that starts at 0. The width of the scrollbar is left
    // free on the right, so that it covers no control.
    pass.groups.push_back(
        {false, {0, 0}, {0, 0}, rect.size - Vec2(skin.verticalScrollbar.fixedWidth, 0), {0, 0}, id, 0, 0});
    return now;
}

void EndScrollView() {
    if (pass.frames.size() < 2 || !pass.frames.back().isScrollView)
        throw Base::InvalidOperationError("A scroll view ends that did not begin.");
    const Frame frame = pass.frames.back();
    // The view's own group must be the innermost one, or the pop below would remove another.
    if (pass.groups.size() != frame.groupDepth + 1)
        throw Base::InvalidOperationError("A group of the scroll view was left open.");
    const Group content = pass.groups.back();
    pass.groups.pop_back();
    shared.measures[content.id] = {
        content.flexibleSpaces, content.fixedLength, {content.naturalWidth, content.extent.y}};
    // The room that the content takes tells the view how far it scrolls.
    const ImVec2 end = ToScreen(content.extent);
    ImGui::SetCursorScreenPos(ToScreen({0, 0}));
    // The controls are placed by absolute position, so one empty item as large as the content is
    // laid over them to give ImGui its size.
    ImGui::Dummy({end.x - ToScreen({0, 0}).x, end.y - ToScreen({0, 0}).y});
    ImGui::EndChild();
    pass.frames.pop_back();
    // No rectangle of the content would mean anything in the coordinates of the frame outside.
    pass.lastRect = {};
}

}  // namespace Layout

namespace {

// Behind whatever the hooks drew. A line with an end behind the camera is left out.
void DrawLines() {
    const double now = Time::Elapsed();
    const Ref<Camera> camera = Camera::Main();
    // Open is called only when there is a line to draw, so a pass without lines or controls starts
    // no frame.
    if (camera && !shared.lines.empty()) {
        Open();
        const float height = Screen::Size().y;
        for (const Line& line : shared.lines) {
            const Base::Vec3 from = camera->WorldToScreenPoint(line.from);
            const Base::Vec3 to = camera->WorldToScreenPoint(line.to);
            if (from.z > 0 && to.z > 0)
                ImGui::GetBackgroundDrawList()->AddLine({from.x, height - from.y}, {to.x, height - to.y},
                                                        ToImColor(line.color), 2);
        }
    }
    // This comes after drawing, so a line whose time is already up has still been seen once.
    // Without a camera, lines run out all the same.
    std::erase_if(shared.lines, [now](const Line& line) { return line.until <= now; });
}

}  // namespace

// The lines are drawn first, while tint and matrix still have their starting values and no hook
// can have changed them.
void Pass::Run(Base::FunctionRef<void()> hooks) {
    pass = {};
    pass.isOpen = true;
    try {
        DrawLines();
        hooks();
    } catch (...) {
        pass.isOpen = false;
        throw;
    }
    pass.isOpen = false;
    // Tells DrawData whether this pass left anything, so that a pass without controls does not
    // show the picture of an earlier one.
    shared.hasDrawData = pass.isDrawn;
    if (!pass.isDrawn) {
        pass = {};
        return;
    }
    // The scroll views and groups that a hook left open close here, so that the frame always ends whole.
    while (pass.frames.size() > 1) {
        // Each frame above the screen's own is a child window, and ImGui wants its children ended
        // before the window that holds them. Open groups need nothing, as they exist only in pass.
        ImGui::EndChild();
        pass.frames.pop_back();
    }
    ImGui::End();
    ImGui::Render();
    // Measuring between passes sees the state that a pass starts with.
    pass = {};
}

// Null means there is nothing to draw. Otherwise the interface's context has been made current,
// and the data belongs to ImGui, which keeps it until its next frame begins.
ImDrawData* Pass::DrawData() {
    if (!shared.hasDrawData || !shared.context)
        return nullptr;
    ImGui::SetCurrentContext(shared.context);
    ImDrawData* data = ImGui::GetDrawData();
    return data && data->Valid ? data : nullptr;
}

namespace {

// Drops what was remembered under control numbers and names, so that a later run does not start
// with another's measures or scroll positions.
void Reset() {
    pass = {};
    shared.lines.clear();
    shared.measures.clear();
    shared.scrollAnswers.clear();
    shared.named.clear();
    shared.fieldItems.clear();
    shared.focusRequest.clear();
    shared.hasDrawData = false;
}

AT_STARTUP(Runtime::onShutdown.Add(&Reset));

}  // namespace

REGISTER(Skin)

}  // namespace Engine::Gui

namespace Engine {

void DebugLines::Draw(Base::Vec3 from, Base::Vec3 to, Base::Color color, float duration) {
    // A negative duration counts as 0, so the line ends at the current time; it is still drawn in
    // the next pass, which removes it only afterwards.
    Gui::shared.lines.push_back({from, to, color, Time::Elapsed() + std::max(duration, 0.0f)});
}

size_t DebugLines::Count() {
    return Gui::shared.lines.size();
}

}  // namespace Engine
