/*
 * Guards against needless work on an idle screen by comparing counts of layout and text shaping.
 */
#include "Engine/Text/ShapedText.h"
#include "Engine/UI/Layout/Layout.h"
#include "Engine/UI/UiBatcher.h"
#include "Engine/UI/VisibleGraphics.h"
#include "Game/Core/GameTest.h"

namespace Game {
namespace {

using StillScreenTest = GameTest;

TEST_F(StillScreenTest, AnUntouchedMainScreenDoesNoLayoutAndNoShaping) {
    const auto workAfter = [this](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames();
            Engine::UiBatcher().Gather(Engine::CollectVisibleGraphics());
        }
        return std::pair(Engine::Layout::WorkCount(), Engine::ShapedText::ShapeCount());
    };
    SkipTutorial();
    RunSeconds(10);
    // Two frames absorb any late work; equal counts after 30 more mean that nothing was laid out
    // or shaped again.
    const auto settled = workAfter(2);
    EXPECT_EQ(workAfter(30), settled);
}

}  // namespace
}  // namespace Game
