/*
 * Covers the framework's layout, scaling, drawing and pointer widgets on a canvas 1000 units wide
 * and high. Most tests build a small piece of markup, let frames or pointer events pass and then
 * compare rectangles, scales or recorded events. The order within a test matters, since layout,
 * delayed scaling and timed lines take effect only as frames run.
 */
#include "Engine/Rendering/LineRenderer.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Controls/Button.h"
#include "QZR/Extensions/RectTransformExtensions.h"
#include "QZR/UI/DragThresholdUtil.h"
#include "QZR/UI/DraggableBehaviour.h"
#include "QZR/UI/EnhancedContentSizeFitter.h"
#include "QZR/UI/GenericButton.h"
#include "QZR/UI/RectTransformScaler.h"
#include "QZR/UI/ScreenHelpers.h"
#include "QZR/UI/SharedWidgets.h"
#include "QZR/UI/UI_Helper.h"
#include "Support/Engine/UiTest.h"

namespace QZR {
namespace {

using FrameworkWidgetsTest = Testing::UiTest;

TEST_F(FrameworkWidgetsTest, TheFitterKeepsItsBoundsAndThenRests) {
    // The content is 300 by 70, and an axis without a fit keeps the stretched height of 1000. A 0
    // in maxSize means no limit on that axis. Where the bounds cross, the minimum wins: 300 is cut
    // to 200 and then raised to 400.
    const std::pair<const char*, Base::Vec2> cases[] = {
        {"horizontalFit='PreferredSize' verticalFit='MinSize'", {300, 70}},
        {"horizontalFit='PreferredSize' maxSize='200 0'", {200, 1000}},
        {"horizontalFit='PreferredSize' minSize='400 0' maxSize='200 0'", {400, 1000}},
        {"width='50' minSize='100 0'", {100, 1000}},
    };
    for (const auto& [attributes, size] : cases) {
        Show(fmt::format(R"(<EnhancedContentSizeFitter name="fitter" with="Column" anchor="center-stretch" {}>
                              <Image size="300 70"/>
                            </EnhancedContentSizeFitter>)",
                         attributes));
        // Read once the layout has settled. A fitter that kept asking for a new layout would raise
        // the count in the frames that follow.
        const uint64_t work = Engine::Layout::WorkCount();
        RunFrames();
        EXPECT_EQ(RectNamed("fitter").Size(), size) << attributes;
        EXPECT_EQ(Engine::Layout::WorkCount(), work) << attributes;
    }
}

TEST_F(FrameworkWidgetsTest, TheScalerMatchesItsSource) {
    // The source is 200 by 100 and the scaler 100 by 100, so the ratios are 2 and 1. A uniform
    // scale takes the smaller, 1, and fit Out the larger, 2. The factor is applied last: 2 times
    // 0.5 gives 1, and 2 times 1 gives 2.
    const std::pair<const char*, Base::Vec3> cases[] = {
        {"", {2, 1, 1}},
        {"uniformScale='true'", {1, 1, 1}},
        {"uniformScale='true' fit='Out' scaleFactor='0.5 1'", {1, 2, 1}},
    };
    for (const auto& [attributes, scale] : cases) {
        Show(fmt::format(R"(<Image name="source" size="200 100"/>
                            <RectTransformScaler name="scaler" size="100" sourceRectTransform="source" {}/>)",
                         attributes));
        EXPECT_EQ(Named("scaler").LocalScale(), scale) << attributes;
    }
}

TEST_F(FrameworkWidgetsTest, AClampTakesBothAxesAtOnceAndTheMinimumWins) {
    struct Case {
        const char* bounds;
        Base::Vec2 before, after;
    };
    // Both bounds are judged by the size that came in. With a minimum of 400 and a maximum of 200,
    // 300 is too small and becomes 400. But 500 is only too large and becomes 200, with no second
    // look at the minimum.
    const Case cases[] = {
        {"minSize='0 100' maxSize='200 0'", {500, 20}, {200, 100}},
        {"minSize='400 0' maxSize='200 0'", {300, 20}, {400, 20}},
        {"minSize='400 0' maxSize='200 0'", {500, 20}, {200, 20}},
        {"", {500, 20}, {500, 20}},
    };
    for (const auto& [bounds, before, after] : cases) {
        Show(fmt::format("<EnhancedContentSizeFitter name='fitter' size='100' {}/>", bounds));
        RectNamed("fitter").SetSizeDelta(before);
        The<EnhancedContentSizeFitter>("fitter").ClampSizeDelta();
        EXPECT_EQ(RectNamed("fitter").SizeDelta(), after) << bounds;
    }
}

