/*
 * Checks small helpers for rectangles, colors, angles, rounding, time text and box sizes. The
 * rectangle and color helpers return changed copies, so one constant input serves many checks.
 * Tables of cases cover the angle and time helpers, where the edges matter more than the ordinary
 * values. Fitting a rectangle to a sprite needs real scene objects and therefore runs on the
 * engine fixture.
 */
#include "Base/Errors.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "QZR/Core/Box.h"
#include "QZR/Extensions/AngleExtensions.h"
#include "QZR/Extensions/ColorExtensions.h"
#include "QZR/Extensions/FloatExtensions.h"
#include "QZR/Extensions/RectExtensions.h"
#include "QZR/Extensions/TimeSpanExtensions.h"
#include "Support/Engine/EngineTest.h"

#include <gmock/gmock.h>

#include <limits>

namespace QZR {
namespace {

using Base::Rect;
using Base::Vec2;

TEST(RectExtensions, EditsSplitsAndAnchors) {
    using namespace RectExtensions;
    const Rect rect{{10, 0}, {100, 20}};
    EXPECT_EQ(SetX(rect, 3), (Rect{{3, 0}, {100, 20}}));
    EXPECT_EQ(HeightOffset(YOffset(rect, 2), 5), (Rect{{10, 2}, {100, 25}}));
    // The margin is the total growth of a side, half of it at each end: the width gains 4 and x
    // moves back by 2.
    EXPECT_EQ(AddMargin(rect, 4), (Rect{{8, -2}, {104, 24}}));
    EXPECT_EQ(Add(rect, {{1, 1}, {1, 1}}), (Rect{{11, 1}, {101, 21}}));

    // The numbers are weights, not widths: 1 of 4 parts of 100 is 25, and the second rectangle
    // starts at 10 + 25 = 35.
    const std::vector<Rect> parts = HorizontalSplit(rect, std::vector{1.0f, 3.0f});
    EXPECT_THAT(parts, testing::ElementsAre(Rect{{10, 0}, {25, 20}}, Rect{{35, 0}, {75, 20}}));
    EXPECT_THROW(HorizontalSplit(rect, {}), Base::InvalidOperationError);

    const Rect box{{0, 0}, {10, 20}};
    // The flag tells whether y runs downward. Without it the lower edge is y = 0; with it the
    // upper edge is, and the lower one lies at 20.
    EXPECT_EQ(AnchorPos(box, TextAnchor::LowerRight, false), Vec2(10, 0));
    EXPECT_EQ(AnchorPos(box, TextAnchor::UpperLeft, false), Vec2(0, 20));
    EXPECT_EQ(AnchorPos(box, TextAnchor::UpperLeft, true), Vec2(0, 0));
    EXPECT_EQ(AnchorPos(box, TextAnchor::MiddleCenter, true), Vec2(5, 10));
    EXPECT_EQ(AnchorPos(box, TextAnchor::LowerCenter, true), Vec2(5, 20));
    EXPECT_THROW(AnchorPos(box, static_cast<TextAnchor>(9), true), Base::RangeError);

    const Base::Bounds bounds{{4, 6, 0}, {8, 16, 1}};
    // The bounds are given as two corners, so the new size is (8 - 4, 16 - 6) = (4, 10). The new
    // position is the low corner less the origin and half the old size: 4 - 1 - 5 = -2 and 6 - 1 -
    // 10 = -5.
    EXPECT_EQ(FitTo(box, bounds, {1, 1, 0}), (Rect{{-2, -5}, {4, 10}}));
}

class FitToRenderer : public Testing::EngineTest {};

TEST_F(FitToRenderer, TakesWhatThatRendererDrawsAlone) {
    // A sprite of 2 by 4 standing at (10, 0), with another sprite far off on a child: only the first counts, so the
    // bounds run from (9, -2), which is (-1, -2) seen from the object.
    Engine::SceneObject& object = Engine::SceneObject::Create("Sign");
    object.SetPosition({10, 0, 0});
    Engine::SpriteRenderer& sprite = object.Add<Engine::SpriteRenderer>();
    sprite.size = {2, 4};
    Engine::SceneObject& child = Engine::SceneObject::Create("Far");
    child.SetParent(object);
    child.SetPosition({50, 50, 0});
    child.Add<Engine::SpriteRenderer>();
    // The same sum with the sprite's bounds: -1 - 4 / 2 = -3 and -2 - 10 / 2 = -7. The size would
    // be larger than 2 by 4 if the child counted.
    EXPECT_EQ(RectExtensions::FitTo(Rect{{0, 0}, {4, 10}}, sprite), (Rect{{-3, -7}, {2, 4}}));
}

TEST(ColorExtensions, EditsChannelsAndWritesHex) {
    using namespace ColorExtensions;
    const Color color{0.2f, 0.4f, 0.6f, 0.5f};
    EXPECT_EQ(Alpha(color, 1).a, 1);
    EXPECT_EQ(AlphaRelative(color, 0.5f).a, 0.25f);
    EXPECT_EQ(SetChan(color, 'g', 1).g, 1);
    // An unknown channel letter changes nothing when set and reads as 0, without an error.
    EXPECT_EQ(SetChan(color, 'x', 1), color);
    EXPECT_EQ(GetChan(color, 'b'), 0.6f);
    EXPECT_EQ(GetChan(color, 'x'), 0);
    EXPECT_EQ(ToHex(Color32{255, 16, 0, 128}), "0xFF1000");
    // Channels are clamped to 0 to 1 before scaling, so 1.5 gives FF and -1 gives 00. 0.5 × 255 =
    // 127.5 is rounded up to 128, or 80 in hex. Alpha is left out.
    EXPECT_EQ(ToHex(Color{1.5f, 0.5f, -1, 1}), "0xFF8000");
    EXPECT_EQ(EnhancedColors::orange, (Color{1, 0.6f, 0, 1}));
}

TEST(AngleExtensions, BringsAnglesIntoOneTurn) {
    using namespace AngleExtensions;
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    struct Case {
        float angle, min, want;
    };
    // Both ends of the turn are allowed, so 360 stays and 720 comes down to 360, not 0. Infinities
    // come back as they are; taking their remainder would give NaN.
    for (const Case& c : {
             Case{725, 0, 5},
             {360, 0, 360},  // the upper end stays
             {720, 0, 360},
             {-360, 0, 0},
             {-190, -180, 170},
             {-10, 0, 350},
             {1e30f, 0, static_cast<float>(std::fmod(double{1e30f}, 360.0))},  // no endless loop
             {kInfinity, 0, kInfinity},
             {-kInfinity, 0, -kInfinity},
         }) {
        EXPECT_EQ(NormalizeAngleInDegrees(c.angle, c.min), c.want) << c.angle << " from " << c.min;
    }
    // NaN is not equal to itself, so this case cannot sit in the table above.
    EXPECT_TRUE(std::isnan(NormalizeAngleInDegrees(NAN, 0)));
    EXPECT_FLOAT_EQ(NormalizeAngleInRadians(7, 0), 7 - _2PI);
    // Euler angles go to the turn around zero: 270 becomes -90, while 180 stays at the upper end.
    EXPECT_EQ(NormalizeEulerAngles({270, -270, 180}), Base::Vec3(-90, 90, 180));
}

TEST(FloatExtensions, RoundsToStepsAndBounds) {
    using namespace FloatExtensions;
    // Halves go to the even multiple of the step, so 2.5 falls to 2 and 3.5 rises to 4.
    EXPECT_EQ(RoundValue(2.5f, 1), 2);
    EXPECT_EQ(RoundValue(3.5f, 1), 4);
    EXPECT_EQ(RoundValue(-2.5f, 1), -2);
    EXPECT_EQ(RoundValue(7, 5), 5);
    // The second argument is a bound: Min raises the value to at least 5, and Max lowers it to at
    // most 1.
    EXPECT_EQ(Min(3.0f, 5.0f), 5);
    EXPECT_EQ(Max(3.0f, 1.0f), 1);
}

TEST(TimeSpanExtensions, SplitsWholeSeconds) {
    using Base::TimeSpan;
    struct Case {
        double seconds;
        const char* want;
    };
    // Seconds are rounded up before they are split, so 119.5 becomes 120 and reads 2m0s, never
    // 1m60s. Leading units that are zero are dropped, but zeros after a larger unit stay.
    for (const Case& c : {
             Case{3700, "1h1m40s"},
             {119.5, "2m0s"},
             {125, "2m5s"},
             {42, "42s"},
             {59.2, "1m0s"},
             {0.2, "1s"},
             {0, "0s"},
             {7200, "2h0m0s"},
         }) {
        EXPECT_EQ(TimeSpanExtensions::GetHMSString(TimeSpan::FromSeconds(c.seconds)), c.want) << c.seconds;
    }
}

TEST(Box, DrawsThinLinesAtOne) {
    EXPECT_EQ(Box(0).Thickness(), 0);
    EXPECT_EQ(Box(0).Spacing(), 2);
    // With two arguments the spacing comes first, and a thickness of 0 is lifted to 1. Given a
    // single 0, the box keeps thickness 0.
    EXPECT_EQ(Box(2, 0).Thickness(), 1);
    EXPECT_EQ(Box(3, 4).Thickness(), 4);
    EXPECT_EQ(Box(3, 4).Spacing(), 3);
}

}  // namespace
}  // namespace QZR
