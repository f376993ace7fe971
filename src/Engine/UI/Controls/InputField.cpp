/*
 * Edits a UTF-8 text from keystrokes, with one focused field at a time. Update first checks
 * whether the focus should end, then hands each keystroke to Press or Insert, and finally places
 * the caret. Changes of the text by key or by SetText go through Edit, which raises onValueChanged
 * if the text differs. The caret is a byte offset, and the one possible selection is the whole
 * text, which a caret move ends.
 */
#include "Engine/UI/Controls/InputField.h"

#include "Base/Text.h"
#include "Engine/Time.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {
namespace {

constexpr float kCaretWidth = 4;
constexpr double kBlinkSeconds = 1;
constexpr float kSelectionAlpha = 0.3f;

Ref<InputField> focused;

// In UTF-8, the bytes of a character after its first have the form 10xxxxxx.
bool IsContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

size_t Before(std::string_view text, size_t offset) {
    // Goes back one byte, then on to the first byte of that character. In "aé", 3 bytes long,
    // offset 3 passes the continuation byte at 2 and stops at 1.
    while (offset > 0 && IsContinuationByte(text[--offset])) {
    }
    return offset;
}

size_t After(std::string_view text, size_t offset) {
    if (offset < text.size())
        Base::DecodeNext(text, offset);
    return offset;
}

}  // namespace

REGISTER(InputField)

Ref<InputField> InputField::Focused() {
    return focused;
}

void InputField::SetText(std::string_view value) {
    Edit(value, value.size());
}

void InputField::SetTextWithoutNotify(std::string_view value) {
    text = value;
    MoveCaret(text.size());
    RefreshLook();
}

Label& InputField::TextLabel() const {
    return *textLabel;
}

bool InputField::IsFocused() const {
    return focused == this;
}

void InputField::Focus() {
    if (IsFocused())
        return;
    if (focused)
        focused->Unfocus();
    focused = this;
    MoveCaret(text.size());
    RefreshLook();
}

void InputField::Unfocus() {
    if (!IsFocused())
        return;
    // Cleared before the refresh, which may bring back the placeholder, and before the event, so a
    // listener that calls Unfocus again returns at once.
    focused = nullptr;
    if (caretImage)
        std::exchange(caretImage, nullptr)->Owner().Destroy();
    RefreshLook();
    onEndEdit.Raise(text);
}

void InputField::OnPointerClick(const PointerEvent& event) {
    if (!Accepts(event))
        return;
    // The tap that gives focus leaves the caret at the end; a later one moves it to the nearest
    // character.
    if (IsFocused())
        MoveCaret(textLabel->OffsetNearest(RectOf(*textLabel).ToLocal(event.position)));
    else
        Focus();
}

void InputField::OnDisable() {
    Control::OnDisable();
    Unfocus();
}

void InputField::Update() {
    // While the UI takes no input the keys and touches are an overlay's: the field keeps its focus and its text.
    const bool takesInput = Pointer::UiInputEnabled();
    if (IsFocused() && (!AcceptsInput() || (takesInput && IsTouchedElsewhere())))
        Unfocus();
    for (const Keystroke& stroke : Input::Keystrokes()) {
        // Asked for each stroke, since Enter, Back or a listener can end the focus midway; the
        // remaining strokes are then ignored here.
        if (!IsFocused() || !takesInput)
            break;
        if (stroke.key)
            Press(*stroke.key);
        else
            Insert(stroke.text);
    }
    if (IsFocused())
        ShowCaret();
}

void InputField::RefreshLook() {
    Control::RefreshLook();
    // Typed tags must show as plain letters.
    textLabel->SetRichText(false);
    textLabel->SetText(text);
    ShowIf(placeholder, text.empty() && !IsFocused());
}

bool InputField::IsTouchedElsewhere() const {
    return std::ranges::any_of(Input::Touches(), [this](const Touch& touch) {
        // Only a new touch counts, so a drag that starts inside may leave the field without ending
        // the focus.
        return touch.phase == TouchPhase::Began && !RectOf(*this).Contains(touch.position);
    });
}

