/*
 * Takes a style by value and turns rich text on in that copy, leaving the source style as it was.
 */
#include "Hollowpine/UI/EnhancedGUI.h"

namespace Hollowpine {

Engine::Gui::Style EnhancedGUI::centeredTextStyle() {
    Style style = QZR::EnhancedGUI::centeredTextStyle();
    style.richText = true;
    return style;
}

Engine::Gui::Style EnhancedGUI::richButton() {
    Style style = Engine::Gui::CurrentSkin().button;
    style.richText = true;
    return style;
}

}  // namespace Hollowpine
