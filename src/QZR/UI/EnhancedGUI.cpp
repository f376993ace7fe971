#include "QZR/UI/EnhancedGUI.h"

namespace QZR {

namespace Gui = Engine::Gui;

namespace {

Gui::Style Label() {
    return Gui::CurrentSkin().label;
}

}  // namespace

std::array<Gui::Layout::Option, 2> EnhancedGUI::autoWidth() {
    return {Gui::Layout::Width(0), Gui::Layout::ExpandWidth(true)};
}

Gui::Style EnhancedGUI::richText() {
    Style style = Label();
    style.richText = true;
    return style;
}

Gui::Style EnhancedGUI::labelWrapStyle() {
    Style style = Label();
    style.wordWrap = true;
    return style;
}

Gui::Style EnhancedGUI::richLabelWrapStyle() {
    Style style = Label();
    style.richText = true;
    style.wordWrap = true;
    return style;
}

Gui::Style EnhancedGUI::categoryTitleStyle() {
    Style style = Label();
    style.alignment = Gui::Anchor::MiddleCenter;
    style.fontSize = 14;
    style.richText = true;
    return style;
}

Gui::Style EnhancedGUI::centeredTextStyle() {
    Style style = Label();
    style.alignment = Gui::Anchor::MiddleCenter;
    return style;
}

Gui::Style EnhancedGUI::centeredWrapTextStyle() {
    Style style = Label();
    style.richText = true;
    style.alignment = Gui::Anchor::MiddleCenter;
    style.wordWrap = true;
    return style;
}

Gui::Style EnhancedGUI::centeredButton() {
    Style style = Gui::CurrentSkin().button;
    style.alignment = Gui::Anchor::MiddleCenter;
    return style;
}

}  // namespace QZR
