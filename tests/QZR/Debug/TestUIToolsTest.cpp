#include "QZR/Debug/TestUITools.h"

#include "Engine/Input/Input.h"
#include "Engine/Input/Screen.h"
#include "Engine/Scene/Behaviour.h"
#include "Support/Engine/EngineTest.h"

namespace QZR {
namespace {

// Two rows of controls, as a developer's panel would lay them out.
class ControlRows : public Engine::Behaviour {
public:
    std::string pressed;
    bool on = false;
    float value = 0;
    Base::Vec2 cursorAfterFirstRow{-1};

private:
    void OnGUI() override {
        TestUITools::BeginUI();
        if (TestUITools::DisplayButton(100, 30, "A"))
            pressed += "A";
        if (TestUITools::DisplayButton(100, 30, "B"))
            pressed += "B";
        cursorAfterFirstRow = {TestUITools::x, TestUITools::y};
        TestUITools::NewLine(40);
        if (TestUITools::DisplayButton(100, 30, "C"))
            pressed += "C";
        on = TestUITools::DisplayToggle(100, 30, on, "Toggle");
        TestUITools::DisplayLabel(100, 30, "Label");
        value = TestUITools::DisplayHorizontalSlider(200, 20, value, 0, 10);
    }

    DESCRIBE(ControlRows, Engine::Behaviour)
};

REGISTER(ControlRows)

struct TestUIToolsTest : Testing::EngineTest {
    TestUIToolsTest() {
        Engine::Screen::SetSize(1000, 1000);
        // Left over from elsewhere: BeginUI starts afresh.
        TestUITools::x = TestUITools::y = 77;
        panel = &Spawn<ControlRows>();
        RunFrames();
    }

    // At a pixel from the top left; the input runs up from the bottom.
    void Click(float x, float y) {
        const Base::Vec2 point{x, 1000 - y};
        Engine::Input::Feed::MouseMove(point);
        RunFrames();
        Engine::Input::Feed::MouseDown(Engine::MouseButton::Left, point);
        RunFrames();
        Engine::Input::Feed::MouseUp(Engine::MouseButton::Left, point);
        RunFrames();
    }

    ControlRows* panel;
};

TEST_F(TestUIToolsTest, ControlsFollowOneAnotherInRowsWithMargins) {
    EXPECT_EQ(panel->cursorAfterFirstRow, Base::Vec2(240, 0));
    const std::pair<Base::Vec2, const char*> clicks[] = {
        {{12, 12}, "A"},  {{108, 38}, "A"}, {{115, 20}, ""}, {{125, 20}, ""},  {{132, 12}, "B"},
        {{228, 38}, "B"}, {{12, 45}, ""},   {{12, 52}, "C"}, {{108, 78}, "C"}, {{60, 85}, ""},
    };
    for (const auto& [point, pressed] : clicks) {
        panel->pressed.clear();
        Click(point.x, point.y);
        EXPECT_EQ(panel->pressed, pressed) << point.x << " " << point.y;
    }

    Click(180, 65);
    EXPECT_TRUE(panel->on);
    Click(180, 65);
    EXPECT_FALSE(panel->on);

    // The slider, 5 pixels lower than the rest of its row, answers the new value.
    Click(470, 52);
    EXPECT_EQ(panel->value, 0);
    Click(560, 72);
    EXPECT_GT(panel->value, 8);
}

}  // namespace
}  // namespace QZR
