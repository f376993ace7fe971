#pragma once

#include "QZR/UI/EnhancedGUI.h"

namespace Hollowpine {

// The toolkit's styles for the immediate-mode debug interface: the framework's, but centred text reads rich text, and
// there is a rich button. Each read is a fresh copy.
class EnhancedGUI {
public:
    using Style = Engine::Gui::Style;

    static constexpr Base::Color prefabOverrideColor = QZR::EnhancedGUI::prefabOverrideColor;

    static std::array<Engine::Gui::Layout::Option, 2> autoWidth() { return QZR::EnhancedGUI::autoWidth(); }
    static Style richText() { return QZR::EnhancedGUI::richText(); }
    static Style labelWrapStyle() { return QZR::EnhancedGUI::labelWrapStyle(); }
    static Style richLabelWrapStyle() { return QZR::EnhancedGUI::richLabelWrapStyle(); }
    static Style categoryTitleStyle() { return QZR::EnhancedGUI::categoryTitleStyle(); }
    static Style centeredTextStyle();
    static Style centeredWrapTextStyle() { return QZR::EnhancedGUI::centeredWrapTextStyle(); }
    static Style centeredButton() { return QZR::EnhancedGUI::centeredButton(); }
    static Style richButton();
};

}  // namespace Hollowpine
