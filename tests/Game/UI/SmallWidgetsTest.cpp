/*
 * Tests small interface widgets one at a time, each built from a short piece of markup passed to
 * Show. The tests then send taps, let time run or call the widget, and compare positions, sizes,
 * colours or events. Objects are found by the names given in the markup, so a name changed there
 * must be changed in the lookups too. The hold button has a fixture of its own that counts its
 * clicks.
 */
#include "Engine/Host/Browser.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Time.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Game/UI/Hud/UIInventoryDot.h"
#include "Game/UI/Tutorial/UIArrowFrame.h"
#include "Game/UI/Widgets/AnimCurves.h"
#include "Game/UI/Widgets/HoldableButton.h"
#include "Game/UI/Widgets/MaskableGraphicOnCullStateChangedEvent.h"
#include "Game/UI/Widgets/MovingArrows.h"
#include "Game/UI/Widgets/UITileStretch.h"
#include "Support/Engine/UiTest.h"

namespace Game {
namespace {

class HoldableButtonTest : public Testing::UiTest {
protected:
    HoldableButtonTest() {
        Show(R"(<HoldableButton name="button" with="RectTransform" size="200" delayBeforeHoldStarts="0.3"/>)");
        // The listener object identifies the subscription, and the callback adds to the counter
        // that the tests read.
        Button().OnButtonHoldClick.Add(&listener, [this] { ++clicks; });
    }

    HoldableButton& Button() const { return The<HoldableButton>("button"); }
    // Counts only the clicks of this span: the counter is cleared before it, and std::exchange
    // hands the result back while leaving 0 for the next one.
    int ClicksIn(double seconds) {
        clicks = 0;
        RunSeconds(seconds);
        return std::exchange(clicks, 0);
    }

