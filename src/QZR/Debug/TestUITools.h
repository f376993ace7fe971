#pragma once

#include <string_view>

namespace QZR {

// Quick developer controls for a behaviour's GUI pass, set out left to right from the top left corner by a cursor in
// pixels, each in a margin of 10: BeginUI, then controls, with NewLine between rows.
class TestUITools {
public:
    static void BeginUI();
    static bool DisplayButton(int width, int height, std::string_view title);
    // The value after this frame.
    static bool DisplayToggle(int width, int height, bool value, std::string_view title);
    static void DisplayLabel(int width, int height, std::string_view value);
    // A slider sits 5 pixels lower than the other controls.
    static float DisplayHorizontalSlider(int width, int height, float value, float leftValue, float rightValue);
    static void NewLine(int lineHeight);

    static inline int x = 0;
    static inline int y = 0;
};

}  // namespace QZR
