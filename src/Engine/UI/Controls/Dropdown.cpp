/*
 * Keeps the option texts and the index of the chosen one, and builds a row for each option when
 * the list opens. A tap on the control toggles the list; a tap on a row goes through Pick to
 * SetValue, which tells the listeners.
 */
#include "Engine/UI/Controls/Dropdown.h"

#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"

#include <algorithm>

namespace Engine {

REGISTER(Dropdown)

void Dropdown::ClearOptions() {
    Hide();
    options.clear();
    value = -1;
    RefreshLook();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    options.insert(options.end(), texts.begin(), texts.end());
    // Only a missing choice is filled in, and without raising onValueChanged.
    if (value < 0 && !options.empty())
        value = 0;
    RefreshLook();
}

void Dropdown::SetValue(int index) {
    const int before = value;
    SetValueWithoutNotify(index);
    // Compared after clamping: with 3 options and the last chosen, SetValue(7) gives 2 again and
    // raises nothing.
    if (value != before)
        onValueChanged.Raise(value);
}

void Dropdown::SetValueWithoutNotify(int index) {
    value = options.empty() ? -1 : std::clamp(index, 0, static_cast<int>(options.size()) - 1);
    RefreshLook();
}

std::string Dropdown::SelectedText() const {
    return value < 0 ? std::string() : options[static_cast<size_t>(value)];
}

bool Dropdown::IsExpanded() const {
    return list->IsActive();
}

void Dropdown::Show() {
    // Hide only switches the list off, since Pick calls it from within a row's own click. The old
    // rows go here, at the next opening.
    for (const Ref<SceneObject>& row : rows) {
        if (row)
            row->DestroyImmediately();
    }
    rows.clear();
    for (size_t index = 0; index < options.size(); ++index) {
        SceneObject& row = item->Owner().Clone(item->Owner().Parent());
        row.SetName(options[index]);
        // The copy needs switching on because OnCreate switched the template off.
        row.SetActive(true);
        if (const Ref<Label> label = row.GetInChildren<Label>())
            label->SetText(options[index]);
        row.Get<Button>()->onClick.Add(this, [this, index] { Pick(static_cast<int>(index)); });
        rows.emplace_back(&row);
    }
    list->SetActive(true);
}

void Dropdown::Hide() {
    if (list)
        list->SetActive(false);
}

void Dropdown::OnPointerClick(const PointerEvent& event) {
    if (!Accepts(event))
        return;
    if (IsExpanded())
        Hide();
    else
        Show();
}

void Dropdown::OnCreate() {
    Control::OnCreate();
    item->Owner().SetActive(false);
    list->SetActive(false);
}

void Dropdown::OnDisable() {
    Control::OnDisable();
    // A list left open does not reappear when the control is enabled again.
    Hide();
}

void Dropdown::RefreshLook() {
    Control::RefreshLook();
    if (captionText)
        captionText->SetText(SelectedText());
}

void Dropdown::Pick(int index) {
    // Closed before the value changes, so a listener finds the list shut and may open it again.
    Hide();
    SetValue(index);
}

}  // namespace Engine