TEST_F(FrameworkWidgetsTest, AScaleAskedForTheNextFrameWaitsForItsEndAndNeedsAnActiveObject) {
    // Updates are switched off, so the scale can change only through the explicit request.
    Show(R"(<Image name="source" size="200 100"/>
            <RectTransformScaler name="scaler" size="100" sourceRectTransform="source" executeInUpdate="false"/>)");
    auto& scaler = The<RectTransformScaler>("scaler");
    scaler.CalculateScaleNextFrame();
    EXPECT_EQ(Named("scaler").LocalScale(), Base::Vec3(1, 1, 1));
    RunFrames();
    EXPECT_EQ(Named("scaler").LocalScale(), Base::Vec3(2, 1, 1));

    // The wider source would now give a scale of 4. The request is made while the object is
    // inactive, so the old 2 has to stay.
    RectNamed("source").SetSizeDelta({400, 100});
    Named("scaler").SetActive(false);
    scaler.CalculateScaleNextFrame();
    RunFrames();
    EXPECT_EQ(Named("scaler").LocalScale(), Base::Vec3(2, 1, 1));
}

TEST_F(FrameworkWidgetsTest, TheScreenRatioIsWidthOverHeightInPixels) {
    Engine::Screen::SetSize(1080, 2400);
    EXPECT_FLOAT_EQ(ScreenHelpers::GetRealScreenRatio(), 0.45f);
}

TEST_F(FrameworkWidgetsTest, RectanglesGoBetweenFrames) {
    // The frame mirrors x and doubles both axes, which shows whether a conversion handles negative
    // scale.
    Show("<Image name='frame' size='400' scale='-2 2 1'/><Image name='a' size='100 40' position='100 0'/>");
    EXPECT_EQ(GetCenterFromScreenUIOverlayToScreenCoordinates(RectNamed("a")), Vec2(600, 500));
    // Seen from the frame, the centre 100 becomes -50 and the size 100 by 40 becomes 50 by 20, so
    // the left edge is at -75. The width stays positive despite the mirroring.
    EXPECT_EQ(TransformRect(RectNamed("a"), Named("frame")), (Base::Rect{{-75, -10}, {50, 20}}));
    // The new object takes over the offsets of "a" unconverted: 100 less half of 100 is 50, and 0
    // less half of 40 is -20.
    EXPECT_EQ(UI_Helper::PopUIPrefabWithAnchors(RectNamed("a"), Named("frame")).OffsetMin(), Vec2(50, -20));

    // The unit rectangle is drawn in the frame's space, so its corner (0, 1) lands at (500, 502)
    // and (1, 0) at (498, 500). The last line joins these two as a diagonal. The lines last 0.5
    // seconds: present after 0.4, gone after 0.6.
    Draw({{0, 0}, {1, 1}}, Base::kWhite, Named("frame"), 0.5f);
    RunSeconds(0.4);
    const auto lines = Engine::Scene::FindAll<Engine::LineRenderer>();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines.back()->positions, (std::vector<Base::Vec3>{{500, 502, 0}, {498, 500, 0}}));
    RunSeconds(0.2);
    EXPECT_FALSE(lines.back());
}

TEST_F(FrameworkWidgetsTest, TheDragThresholdOnlyGrows) {
    // A density of 480 gives 30, or one unit per 16. At that rate 120 would give 7.5, so the
    // threshold stays at 10, as it does for a density of 0.
    for (const auto& [dpi, threshold] : {std::pair(0.0f, 10), {120, 10}, {480, 30}}) {
        Engine::Screen::SetDpi(dpi);
        Show("<DragThresholdUtil/>");
        EXPECT_EQ(Engine::Pointer::DragThreshold(), threshold);
    }
}

TEST_F(FrameworkWidgetsTest, AGenericButtonIsSilentWhileItsButtonIsDisabled) {
    Show("<Engine.Button name='a' with='GenericButton'/>");
    std::string heard;
    The<GenericButton>("a").onPointerDown.Add(canvas.Get(), [&] { heard += 'v'; });
    The<GenericButton>("a").onPointerUp.Add(canvas.Get(), [&] { heard += '^'; });
    Tap({500, 500});
    // The second tap lands on the same spot but must add nothing, leaving the one pair from the
    // first.
    The<Engine::Button>("a").SetInteractable(false);
    Tap({500, 500});
    EXPECT_EQ(heard, "v^");
}

TEST_F(FrameworkWidgetsTest, ADraggedObjectKeepsItsGrabPointUnderThePointer) {
    Show("<NonDrawingGraphic name='a' with='DraggableBehaviour' size='200'/>");
    // The first move starts the drag, and the grab point is taken there, at (580, 540), which is
    // 80 and 40 from the centre. Releasing at (880, 140) puts the centre at (800, 100). Box counts
    // y from the top, hence 700 and 800.
    Down({560, 540});
    Move({580, 540});
    Move({880, 140});
    Up({880, 140});
    EXPECT_EQ(Box("a"), "700 800 200 200");

    The<DraggableBehaviour>("a").SetDraggable(false);
    // The object still lies under this point, but once it cannot be dragged it no longer catches
    // the pointer.
    EXPECT_FALSE(Engine::Pointer::IsOverUi({800, 100}));
}

}  // namespace
}  // namespace QZR
