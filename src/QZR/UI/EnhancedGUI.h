#pragma once

#include "Engine/Gui/Gui.h"

#include <array>

namespace QZR {

// Ready-made styles for the immediate-mode interface of debug menus, each a fresh copy of the current skin's label or
// button style, changed: a caller may change it further without touching the skin or another caller's copy.
class EnhancedGUI {
public:
    using Style = Engine::Gui::Style;

    // What marks a value that differs from its template's.
    static constexpr Base::Color prefabOverrideColor{0.2039216f, 0.6509804f, 0.8941177f, 1};

    // As wide as the group, whatever the text: a width of 0 that expands.
    static std::array<Engine::Gui::Layout::Option, 2> autoWidth();
    static Style richText();
    static Style labelWrapStyle();
    static Style richLabelWrapStyle();
    // Centred, rich, at 14 pixels.
    static Style categoryTitleStyle();
    static Style centeredTextStyle();
    static Style centeredWrapTextStyle();
    static Style centeredButton();
};

}  // namespace QZR