    const Vec2 kMiddle{500};
    Base::Object listener;
    int clicks = 0;
};

TEST_F(HoldableButtonTest, ATapClicksOnceAndAHoldEverFaster) {
    Tap(kMiddle);
    EXPECT_EQ(clicks, 1);

    Down(kMiddle);
    // The hold starts after 0.3 seconds, so 0.2 give no click. By 1.1 seconds there has been
    // exactly one, and after about five seconds at least 15 arrive in a single second.
    EXPECT_EQ(ClicksIn(0.2), 0);
    EXPECT_EQ(ClicksIn(0.9), 1);
    RunSeconds(4);
    EXPECT_GE(ClicksIn(1), 15);
    EXPECT_EQ(Button().GetCurrentValue(), 50);
}

TEST_F(HoldableButtonTest, SlidingOffIsTheOneRelease) {
    Down(kMiddle);
    // The button is disabled while already pressed. Sliding off, coming back, waiting a second and
    // lifting must give one click between them, not one each.
    Button().SetInteractable(false);
    Move({900, 900});
    Move(kMiddle);
    RunSeconds(1);
    Up(kMiddle);
    EXPECT_EQ(clicks, 1);

    // A new press on the disabled button adds nothing, so the total stays at 1.
    Tap(kMiddle);
    EXPECT_EQ(clicks, 1);
}

using SmallWidgetsTest = Testing::UiTest;

TEST_F(SmallWidgetsTest, OnlyALinkOpensTheBrowser) {
    // Static, so the lambda can use it without a capture; it therefore has to be cleared before
    // use.
    static std::vector<std::string> opened;
    opened.clear();
    Engine::Browser::SetOpener([](const std::string& address) {
        opened.push_back(address);
        return true;
    });
    // The angle brackets of the link tag are escaped, because the text sits inside a markup
    // attribute.
    Show(R"(<Label with="ClickableText" text="&lt;link=https://example.org&gt;HERE&lt;/link&gt;"/>)");
    // The first tap misses the link and must open nothing; the second hits it.
    Tap({100, 100});
    Tap({500, 500});
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org"});
    // Removes the opener again, as it is set globally and would otherwise stay in place for later
    // tests.
    Engine::Browser::SetOpener({});
}

TEST_F(SmallWidgetsTest, ArrowsWrapRoundTheirStrip) {
    Show(R"(<MovingArrows name="strip" movingSpeed="100" spacing="40">
              <Image id="_allArrows" name="first"/><Image id="_allArrows" name="second"/><Image id="_blackPanel"/>
            </MovingArrows>)");
    The<MovingArrows>("strip").ActivateMovingArrows();
    RunSeconds(0.6);
    // Taken from the engine's clock instead of 0.6 times the speed, so the expected position
    // follows the time that has really elapsed.
    const double travelled = Engine::Time::Elapsed() * 100;
    The<MovingArrows>("strip").DeactivateMovingArrows();
    // The arrows must stand still once deactivated, so this extra time must not show in their
    // positions. The second arrow trails the first by the spacing of 40.
    RunSeconds(0.1);
    EXPECT_NEAR(RectNamed("first").AnchoredPosition().x, travelled, 0.01);
    EXPECT_NEAR(RectNamed("second").AnchoredPosition().x, travelled - 40, 0.01);
    EXPECT_FLOAT_EQ(The<Engine::Image>("_blackPanel").Alpha(), 100 / 255.0f);
}

TEST_F(SmallWidgetsTest, ADotKeepsItsColourUnderAnAlphaAndCarriesAnArrow) {
    Show(R"(<Image name="dot" with="UIInventoryDot" rectTransform="." image="." anchor="top-left" size="40"/>
            <Image name="arrow" size="10"/>)");
    auto& dot = The<UIInventoryDot>("dot");
    dot.SetSize(24);
    dot.SetColor(Base::Color{1, 0.5f, 0, 1});
    // Set after the colour, it replaces only the alpha: red, green and blue stay as they were and
    // 1 becomes 0.25.
    dot.SetAlpha(0.25f);
    EXPECT_EQ(RectNamed("dot").Size(), Base::Vec2(24));
    EXPECT_EQ(The<Engine::Image>("dot").GetColor(), (Base::Color{1, 0.5f, 0, 0.25f}));
    RectNamed("dot").SetAnchoredPosition({120, -40});
    EXPECT_FLOAT_EQ(dot.GetXPosition(), 120);
    dot.PlaceArrow(RectNamed("arrow"));
    // The arrow has been moved under the dot, so its position of (0, 8) is relative to the dot.
    EXPECT_EQ(&Named("arrow").Parent()->Get<UIInventoryDot>()->Owner(), &dot.Owner());
    EXPECT_EQ(RectNamed("arrow").AnchoredPosition(), Base::Vec2(0, 8));
}

TEST_F(SmallWidgetsTest, ADelayedSwitchStartsOverWhenEnabledAgain) {
    Show(R"(<Object name="lamp" active="false"/>
            <ToggleGameObjectsInSeconds name="timer" behaviours="lamp" secondsToWait="1"/>)");
    RunSeconds(0.8);
    // Switching off and on resets the wait. In all 1.6 seconds pass, more than the one required,
    // yet the lamp stays off until 1.1 seconds after the restart.
    The<Engine::Behaviour>("timer").SetEnabled(false);
    The<Engine::Behaviour>("timer").SetEnabled(true);
    RunSeconds(0.8);
    EXPECT_FALSE(Named("lamp").IsActive());
    RunSeconds(0.3);
    EXPECT_TRUE(Named("lamp").IsActive());
}

TEST_F(SmallWidgetsTest, ARowTellsWhenItLeavesItsMask) {
    Show(
        R"(<Mask size="200"><Image name="row" with="MaskableGraphicOnCullStateChangedEvent" target="." size="50"/></Mask>)");
    const Base::Object listener;
    std::vector<bool> states;
    The<MaskableGraphicOnCullStateChangedEvent>("row").OnCullStateChanged.Add(
        &listener, [&](bool isCulled) { states.push_back(isCulled); });
    // At 300 the row of 50 lies wholly outside a mask of 200, and at 0 it is back inside. Each
    // change is told once: culled, then visible.
    for (const float y : {300.0f, 0.0f}) {
        RectNamed("row").SetAnchoredPosition({0, y});
        RunFrames();
    }
    EXPECT_EQ(states, (std::vector{true, false}));
}

TEST_F(SmallWidgetsTest, TilesStayWhole) {
    Show(R"(<Image name="band" with="UITileStretch" images="." sprite="coin" tiled="true"/>)");
    // The tile size is adjusted so that a whole number fits: 300 holds three of 100, 350 holds
    // four of 87.5, and 20 holds a single tile of 20.
    for (const auto& [length, tile] : {std::pair{300.0f, 100.0f}, {350.0f, 87.5f}, {20.0f, 20.0f}}) {
        The<UITileStretch>("band").RefreshDisplay(length);
        EXPECT_FLOAT_EQ(96 / The<Engine::Image>("band").pixelsPerUnitMultiplier, tile);
    }
}

TEST_F(SmallWidgetsTest, AnArrowFrameFitsItsTextUntilItIsGivenAFixedSize) {
    Show(R"(<Row name="frame" with="UIArrowFrame" anchor="center" padding="12" frameRect="." layoutGroup="."
                 UIArrowFrame.text="text">
              <Label name="text" text="New"/>
            </Row>
            <Label name="other" text="x" size="300 80"/>)");
    auto& frame = The<UIArrowFrame>("frame");
    frame.SetText("New");
    const float shortWidth = RectNamed("frame").Width();
    frame.SetText("Something new to see");
    EXPECT_GT(RectNamed("frame").Width(), shortWidth);

    frame.RefreshRectSize(The<Engine::Label>("other"));
    RunFrames();
    // The given label is 300 by 80, and the padding of 12 on each side makes 324 by 104. Setting a
    // text afterwards returns the frame to fitting its content.
    EXPECT_EQ(RectNamed("frame").Size(), Vec2(324, 104));
    frame.SetText("New");
    EXPECT_FLOAT_EQ(RectNamed("frame").Width(), shortWidth);
}

TEST(AnimCurves, OvershootAndSettle) {
    // The curve goes past its final value on the way and must end on exactly 1, so that whatever
    // it scales is left at its normal size.
    EXPECT_GT(AnimCurves::QuickBump().Evaluate(0.22f), 1);
    EXPECT_EQ(AnimCurves::QuickBump().Evaluate(AnimCurves::quickBumpDuration), 1);
    EXPECT_GT(AnimCurves::LongBump().Evaluate(0.7f), 1);
}

}  // namespace
}  // namespace Game
