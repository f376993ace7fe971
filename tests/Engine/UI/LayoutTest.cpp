/*
 * Pins down how the interface places rectangles, by writing small scenes in markup and comparing
 * where the named objects land. The expected boxes are left, top, width and height on a canvas of
 * 1000 x 1000 units, with the top counted downwards, whereas positions and anchors count upwards.
 * Tests that change a scene call RunFrames before they look again, except where the result is due
 * without a frame. Layout::WorkCount tells whether the frames between two readings gave the layout
 * anything to do.
 */
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Layout/AspectRatioFitter.h"
#include "Engine/UI/VisibleGraphics.h"
#include "Support/Engine/UiTest.h"

#include <fmt/format.h>

namespace Engine {
namespace {

using LayoutTest = Testing::UiTest;

TEST_F(LayoutTest, ShorthandsPlaceARectangleInAnyOrder) {
    // A margin goes clockwise from the top, so '10 20 30 40' leaves 1000 - 40 - 20 = 940 across
    // and 1000 - 10 - 30 = 960 down. A position moves the box right and up from the middle: 500 +
    // 10 - 100 = 410 and 500 - 20 - 50 = 430. The anchor '1.5 0.25' lies outside the canvas, at
    // 1500 and 750 from the top, and a pivot at the lower left puts the box's top at 650.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"margin='10 20 30 40'"}, "40 10 940 960"},
        {{"size='200 100'", "position='10 20'"}, "410 430 200 100"},
        {{"width='200'", "margin='10'"}, "400 10 200 980"},
        {{"anchor='top-right'", "size='100'", "margin='10 20'"}, "880 10 100 100"},
        {{"anchor='bottom-stretch'", "height='100'", "margin='0 20 5 40'"}, "40 895 940 100"},
        {{"anchor='top-left'", "pivot='0.5'", "size='100'"}, "-50 -50 100 100"},
        {{"anchor='1.5 0.25'", "size='100'", "pivot='0 0'"}, "1500 650 100 100"},
        {{"anchorMax='0.4 1'", "margin='10 10 10 30'", "pivot='0 1'"}, "30 10 360 980"},
    };
    for (auto [attributes, box] : cases) {
        // next_permutation ends at the last order in sorted sequence, so an unsorted start would
        // skip the orders before it. Three attributes make six scenes.
        std::ranges::sort(attributes);
        do {
            const std::string written = fmt::format("{}", fmt::join(attributes, " "));
            Show("<Object name='a' " + written + "/>");
            EXPECT_EQ(Box("a"), box) << written;
        } while (std::next_permutation(attributes.begin(), attributes.end()));
    }
}

TEST_F(LayoutTest, RectanglesFollowTheirParentsAndTheirObjectsAtOnce) {
    Show("<Image name='panel' size='400'><Object><Image name='a' anchor='top-left' size='50'/></Object></Image>");
    // The object between the panel and 'a' fills the panel, so 'a' moves with the panel's corner
    // to 500 - 300 = 200 and 500 - 100 = 400, with no frame run in between.
    RectNamed("panel").SetSizeDelta({600, 200});
    EXPECT_EQ(Box("a"), "200 400 50 50");

    // The panel's top left corner is at (200, 600) with y upwards, which leaves (30, -10) from the
    // anchor and a top of 1000 - 590 = 410.
    Named("a").SetPosition({230, 590, 0});
    EXPECT_EQ(RectNamed("a").AnchoredPosition(), Vec2(30, -10));
    Named("panel").Clone(canvas).SetName("copy");
    EXPECT_EQ(Box("copy/a"), "230 410 50 50");
    Named("a").SetParent(canvas, true);
    EXPECT_EQ(Box("a"), "230 410 50 50");
}

TEST_F(LayoutTest, GroupsShareTheirRoom) {
    // Fixed sizes, padding and spacing come off first and flex shares the rest: 500 - 20 - 60 - 20
    // = 400. In the second row the minimum holds 'a' at 700 and 'b' gets the 300 left. Inactive
    // and ignored children take no room. The column at the bottom wraps its children: 80 + 10 = 90
    // by 30 + 10 + 80 + 10 = 130. Three cells of 300 with their gaps take 920, so that grid starts
    // at 40; the last one centres its lone cell at (1000 - 490) / 2 = 255.
    const char* const cases[][3] = {
        {"<Row size='500 100' padding='10' spacing='20'><Image name='a' size='60'/><Image name='b' flex='1'/></Row>",
         "260 470 60 60", "340 460 400 80"},
        {"<Row height='100'><Image name='a' flex='1' width='10' minWidth='700'/><Image name='b' flex='1'/></Row>",
         "0 450 700 100", "700 450 300 100"},
        {"<Row align='top-right' reverse='true'><Image name='a' size='100' margin='5'/><Image name='b' "
         "size='50'/></Row>",
         "895 5 100 100", "840 0 50 50"},
        {"<Column><Image name='a' size='20' ignoreLayout='true'/><Image height='70' active='false'/>"
         "<Image name='b' height='30'/></Column>",
         "490 490 20 20", "0 0 1000 30"},
        {"<Column name='a' anchor='bottom' padding='5' spacing='10'><Image name='b' height='30'/><Image "
         "size='80'/></Column>",
         "455 870 90 130", "460 875 80 30"},
        {"<Grid name='a' anchor='top-stretch' cellSize='300 100' spacing='10'><Image repeat='3'/><Image "
         "name='b'/></Grid>",
         "0 0 1000 210", "40 110 300 100"},
        {"<Grid columns='2' spacing='20' alignsLastRow='true'><Image height='40'/><Image name='a'/><Image "
         "name='b'/></Grid>",
         "510 0 490 40", "255 60 490 40"},
    };
    for (const auto& [xml, a, b] : cases) {
        Show(xml);
        EXPECT_EQ(Box("a"), a) << xml;
        EXPECT_EQ(Box("b"), b) << xml;
    }
}

TEST_F(LayoutTest, AWrappedLabelGrowsItsCardInTheSameFrameAndThenAllIsStill) {
    Show(R"(<Image name="card" with="Column" anchor="center" width="400" padding="20">
              <Row><Image size="40"/><Label name="label" flex="1" wrap="true" text="One"/></Row>
              <Image name="below" height="10"/>
            </Image>)");
    const float oneLine = RectNamed("card").Height();
    // The label gets 400 - 40 - 40 = 320 units, and its height depends on that width, so widths
    // must be settled before heights can go up to the card.
    The<Label>("label").SetText("Enough words to need several lines of such a narrow card");
    RunFrames();
    EXPECT_GE(The<Label>("label").LineCount(), 3);
    EXPECT_GT(RectNamed("card").Height(), oneLine + 60);
    // The padding above and below adds 40 and the lower image 10, once the text is taller than the
    // image of 40 beside it.
    EXPECT_NEAR(RectNamed("card").Height(), The<Label>("label").PreferredHeight() + 50, 1);

    const uint64_t work = Layout::WorkCount();
    RectNamed("card").SetAnchoredPosition({5, 5});
    RunFrames(3);
    EXPECT_EQ(Layout::WorkCount(), work);
}

// A rectangle that grows with its anchors in every frame, as a glow's rays do, is no work for the layout unless
// something there places by its size: a group stretched inside a resized parent still shares out the new room.
TEST_F(LayoutTest, AResizeIsLaidOutOnlyWhereSomethingPlacesByIt) {
    Show(R"(<Image name="glow" anchor="bottom-stretch" height="100">
              <Image name="ray" anchor="bottom-left" width="20" height="0"/>
            </Image>
            <Image name="box" anchor="center" width="200" height="50">
              <Row name="row" anchor="fill"><Image name="left" flex="1"/><Image name="right" flex="1"/></Row>
            </Image>)");
    const uint64_t work = Layout::WorkCount();
    for (const float reach : {0.2f, 0.5f, 0.9f}) {
        // The ray has no height of its own, so it takes the span between its anchors: 0.2 of the
        // glow's 100 is 20.
        RectNamed("ray").SetAnchorMax({0, reach});
        RunFrames();
        EXPECT_FLOAT_EQ(RectNamed("ray").Height(), 100 * reach);
    }
    EXPECT_EQ(Layout::WorkCount(), work);

    RectNamed("box").SetSizeWithCurrentAnchors(kHorizontal, 400);
    RunFrames();
    EXPECT_EQ(RectNamed("left").Width(), 200);
    EXPECT_EQ(RectNamed("right").Width(), 200);
}

TEST_F(LayoutTest, ChangesWhileInactiveCountAndARebuildNeedsNoFrame) {
    Show("<Column name='list' anchor='top'><Image name='a' size='10'/><Image name='b' size='20'/></Column>");
    // The removal below happens while the list is inactive and must still count later, or the
    // column would keep its height of 10 + 20 = 30.
    Named("list").SetActive(false);
    Named("a").Destroy();
    RunFrames();
    Named("list").SetActive(true);
    RunFrames();
    EXPECT_EQ(Box("list"), "490 0 20 20");

    Named("b").Clone(Named("list"));
    Layout::RebuildNow(RectNamed("list"));
    EXPECT_EQ(Box("list"), "490 0 20 40");
}

// A moved subtree is told of it all the way down, but only its top meets a new parent. Under a canvas of another scale,
// and outside the interface and back with a change made below it on the way, it must end as one built where it lands:
// every rectangle, where it is on the screen, and what a touch at its middle hits through the mask and the group.
TEST_F(LayoutTest, AMovedSubtreeEndsAsOneBuiltWhereItLands) {
    const auto card = [](int rightWidth) {
        return fmt::format(R"(<Column name="card" anchor="top-stretch" padding="10" spacing="10">
                                <Image name="top" height="100"/>
                                <Row name="row" height="50">
                                  <Image name="left" flex="1"/><Image name="right" width="{}"/>
                                </Row>
                                <Image name="window" with="Mask" height="60">
                                  <Image name="tall" anchor="top-stretch" height="300"/>
                                </Image>
                                <CanvasGroup name="group" blocksRaycasts="false" height="40">
                                  <Image name="through"/>
                                </CanvasGroup>
                                <Label name="words" wrap="true" text="Enough words to wrap in a narrow card"/>
                              </Column>)",
                           rightWidth);
    };
    // Writes a line for each name, with a dash where a touch finds nothing. 'tall' is 300 high in
    // a window of 60, so its middle lies outside the mask, and 'through' sits in a group that lets
    // touches pass.
    const auto seen = [](const SceneObject& root) {
        std::string lines;
        for (const char* name : {"card", "top", "row", "left", "right", "window", "tall", "through", "words"}) {
            const Rect box = root.Find(name)->Get<RectTransform>()->WorldRect();
            const Ref<Graphic> touched = GraphicAt(box.Center());
            lines +=
                fmt::format("{} {} {} {} {} {}\n", name, std::lround(box.min.x), std::lround(box.min.y),
                            std::lround(box.size.x), std::lround(box.size.y), touched ? touched->Owner().Name() : "-");
        }
        return lines;
    };
    // Twice the scale of the test's canvas, and half its width in units.
    constexpr const char* kLarge = R"(<Canvas referenceSize="500">{}</Canvas>)";
    const auto builtIn = [&](const char* canvasXml, int rightWidth) {
        SceneObject& built = Build(fmt::format(fmt::runtime(canvasXml), card(rightWidth)));
        RunFrames();
        std::string lines = seen(built);
        built.DestroyImmediately();
        return lines;
    };
    const std::string largeBuilt = builtIn(kLarge, 100);
    const std::string largeWider = builtIn(kLarge, 200);
    const std::string smallBuilt = builtIn(R"(<Canvas referenceSize="1000">{}</Canvas>)", 100);
    // If these were equal, the comparisons below would pass even for a card that kept its old
    // layout.
    ASSERT_NE(largeBuilt, largeWider);
    ASSERT_NE(largeBuilt, smallBuilt);

