/*
 * Fits a tab to its category name and passes the name to a callback on each click, and lets two
 * data-only buttons find their images.
 */
#include "Game/Debug/CheatCategoryButton.h"

#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Layout/Layout.h"
#include "Engine/UI/RectTransform.h"

namespace Game {

void CheatCategoryButton::Init(std::string categoryName, OnClick onClickCallback) {
    _categoryName = std::move(categoryName);
    onClick = std::move(onClickCallback);
    Owner().SetName(_categoryName);
    Engine::Label& text = *_btn->Owner().GetInChildren<Engine::Label>(true);
    text.SetText(_categoryName);
    Engine::RectTransform& rect = Engine::RectOf(*_btn);
    Engine::Layout::RebuildNow(rect);
    // The width comes from the label's preferred width, so the text is set and laid out first; the
    // second rebuild applies the new width. A text 80 wide makes a tab 100 wide.
    rect.SetWidth(text.PreferredWidth() + 20);
    Engine::Layout::RebuildNow(rect);
    // Keeps a repeated Init from calling back more than once for a click.
    _btn->onClick.RemoveAll(this);
    _btn->onClick.Add(this, [this] {
        if (onClick)
            onClick(_categoryName);
    });
}

void CheatCategoryButton::SetSelected(bool isSelected) {
    if (_selectedFace)
        _selectedFace->SetActive(isSelected);
}

void CheatCurrencyButton::OnAttached() {
    // An image assigned in the layout is kept; only an empty reference is filled from the button's
    // own object.
    if (!image)
        image = Owner().Get<Engine::Image>();
}

void CheatShowCategoryButton::OnAttached() {
    if (!image)
        image = Owner().Get<Engine::Image>();
}

REGISTER(CheatCategoryButton)
REGISTER(CheatCurrencyButton)
REGISTER(CheatShowCategoryButton)

}  // namespace Game
