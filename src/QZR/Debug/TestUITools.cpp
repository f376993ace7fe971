/*
 * Lays out immediate controls with a static cursor shared by all callers: Place positions each
 * control and moves the cursor on. The cursor outlives the pass, so BeginUI has to start each one.
 */
#include "QZR/Debug/TestUITools.h"

#include "Engine/Gui/Gui.h"

namespace QZR {

namespace {

constexpr int kMargin = 10;
constexpr int kSliderDrop = 15;

// The rectangle of the next control, with the cursor moved past it.
Base::Rect Place(int width, int height, int top) {
    const Base::Rect rect{{float(TestUITools::x + kMargin), float(TestUITools::y + top)},
                          {float(width), float(height)}};
    // A control 100 wide at x = 0 is drawn at 10 and leaves the cursor at 120, so the next is
    // drawn at 130.
    TestUITools::x += width + 2 * kMargin;
    return rect;
}

}  // namespace

void TestUITools::BeginUI() {
    x = y = 0;
}

bool TestUITools::DisplayButton(int width, int height, std::string_view title) {
    return Engine::Gui::Button(Place(width, height, kMargin), title);
}

bool TestUITools::DisplayToggle(int width, int height, bool value, std::string_view title) {
    return Engine::Gui::Toggle(Place(width, height, kMargin), value, title);
}

void TestUITools::DisplayLabel(int width, int height, std::string_view value) {
    Engine::Gui::Label(Place(width, height, kMargin), value);
}

float TestUITools::DisplayHorizontalSlider(int width, int height, float value, float leftValue, float rightValue) {
    return Engine::Gui::HorizontalSlider(Place(width, height, kSliderDrop), value, leftValue, rightValue);
}

void TestUITools::NewLine(int lineHeight) {
    x = 0;
    // Row heights are not tracked: buttons 30 high end 40 below the row's start, so `lineHeight`
    // must cover margin and control.
    y += lineHeight;
}

}  // namespace QZR
