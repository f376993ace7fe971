/*
 * Checks the free helper functions for user interfaces: times written as text, digits and
 * characters split into groups, and the place of a rectangle on the screen. The text helpers need
 * nothing but their arguments; the last test lays out a real canvas.
 */
#include "Hollowpine/UI/EnhancedUI.h"

#include "Engine/UI/Canvas.h"
#include "Support/Engine/UiTest.h"

namespace Hollowpine::EnhancedUI {
namespace {

using EnhancedUITest = Testing::UiTest;

TEST_F(EnhancedUITest, Timers) {
    // The columns are the seconds, the plain timer, the colon timer, and the large timer without
    // and with its short form. The large one keeps the two biggest units, so 3630 loses its 30
    // seconds, and the short form also drops a second unit of zero: "1h 00m" becomes "1h".
    const std::tuple<int, std::string, std::string, std::string, std::string> cases[] = {
        {-30, "-30s", "-30", "-30s", "-30s"},
        {0, "0s", "0", "0s", "0s"},
        {60, "1m 00s", "1:00", "1m 00s", "1m"},
        {3599, "59m 59s", "59:59", "59m 59s", "59m 59s"},
        {3630, "1h 00m 30s", "1:00:30", "1h 00m", "1h"},
        {86400, "24h 00m 00s", "24:00:00", "1d 0h", "1d"},
        {90061, "25h 01m 01s", "25:01:01", "1d 1h", "1d 1h"},
        {604800, "168h 00m 00s", "168:00:00", "1w 0d", "1w"},
        {700000, "194h 26m 40s", "194:26:40", "1w 1d", "1w 1d"},
    };
    for (const auto& expected : cases) {
        const int seconds = std::get<0>(expected);
        EXPECT_EQ(std::tuple(seconds, SecondsToTimer(seconds), SecondsToColonTimer(seconds),
                             SecondsToLargeTimer(seconds, false), SecondsToLargeTimer(seconds, true)),
                  expected);
    }
}

TEST_F(EnhancedUITest, GroupsCountFromTheEnd) {
    EXPECT_EQ(IntSplit(1234567, " ", 3), "1 234 567");
    // Six digits fill two groups exactly, and no separator may come before the first.
    EXPECT_EQ(IntSplit(123456, " ", 3), "123 456");
    // A group size of 0 works as 1. The é takes two bytes in UTF-8, so the split must go by
    // characters.
    EXPECT_EQ(StringSplit("aéc", "-", 0), "a-é-c");
}

TEST_F(EnhancedUITest, APositionIsTestedWhereTheRectangleIsShown) {
    Engine::Screen::SetSize(900, 500);
    Show("<Image name='zone' anchor='bottom-left' size='100' scale='2'/>");
    // The probes lie 5 pixels to either side of the shown edges, at 200 and 300.
    for (const auto& [x, isWithin] : {std::pair(195, false), {205, true}, {295, true}, {305, false}}) {
        EXPECT_EQ(IsPositionWithinRectTransform(RectNamed("zone"), *canvas->Get<Engine::Canvas>(),
                                                *canvas->Get<Engine::RectTransform>(), {x, 50}),
                  isWithin)
            << x;
    }
    // The middle of the span that the test above finds.
    const Base::Vec3 centre = RectTransformCenterToWorldPosition(RectNamed("zone"));
    EXPECT_NEAR(centre.x, 250, 1e-3f);
    EXPECT_NEAR(centre.y, 50, 1e-3f);
}

}  // namespace
}  // namespace Hollowpine::EnhancedUI