void InputField::Press(Key key) {
    switch (key) {
    // Listeners of onSubmit run first, then those of onEndEdit through Unfocus.
    case Key::Enter: onSubmit.Raise(text); return Unfocus();
    case Key::Back: return Unfocus();
    // At the start of the text Before returns the caret itself, so the range is empty and Edit
    // raises nothing. Delete does the same at the end.
    case Key::Backspace: return Erase(Before(text, caret), caret);
    case Key::Delete: return Erase(caret, After(text, caret));
    case Key::Left: return MoveCaret(Before(text, caret));
    case Key::Right: return MoveCaret(After(text, caret));
    case Key::Home: return MoveCaret(0);
    case Key::End: return MoveCaret(text.size());
    case Key::SelectAll: isAllSelected = !text.empty(); return;
    case Key::Copy:
    case Key::Cut:
        if (isAllSelected)
            Input::SetClipboard(text);
        if (isAllSelected && key == Key::Cut)
            SetText("");
        return;
    case Key::Paste: return Insert(Input::Clipboard());
    default: return;
    }
}

void InputField::Insert(std::string_view typed) {
    // The typed text replaces a full selection; otherwise it goes between the parts on either side
    // of the caret.
    std::u32string head = isAllSelected ? U"" : Base::DecodeUtf8(text.substr(0, caret));
    const std::u32string tail = isAllSelected ? U"" : Base::DecodeUtf8(text.substr(caret));
    for (const char32_t character : Base::DecodeUtf8(typed)) {
        // The limit counts characters, not bytes, and 0 or less means none. With a limit of 5 and
        // the caret in the middle of "abcd", typing "xyz" adds only the x.
        const bool isFull = characterLimit > 0 && std::cmp_greater_equal(head.size() + tail.size(), characterLimit);
        if (!isFull && Allows(character, head.size()))
            head += character;
    }
    Edit(Base::EncodeUtf8(head + tail), Base::EncodeUtf8(head).size());
}

void InputField::Erase(size_t from, size_t to) {
    if (isAllSelected)
        SetText("");
    else
        Edit(std::string(text).erase(from, to - from), from);
}

void InputField::Edit(std::string_view newText, size_t newCaret) {
    const bool isChange = newText != text;
    // This puts the caret at the end, so the wanted offset has to be set afterwards. The event
    // comes last, when text and caret agree.
    SetTextWithoutNotify(newText);
    MoveCaret(newCaret);
    if (isChange)
        onValueChanged.Raise(text);
}

void InputField::MoveCaret(size_t offset) {
    caret = std::min(offset, text.size());
    isAllSelected = false;
    // Restarts the blink, so the caret is lit right after it moves.
    caretMovedAt = Time::RealElapsed();
}

bool InputField::Allows(char32_t character, size_t index) const {
    const auto isIn = [character](char32_t first, char32_t last) { return character >= first && character <= last; };
    // A minus is taken only at the front, and not if the text already starts with one, unless a
    // full selection is about to be replaced.
    if (contentType == Content::Integer)
        return isIn('0', '9') || (character == '-' && index == 0 && (isAllSelected || !text.starts_with('-')));
    if (contentType == Content::Alphanumeric)
        return isIn('0', '9') || isIn('a', 'z') || isIn('A', 'Z');
    // Control characters are dropped, line feeds and tabs among them: a pasted "a", line feed, "b"
    // goes in as "ab".
    return !isIn(0, 0x1F) && !isIn(0x7F, 0x9F) && character != Base::kReplacementCharacter;
}

void InputField::ShowCaret() {
    if (!caretImage) {
        caretImage = SceneObject::Create("Caret", textLabel->Owner()).Add<Image>();
        // Touches on the caret must reach the field beneath it.
        caretImage->SetRaycastTarget(false);
    }
    // One image serves as caret and selection. With all selected it spans from the first caret
    // place to the last; otherwise both are the same place, widened by kCaretWidth.
    const Rect from = textLabel->CaretAt(isAllSelected ? 0 : caret);
    const Rect to = textLabel->CaretAt(isAllSelected ? text.size() : caret);
    const Vec2 halfWidth{kCaretWidth / 2, 0};
    RectTransform& rect = RectOf(*caretImage);
    rect.SetAnchors(RectOf(*textLabel).Pivot(), RectOf(*textLabel).Pivot());
    rect.SetOffsets(glm::min(from.min, to.min) - halfWidth, glm::max(from.Max(), to.Max()) + halfWidth);

    // Lit in the first half of each blink: 0.3 seconds after a move it shows, at 0.7 it does not,
    // at 1.2 it does again. A selection stays lit.
    const bool isLit = std::fmod(Time::RealElapsed() - caretMovedAt, kBlinkSeconds) < kBlinkSeconds / 2;
    caretImage->color = textLabel->color.WithAlpha(isAllSelected ? kSelectionAlpha : static_cast<float>(isLit));
}

}  // namespace Engine