    Show(card(100));
    SceneObject& large = Build(fmt::format(fmt::runtime(kLarge), ""));
    SceneObject& moved = Named("card");
    moved.SetParent(large);
    RunFrames();
    EXPECT_EQ(seen(large), largeBuilt);

    moved.SetParent(SceneObject::Create("shelf"));
    RunFrames();
    moved.Find("right")->Get<RectTransform>()->SetWidth(200);
    RunFrames();
    moved.SetParent(large);
    RunFrames();
    EXPECT_EQ(seen(large), largeWider);

    // Changed below just before it moves, and laid out only where it lands.
    moved.Find("right")->Get<RectTransform>()->SetWidth(100);
    moved.SetParent(canvas);
    RunFrames();
    EXPECT_EQ(seen(*canvas), smallBuilt);
}

TEST_F(LayoutTest, AFitterMakesOneSideFollowTheOther) {
    // The ratio is width over height, and the leading side keeps its 200: 200 / 2 = 100 high, or
    // 200 * 0.5 = 100 wide. A ratio of 0 leaves the size alone.
    const std::pair<const char*, const char*> cases[] = {
        {"aspectMode='WidthControlsHeight' aspectRatio='2'", "400 450 200 100"},
        {"aspectMode='HeightControlsWidth' aspectRatio='0.5'", "450 400 100 200"},
        {"aspectMode='HeightControlsWidth' aspectRatio='0'", "400 400 200 200"},
        {"aspectMode='None' aspectRatio='2'", "400 400 200 200"},
    };
    for (const auto& [fitter, box] : cases) {
        Show(fmt::format("<Object name='a' size='200' with='AspectRatioFitter' {}/>", fitter));
        EXPECT_EQ(Box("a"), box) << fitter;
    }
    // The object of the last case is still shown, without a mode. Once a mode is set, the height
    // becomes 200 / 4 = 50.
    The<AspectRatioFitter>("a").SetAspectRatio(4);
    RunFrames();
    EXPECT_EQ(Box("a"), "400 400 200 200") << "no mode";
    The<AspectRatioFitter>("a").SetAspectMode(AspectRatioFitter::AspectMode::WidthControlsHeight);
    RunFrames();
    EXPECT_EQ(Box("a"), "400 475 200 50");
}

}  // namespace
}  // namespace Engine
