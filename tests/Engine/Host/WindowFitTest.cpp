/*
 * Runs FitWindow over a table of windows and rooms and compares place and size separately, so a
 * failure tells which of them is off. Sizes are settled by the room less a title bar, places by
 * the whole room.
 */
#include "Engine/Host/Window.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

constexpr int kTitleBar = 40;

TEST(WindowFitTest, AWindowIsFittedToTheRoomInItsShapeAndMovedOnlyAsFarAsKeepsItThere) {
    const WindowPlace small{{0, 0}, {800, 600}};
    const WindowPlace large{{0, 0}, {1280, 1024}};
    // A window of 600 by 800 in a room 600 high has 560 below the title bar: a factor of 0.7, so
    // 420 by 560. If both sides are too long the smaller factor holds: 1600 by 1000 has 0.5 and
    // 0.56, and becomes 800 by 500. Fractions are dropped, as in 397.5 to 397.
    const struct {
        const char* what;
        WindowPlace window;
        WindowPlace room;
        WindowPlace fitted;
    } cases[] = {
        {"room enough: as it was", {{340, 112}, {600, 800}}, large, {{340, 112}, {600, 800}}},
        {"too tall: the height of the room below the title bar, in portrait",
         {{340, 112}, {600, 800}},
         small,
         {{340, 40}, {420, 560}}},
        {"too wide: the room's width, in the same shape", {{0, 0}, {1200, 500}}, small, {{0, 0}, {800, 333}}},
        {"too tall and too wide: whichever binds most", {{0, 0}, {1600, 1000}}, small, {{0, 0}, {800, 500}}},
        {"no narrower than the smallest", {{0, 0}, {600, 8000}}, small, {{0, 0}, {180, 560}}},
        {"over the bottom right: moved back in", {{700, 500}, {300, 400}}, small, {{500, 200}, {300, 400}}},
        {"over the top left: moved back in", {{-50, -20}, {300, 400}}, small, {{0, 0}, {300, 400}}},
        {"at the top, under a frame of its own: left there", {{10, 0}, {300, 500}}, small, {{10, 0}, {300, 500}}},
        {"a second screen to the right, with a panel above",
         {{900, 0}, {600, 800}},
         {{800, 30}, {800, 570}},
         {{900, 30}, {397, 530}}},
    };
    for (const auto& c : cases) {
        // The last argument is the smallest size. It outweighs the shape: 600 by 8000 would shrink
        // to 42 wide and gets 180.
        const WindowPlace fitted = FitWindow(c.window, c.room, kTitleBar, {180, 320});
        EXPECT_EQ(fitted.place, c.fitted.place) << c.what;
        EXPECT_EQ(fitted.size, c.fitted.size) << c.what;
    }
}

}  // namespace
}  // namespace Engine
