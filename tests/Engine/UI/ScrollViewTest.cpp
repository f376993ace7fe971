/*
 * Drives scroll views with a simulated pointer and wheel on a canvas of 1000 x 1000 units. Pull
 * leaves the pointer down, so Up has to follow before a view coasts, springs back or snaps to a
 * page, and RunSeconds gives it time to come to rest. The content's top is 0 at the start and
 * turns negative as the view scrolls down.
 */
#include "Engine/UI/Controls/ScrollView.h"

#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Controls/ScrollSnap.h"
#include "Support/Engine/UiTest.h"

namespace Engine {
namespace {

class ScrollViewTest : public Testing::UiTest {
protected:
    ScrollView& ShowList(int rows, std::string_view attributes = {}) {
        Show(fmt::format(R"(<ScrollView name="view" {}>
                              <Column name="rows"><Engine.Button name="row$index" repeat="{}" height="500"/></Column>
                            </ScrollView>)",
                         attributes, rows));
        return The<ScrollView>("view");
    }
};

TEST_F(ScrollViewTest, ADragTakesThePressFromAButtonAndCoastsToRest) {
    ScrollView& view = ShowList(40);
    int clicks = 0;
    The<Button>("row1").onClick.Add(&view, [&] { ++clicks; });
    // With y upwards, 200 lies 800 below the top, within row1. A move of 5 units still counts as a
    // click.
    Pull({500, 200}, {500, 205});
    Up({500, 205});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(view.VerticalNormalizedPosition(), 1);

    // The content moves up by 180 of the pull's 200 units, and the button must lose its press, or
    // letting go would count a second click.
    Pull({500, 200}, {500, 400});
    EXPECT_FALSE(The<Button>("row1").IsPressed());
    EXPECT_EQ(Box("rows"), "0 -180 1000 20000");
    Up({500, 400});
    RunSeconds(5);
    EXPECT_EQ(clicks, 1);
    EXPECT_GT(view.Content().AnchoredPosition().y, 600);
    EXPECT_EQ(view.Velocity(), Vec2(0));
}

TEST_F(ScrollViewTest, AnEndGivesAndSpringsBackOrHolds) {
    for (const int rows : {1, 4}) {
        ScrollView& view = ShowList(rows);
        // One row is shorter than the view and four are longer, yet both give by about 200 under a
        // pull of 500 and spring back.
        Pull({500, 900}, {500, 400});
        EXPECT_NEAR(view.Content().AnchoredPosition().y, -200, 10);
        Up({500, 400});
        RunSeconds(2);
        EXPECT_NEAR(view.Content().AnchoredPosition().y, 0, 0.02);
    }
    ScrollView& view = ShowList(4, "movement='Clamped'");
    Pull({500, 900}, {500, 400});
    EXPECT_EQ(view.VerticalNormalizedPosition(), 1);
}

TEST_F(ScrollViewTest, PositionsCountRowsThatWereJustAddedAndTheWheelStopsAtTheEnd) {
    ScrollView& view = ShowList(3);
    Named("row0").Clone(Named("rows"));
    // Four rows make 2000, so the end is at 1000; without the new row it would be at 500. Row1's
    // middle at 750 is centred by scrolling 250, hence 1 - 250 / 1000 = 0.75 below.
    view.SetVerticalNormalizedPosition(0);
    EXPECT_EQ(Box("rows"), "0 -1000 1000 2000");
    EXPECT_FLOAT_EQ(view.NormalizedPositionOf(RectNamed("row1")).y, 0.75f);
    EXPECT_FLOAT_EQ(view.NormalizedPositionAtStartOf(RectNamed("row1")).y, 0.5f);
    EXPECT_FLOAT_EQ(view.NormalizedPositionAtStartOf(RectNamed("row2")).y, 0);

    Input::Feed::MouseMove({500, 500});
    // Two notches scroll back 1000 - 680 = 320 units, while 50 would go far past the start and
    // must stop at 0.
    for (const auto& [notches, box] : {std::pair(2, "0 -680 1000 2000"), {50, "0 0 1000 2000"}}) {
        Input::Feed::Wheel({0, notches});
        RunSeconds(0.5);
        EXPECT_EQ(Box("rows"), box);
    }
}

TEST_F(ScrollViewTest, InAColumnAViewIsAsLongAsItsContentUpToItsLimit) {
    Show(R"(<Column anchor="top" width="100"><ScrollView name="view" maxHeight="300">
              <Column><Image name="row" height="120"/></Column>
            </ScrollView></Column>)");
    EXPECT_EQ(Box("view"), "450 0 100 120");
    RectNamed("row").SetHeight(900);
    RunFrames();
    EXPECT_EQ(Box("view"), "450 0 100 300");
}

TEST_F(ScrollViewTest, PagesSnapAndSurviveAChangeOfTheirNumber) {
    Show(R"(<ScrollView name="view" with="ScrollSnap" horizontal="true" vertical="false">
              <Row><Image name="page$index" repeat="3"/></Row>
            </ScrollView>)");
    auto& snap = The<ScrollSnap>("view");
    const auto turn = [&](float distance, int frames) {
        Pull({900, 500}, {900 - distance, 500}, frames);
        Up({900 - distance, 500});
        RunSeconds(1.5);
        return snap.CurrentPage();
    };
    // A slow drag of 200 falls back. The same distance in 5 frames turns the page, as does a slow
    // drag past half a page.
    EXPECT_EQ(turn(200, 100), 0);
    EXPECT_EQ(turn(200, 5), 1);
    EXPECT_EQ(turn(600, 200), 2);
    EXPECT_EQ(turn(600, 5), 2);
    EXPECT_EQ(Box("page2"), "0 0 1000 1000");

    Named("page0").SetActive(false);
    snap.Refresh();
    EXPECT_EQ(snap.CurrentPage(), 1);
    EXPECT_EQ(Box("page2"), "0 0 1000 1000");
}

}  // namespace
}  // namespace Engine
