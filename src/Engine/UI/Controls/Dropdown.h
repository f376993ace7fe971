#pragma once

#include "Engine/UI/Controls/Control.h"

#include <string>
#include <vector>

namespace Engine {

class Button;
class Label;

// A choice among texts. It shows the chosen one; a tap opens the list of them all, where a tap picks one and closes
// the list again. Each option is a copy of `item`, a button with a label, which the template keeps switched off.
class Dropdown : public Control {
public:
    Base::Event<int> onValueChanged;

    const std::vector<std::string>& Options() const { return options; }
    void ClearOptions();
    // After those there are; the first one ever added is chosen.
    void AddOptions(const std::vector<std::string>& texts);

    // The index of the chosen option, -1 while there are none.
    int Value() const { return value; }
    // Kept within the options.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    // Empty while there are none.
    std::string SelectedText() const;

    bool IsExpanded() const;
    void Show();
    void Hide();

    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnDisable() override;
    void RefreshLook() override;
    void Pick(int index);

    std::vector<std::string> options;
    int value = -1;
    Ref<Label> captionText;  // shows the chosen option
    Ref<SceneObject> list;   // shown while open
    Ref<Button> item;        // copied once an option, into its parent

    std::vector<Ref<SceneObject>> rows;

    DESCRIBE(Dropdown, Control, options, value, captionText, list, item, onValueChanged)
};

}  // namespace Engine
