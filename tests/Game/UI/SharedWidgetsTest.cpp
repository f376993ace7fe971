/*
 * Tries small widgets that several screens use, each built alone from a line or two of template:
 * an info bubble, a timer, a progress bar and a scroll view that moves by itself. Time and touches
 * are simulated, so waits and drags have fixed lengths and positions can be compared within narrow
 * bounds.
 */
#include "Engine/Time.h"
#include "Engine/UI/Controls/ScrollView.h"
#include "Engine/UI/Layout/LayoutGroup.h"
#include "Game/UI/Widgets/InfoPanel.h"
#include "Game/UI/Widgets/UIAutoScrollRect.h"
#include "Game/UI/Widgets/UIProgressBar.h"
#include "Game/UI/Widgets/UITimer.h"
#include "Support/Engine/UiTest.h"

#include <gmock/gmock.h>

namespace Game {
namespace {

class SharedWidgetsTest : public Testing::UiTest {};

TEST_F(SharedWidgetsTest, TheBubbleGrowsAwayFromItsButtonAndAnyTouchPutsItAway) {
    Show(R"(<InfoButton name="info" size="61" position="-300 0" panelAnchor="Left"/><InfoPanel name="bubble"/>)");
    Tap({200, 500});
    RunFrames();
    const InfoPanel& bubble = The<InfoPanel>("bubble");
    EXPECT_TRUE(bubble.IsVisible());
    EXPECT_EQ(The<Engine::LayoutGroup>("bubble").Padding(), (Engine::Edges{16, 16, 16, 46}));
    // The button's centre is at x = 200. The bubble's left edge starts there, so it extends to the
    // right, away from the edge the button is near.
    EXPECT_NEAR(RectNamed("bubble").WorldRect().min.x, 200, 1);
    EXPECT_LT(glm::distance(RectNamed("fakeInfoButtonRect").WorldRect().Center(), Vec2(200, 500)), 1);

    // The press alone closes the bubble, even on its own button. The release then completes a
    // click on that button, which opens it again.
    Down({200, 500});
    EXPECT_FALSE(bubble.IsVisible());
    Up({200, 500});
    EXPECT_TRUE(bubble.IsVisible());
}

TEST_F(SharedWidgetsTest, ATimerCountsHoursBeyondADayAndStopsAtZero) {
    Show(R"(<Timer name="timer"/>)");
    UITimer& timer = The<UITimer>("timer");
    const Engine::Label& label = The<Engine::Label>("timer");
    EXPECT_EQ(label.Text(), "00:00:00");

    // The extra second keeps the text steady: after half a second 50 h and 0.5 s remain, and the
    // fraction is dropped. With 50 h exactly it would already read 49:59:59.
    timer.SetTimerEndDate(Engine::Time::UtcNow() + Base::TimeSpan(50, 0, 1));
    RunSeconds(0.5f);
    EXPECT_EQ(label.Text(), "50:00:00");
    timer.SetDisplayMode(UITimer::DisplayMode::WeeksDaysHoursMinutesSeconds);
    RunFrames();
    // 50 hours are 2 days and 2 hours. The pattern allows the hours with or without a leading
    // zero.
    EXPECT_THAT(label.Text(), testing::MatchesRegex("2d 0?2h"));

    timer.SetTimerEndDate(Engine::Time::UtcNow() - Base::TimeSpan(0, 0, 5));
    // An end date in the past gives zero, not minus five seconds.
    EXPECT_EQ(timer.GetRemainingTime(), Base::TimeSpan::Zero());
}

TEST_F(SharedWidgetsTest, AProgressBarKeepsWithinItsRange) {
    Show(R"(<ProgressBar name="bar"/>)");
    UIProgressBar& bar = The<UIProgressBar>("bar");
    // Value, minimum, maximum: (4 - 2) / (10 - 2) = 0.25, so the minimum counts as empty.
    bar.SetProgressInt(4, 2, 10);
    EXPECT_EQ(bar.GetGaugeProgress(), 0.25f);
    bar.SetProgressInt(12, 0, 10);
    EXPECT_EQ(bar.GetGaugeProgress(), 1);
    // The value 12 is held at the maximum in the text as well as in the gauge.
    EXPECT_EQ(The<Engine::Label>("bar/label").Text(), "10 / 10");
}

TEST_F(SharedWidgetsTest, AViewDriftsToItsEndWaitsAndStartsOver) {
    Show(R"(<ScrollView name="view" with="UIAutoScrollRect" scrollRect="." axis="Vertical" velocity="1000">
              <Image anchor="top-stretch" height="2000"/>
            </ScrollView>)");
    const auto position = [&] { return The<Engine::ScrollView>("view").VerticalNormalizedPosition(); };
    Base::Object listener;
    int resets = 0;
    The<UIAutoScrollRect>("view").OnResetBegin.Add(&listener, [&] { ++resets; });

    RunSeconds(1);
    // 1 is the top of the content and 0 its end. After a second the view is a quarter of the way
    // down, after four it rests at the end, and 1.55 s later it is back at the top after a single
    // reset.
    EXPECT_NEAR(position(), 0.75f, 0.03f);
    RunSeconds(3);
    EXPECT_NEAR(position(), 0, 0.02f);
    RunSeconds(1.55f);
    EXPECT_NEAR(position(), 1, 0.02f);
    EXPECT_EQ(resets, 1);

    Pull({500, 300}, {500, 500});
    // Half a second for the pulled view to come to rest. From then on it must not move by itself,
    // hence the exact comparison.
    RunSeconds(0.5f);
    const float held = position();
    RunSeconds(1);
    EXPECT_EQ(position(), held);
}

TEST_F(SharedWidgetsTest, AViewPutBackAtItsStartRestsThereAsAtItsEndBeforeItDrifts) {
    Show(R"(<ScrollView name="view" with="UIAutoScrollRect" scrollRect="." axis="Vertical" velocity="1000">
              <Image anchor="top-stretch" height="2000"/>
            </ScrollView>)");
    const auto position = [&] { return The<Engine::ScrollView>("view").VerticalNormalizedPosition(); };
    RunSeconds(1);
    // The view has to have left its start, or putting it back would show nothing.
    ASSERT_LT(position(), 0.9f);

    The<UIAutoScrollRect>("view").RestAtStart();
    RunFrames();
    EXPECT_EQ(position(), 1);
    // Still at the start after almost two seconds, though a newly shown view has moved well within
    // one. The drift must set in during the second after that.
    RunSeconds(1.9f);
    EXPECT_EQ(position(), 1);
    RunSeconds(1);
    EXPECT_LT(position(), 0.95f);
}

}  // namespace
}  // namespace Game
