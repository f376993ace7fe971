#pragma once

#include "Engine/UI/Controls/Control.h"

namespace Engine {

// One line of text that the player types. A tap gives it the keys; Enter, Back or a touch elsewhere ends the edit.
class InputField : public Control {
public:
    enum class Content { Any, Integer, Alphanumeric };

    Base::Event<std::string> onValueChanged;
    // However the edit ends.
    Base::Event<std::string> onEndEdit;
    // With Enter, ahead of onEndEdit.
    Base::Event<std::string> onSubmit;

    // The field that has the keys, if any.
    static Ref<InputField> Focused();

    const std::string& Text() const { return text; }
    // The limit and the kind of content bind only what is typed or pasted.
    void SetText(std::string_view value);
    void SetTextWithoutNotify(std::string_view value);
    Label& TextLabel() const;

    bool IsFocused() const;
    void Focus();
    void Unfocus();

    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnDisable() override;
    void Update() override;
    void RefreshLook() override;

    bool IsTouchedElsewhere() const;
    void Press(Key key);
    void Insert(std::string_view typed);
    void Erase(size_t from, size_t to);
    void Edit(std::string_view newText, size_t newCaret);
    void MoveCaret(size_t offset);
    bool Allows(char32_t character, size_t index) const;
    void ShowCaret();

    std::string text;
    int characterLimit = 0;
    Content contentType = Content::Any;
    Ref<Label> textLabel;
    OptionalRef<SceneObject> placeholder;  // shown while the field is empty and idle

    Ref<Image> caretImage;
    size_t caret = 0;  // in bytes
    bool isAllSelected = false;
    double caretMovedAt = 0;

    DESCRIBE(InputField, Control, text, characterLimit, contentType, textLabel, placeholder, onValueChanged, onEndEdit,
             onSubmit)
};

}  // namespace Engine
