/*
 * Builds small interfaces from XML and checks their layout, touches, opacity, culling, looks and
 * the drawing work they cause. The fixture uses a small screen on which points given in canvas
 * units from the middle map to pixels by a plain division. Show replaces the tree and runs a
 * frame, so that layout is done before a test looks. Touched asks which graphic takes a touch at a
 * point, and Seen reads the colour drawn there, so the same point can be checked both ways. Other
 * tests drive the batcher or the sprites directly and count triangles, batches or rendered
 * rasters.
 */
#include "Engine/UI/Canvas.h"

#include "Base/Errors.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Host/Offscreen.h"
#include "Engine/Input/Screen.h"
#include "Engine/Rendering/Gpu/RenderTarget.h"
#include "Engine/Rendering/Graphics.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UiBatcher.h"
#include "Support/Engine/EngineTest.h"

#include <fmt/format.h>

#include <array>
#include <tuple>

namespace Engine {
namespace {

// Ten canvas units are a pixel. Points are given in units from the middle.
class CanvasTest : public Testing::EngineTest {
protected:
    CanvasTest() {
        // Red above blue in a 20 by 10 picture shows at once whether a sprite is upside down,
        // stretched or missing. The second file is the same but for being marked soft.
        WriteAsset("art/flag.svg", R"(<svg width="20" height="10"><rect width="20" height="5" fill="red"/>
                                      <rect y="5" width="20" height="5" fill="blue"/></svg>)");
        WriteAsset("art/softflag.svg", R"(<svg width="20" height="10" data-soft="true"><rect width="20" height="5"
                                          fill="red"/><rect y="5" width="20" height="5" fill="blue"/></svg>)");
        Restart();
        Screen::SetSize(108, 192);
    }

    void Show(std::string_view xml) {
        // The old tree goes at once, so it can neither take touches nor be drawn during the frame
        // that follows.
        if (root)
            root->DestroyImmediately();
        root = Build(fmt::format("<Canvas>{}</Canvas>", xml));
        RunFrames();
    }

    // The screen of 108 by 192 pixels gives the middle as 54 96, so the point 100 -200 is the
    // pixel 64 76, with y counted upwards.
    static Vec2 Pixel(Vec2 point) { return Screen::Size() / 2.0f + point / 10.0f; }

    static std::string Touched(Vec2 point) {
        const Ref<Graphic> graphic = GraphicAt(Pixel(point));
        return graphic ? graphic->Owner().Name() : "";
    }

    // As #RGB with each channel off, half or full.
    static std::string Seen(const Picture& picture, Vec2 point) {
        // The rows of a picture count from the top, so y is turned round.
        const Color color = picture.At(static_cast<int>(Pixel(point).x), static_cast<int>(192 - Pixel(point).y));
        // Half stands for anything from 0.1 to 0.9, which leaves room for rounding and smoothing
        // but tells nothing finer.
        const auto digit = [](float channel) { return channel < 0.1f ? '0' : channel > 0.9f ? 'F' : '8'; };
        return {'#', digit(color.r), digit(color.g), digit(color.b)};
    }

    Ref<SceneObject> root;
};

TEST_F(CanvasTest, ATallWindowGivesHeightAndAWideOneAColumn) {
    Show("<Image/>");
    RectTransform& rect = *root->Child(0).Get<RectTransform>();
    // Here 540 pixels across are 1080 units, half a pixel each, so the height of 1200 becomes 2400
    // units. On the wide window the height of 960 sets the same scale for 1920 units, and the
    // column of 540 pixels is centred: (2000 - 540) / 2 = 730.
    Screen::SetSize(540, 1200);
    RunFrames();
    EXPECT_EQ(rect.Size(), Vec2(1080, 2400));
    EXPECT_EQ(rect.WorldRect(), (Rect{{0, 0}, {540, 1200}}));
    Screen::SetSize(2000, 960);
    RunFrames();
    EXPECT_EQ(rect.Size(), Vec2(1080, 1920));
    EXPECT_EQ(rect.WorldRect(), (Rect{{730, 0}, {540, 960}}));
}

TEST_F(CanvasTest, TouchesFollowTheDrawOrderTheMasksAndTheGroups) {
    Show(R"(<Image name="back"/>
            <Mask size="200">
              <Image name="masked" size="600"/>
              <Canvas name="raised" sortingOrder="1"><Image name="escaped" size="100" position="0 400"/></Canvas>
            </Mask>
            <CanvasGroup name="group" alpha="0" interactable="false">
              <Image name="cover" size="300" position="0 400"/>
            </CanvasGroup>
            <Label text="Takes no touch"/>)");
    // The mask of 200 reaches 100 units to each side, so 90 lies inside it and 110 outside. The
    // raised canvas lies in the mask too, yet its image is touched at 400, and its sorting order
    // puts it before the cover, which comes later in the tree.
    EXPECT_EQ(Touched({90, 0}), "masked");
    EXPECT_EQ(Touched({110, 0}), "back");
    EXPECT_EQ(Touched({0, 400}), "escaped");
    EXPECT_FALSE(CanvasGroup::AllowInteraction(*root->Find("cover")));

    root->Find("raised")->Get<Canvas>()->SetEnabled(false);
    // A group with an alpha of 0 still takes touches: only blocksRaycasts decides that, as the
    // next step shows.
    EXPECT_EQ(Touched({0, 400}), "cover");
    root->Find("group")->Get<CanvasGroup>()->blocksRaycasts = false;
    EXPECT_EQ(Touched({0, 400}), "back");
    // An index beyond the last child moves the object to the end, where it is in front of
    // everything.
    root->Find("back")->SetSiblingIndex(9);
    EXPECT_EQ(Touched({0, 0}), "back");
    root->Find("back")->Get<Image>()->SetEnabled(false);
    EXPECT_EQ(Touched({0, 400}), "");
}

// Groups multiply down the tree, a disabled one counts for nothing, one that ignores its parents stops the walk, and an
// alpha out of range counts as its nearest end.
TEST_F(CanvasTest, AnObjectsOpacityIsWhatItsGroupsGiveIt) {
    Show(R"(<CanvasGroup name="outer" alpha="0.5">
              <CanvasGroup name="inner" alpha="0.5"><Image name="deep"/></CanvasGroup>
              <CanvasGroup name="off" alpha="0"><Image name="unfaded"/></CanvasGroup>
              <CanvasGroup alpha="0.25" ignoreParentGroups="true"><Image name="lifted"/></CanvasGroup>
              <CanvasGroup alpha="3"><Image name="over"/></CanvasGroup>
            </CanvasGroup>
            <Image name="bare"/>)");
    root->Find("off")->Get<CanvasGroup>()->SetEnabled(false);
    // The deep image gets 0.5 * 0.5. The alpha of 3 counts as 1, which leaves the 0.5 of the outer
    // group. A group's own object includes its own alpha, so inner gives 0.25 as well.
    const std::pair<const char*, float> cases[] = {{"deep", 0.25f}, {"unfaded", 0.5f}, {"lifted", 0.25f},
                                                   {"over", 0.5f},  {"bare", 1},       {"inner", 0.25f}};
    for (const auto& [name, alpha] : cases)
        EXPECT_FLOAT_EQ(CanvasGroup::AlphaOf(*root->Find(name)), alpha) << name;
}

TEST_F(CanvasTest, TouchesFollowGraphicsIntoAndOutOfCanvases) {
    Show(R"(<Image name="back"/>
            <CanvasGroup blocksRaycasts="false">
              <CanvasGroup name="lifted" ignoreParentGroups="true"><Image name="through" size="100" position="0 400"/>
              </CanvasGroup>
            </CanvasGroup>)");
    // The outer group lets touches through, but the inner one ignores its parents and so does not
    // take that over.
    EXPECT_EQ(Touched({0, 400}), "through");
    // A graphic without a canvas above it takes no touch, even after a frame has run.
    Ref<SceneObject> loose = Build(R"(<Image name="loose" size="200"/>)");
    RunFrames();
    EXPECT_EQ(Touched({0, 0}), "back");
    // No frame runs between these moves and the touches, so the change of parent itself must
    // update what can be touched.
    loose->SetParent(root);
    EXPECT_EQ(Touched({0, 0}), "loose");
    loose->SetParent({});
    EXPECT_EQ(Touched({0, 0}), "back");

    // With a canvas of its own it is a root, in front of the older one.
    loose->Add<Canvas>();
    RunFrames();
    EXPECT_EQ(Touched({0, 0}), "loose");
    Image& image = *loose->Get<Image>();
    image.SetEnabled(false);
    EXPECT_EQ(Touched({0, 0}), "back");
    image.DestroyComponent();
    RunFrames();
    EXPECT_EQ(Touched({0, 0}), "back");
    // The image is added to an object that already has a canvas, and must be found without waiting
    // for a frame. Taking the canvas away must drop it just as quickly.
    loose->Add<Image>();
    EXPECT_EQ(Touched({0, 0}), "loose");
    loose->Get<Canvas>()->DestroyComponent();
    EXPECT_EQ(Touched({0, 0}), "back");
}

TEST_F(CanvasTest, AGraphicTakesTouchesFromTheMomentItIsATargetAgain) {
    Show(R"(<Image name="back"/>
            <Image name="outer" size="300" raycastTarget="false">
              <Label text="Takes no touch"/><Image name="inner" size="100" raycastTarget="false"/>
            </Image>)");
    EXPECT_EQ(Touched({0, 0}), "back");
    Image& inner = *root->Find("outer/inner")->Get<Image>();
    // The parent is still no target at this point, so a child must be found even below a graphic
    // that takes no touches. At 120 the touch is past the child, which reaches 50, but within the
    // parent, which reaches 150.
    inner.SetRaycastTarget(true);
    EXPECT_EQ(Touched({0, 0}), "inner");
    EXPECT_EQ(Touched({120, 0}), "back");
    root->Find("outer")->Get<Image>()->SetRaycastTarget(true);
    EXPECT_EQ(Touched({120, 0}), "outer");
    inner.SetRaycastTarget(false);
    EXPECT_EQ(Touched({0, 0}), "outer");
}

// Every point of a grid over and round the rectangle, against its place in the rectangle's own space.
TEST_F(CanvasTest, ARectangleHoldsThePointsOfItsOwnSpaceHoweverItIsTurnedOrScaled) {
    // The tilts about x and y make the rectangle narrower on the screen, the negative scale
    // mirrors it, and a scale of 0 in depth gives a matrix that has no inverse.
    const char* const transforms[] = {
        R"(angles="0 0 0")",  R"(angles="0 0 30")",  R"(angles="0 0 90" scale="0.5 2 1")",
        R"(angles="0 60 0")", R"(angles="35 0 20")", R"(scale="-1 0.25 1" position="37 -11")",
        R"(scale="1 1 0")",
    };
    for (const char* transform : transforms) {
        Show(fmt::format(R"(<Object {}><Image name="a" size="300 100" pivot="0.3 0.6"/></Object>)", transform));
        const RectTransform& rect = *root->Find("a")->Get<RectTransform>();
        int inside = 0, outside = 0;
        // The grid reaches 25 pixels each way in quarter pixels, which binary fractions hold
        // exactly, so no error builds up along the loop.
        for (float x = -25; x <= 25; x += 0.25f) {
            for (float y = -25; y <= 25; y += 0.25f) {
                const Vec2 point = Pixel({x * 10, y * 10});
                const bool isInside = rect.GetRect().Contains(rect.ToLocal(point));
                // An assertion that stops here reports the first wrong point and not thousands of
                // them.
                ASSERT_EQ(rect.Contains(point), isInside) << transform << " at " << x << ", " << y;
                ++(isInside ? inside : outside);
            }
        }
        // Makes sure that the grid really tried both sides. If all points fell on one side, the
        // comparison above would prove little.
        EXPECT_GT(inside, 100) << transform;
        EXPECT_GT(outside, 100) << transform;
    }
}

TEST_F(CanvasTest, LeavingAMaskAndComingBackAreEachAnnouncedOnce) {
    Show(R"(<Mask size="200"><Image size="100"/></Mask>)");
    Image& row = *root->GetInChildren<Image>();
    std::vector<bool> heard;
    row.ListenToCulling(&row, [&](bool isCulled) { heard.push_back(isCulled); });
    // The mask ends at 100 and the image reaches 50 to each side. At 140 its lower edge is at 90
    // and still shows, at 160 it is at 110 and has left. Moving on to 500 and from 0 to 10 changes
    // nothing, so neither is announced.
    for (const float y : {140.0f, 160.0f, 500.0f, 0.0f, 10.0f}) {
        row.GetRectTransform().SetAnchoredPosition({0, y});
        RunFrames();
    }
    EXPECT_EQ(heard, (std::vector{true, false}));
}

// Only the graphics that are listened to are measured: one whose listener has gone must be heard again when another
// listens, and the one that went must not be called.
TEST_F(CanvasTest, AGraphicIsWatchedAgainByItsNextListener) {
    Show(R"(<Mask size="200"><Image size="100"/></Mask>)");
    Image& row = *root->GetInChildren<Image>();
    std::vector<std::string> heard;
    SceneObject& first = SceneObject::Create("first");
    row.ListenToCulling(&first, [&](bool isCulled) { heard.push_back(fmt::format("first {}", isCulled)); });
    RunFrames();
    // The listener is tied to this object and ends with it. The image then leaves the mask while
    // nobody is watching.
    first.DestroyImmediately();
    row.GetRectTransform().SetAnchoredPosition({0, 500});
    RunFrames();
    EXPECT_TRUE(Graphic::WatchedForCulling().empty());

    SceneObject& second = SceneObject::Create("second");
    // The image is already out of sight when the second one starts to listen, and that must be
    // told, since the last state measured was a visible one.
    row.ListenToCulling(&second, [&](bool isCulled) { heard.push_back(fmt::format("second {}", isCulled)); });
    RunFrames();
    EXPECT_EQ(heard, (std::vector<std::string>{"second true"}));
    EXPECT_EQ(Graphic::WatchedForCulling().size(), 1U);
}

TEST_F(CanvasTest, ImagesLookAsTheirAttributesSay) {
    struct Case {
        const char* xml;
        std::vector<std::pair<Vec2, const char*>> samples;
    };
    // In the first case the rounded corner has its centre at 0 0 and a radius of 400: 265 265 is
    // about 375 away, inside the border from 350 to 400. In the second the radius of 999 is held
    // at half the size, 405, so the border is a ring from 305 to 405 and a pixel centred on its
    // edge is half covered. Clockwise fills start at the top: 0.625 is 225 degrees, which takes in
    // -100 -300 at about 198 but not -300 -100 at about 252.
    const Case cases[] = {
        {R"(<Image size="800" radius="400 0 0 0" border="50" borderColor="#F00"/>)",
         {{{-380, 380}, "#000"}, {{380, 380}, "#F00"}, {{-265, 265}, "#F00"}, {{0, 0}, "#FFF"}}},
        {R"(<Image size="810" radius="999" hollow="true" border="100"/>)",
         {{{0, 0}, "#000"}, {{355, 5}, "#FFF"}, {{405, 5}, "#888"}}},
        {R"(<Image size="800" color="#F00" lip="100" gloss="0.5"/>)",
         {{{0, -350}, "#800"}, {{0, -200}, "#F00"}, {{0, 200}, "#F88"}}},
        {R"(<Image size="800" softness="200" topColor="#FFF" bottomColor="#00F"/>)",
         {{{0, 0}, "#88F"}, {{300, 0}, "#888"}, {{395, 0}, "#000"}}},
        {R"(<Image size="800" fill="Clockwise" fillAmount="0.625"/>)",
         {{{200, 200}, "#FFF"}, {{-100, -300}, "#FFF"}, {{-300, -100}, "#000"}, {{-200, 200}, "#000"}}},
        {R"(<Image size="800" fill="CounterClockwise" fillAmount="0.125"/>)",
         {{{-100, 300}, "#FFF"}, {{-300, 100}, "#000"}, {{100, 300}, "#000"}}},
        {R"(<Image size="800" fill="FromRight" fillAmount="0.25"/>)", {{{220, 0}, "#FFF"}, {{180, 0}, "#000"}}},
        {R"(<Image size="800" sprite="flag"/>)", {{{0, 15}, "#F00"}, {{0, -15}, "#00F"}, {{0, 220}, "#000"}}},
        {R"(<CanvasGroup alpha="0.5" with="Mask" size="800" maskRadius="300"><Image size="1000"/></CanvasGroup>)",
         {{{0, 0}, "#888"}, {{380, 380}, "#000"}, {{450, 0}, "#000"}}},
        {R"(<Image color="#F00"/><Image color="#00F" additive="true"/>)", {{{0, 0}, "#F0F"}}},
        {R"(<Image color="#F00"/><Image color="#0000FF80"/>)", {{{0, 0}, "#808"}}},
    };
    for (const auto& [xml, samples] : cases) {
        // The black image behind gives a known colour wherever the tested one leaves something
        // open. The flag, for one, keeps its shape of two to one in the square and so ends 200
        // units above the middle.
        Show(std::string(R"(<Image color="#000"/>)") + xml);
        const Picture picture = Offscreen::Capture();
        for (const auto& [point, color] : samples)
            EXPECT_EQ(Seen(picture, point), color) << xml << " at " << point.x << " " << point.y;
    }
}

// Graphics are drawn by sorting order and, within one, in the order of the tree, whether the tree already holds the
// orders in sequence or not; a touch lands on what is drawn in front.
TEST_F(CanvasTest, GraphicsAreDrawnAndTouchedBySortingOrderThenByTheTree) {
    constexpr const char* kLowered =
        R"(<Canvas sortingOrder="-1"><Image name="lowered" color="#00F" size="600"/></Canvas>)";
    constexpr const char* kPlain = R"(<Image name="plain" color="#F00" size="400"/>)";
    constexpr const char* kRaised =
        R"(<Canvas sortingOrder="1"><Image name="raised" color="#0F0" size="200"/></Canvas>)";
    constexpr const char* kRaisedLater =
        R"(<Canvas sortingOrder="1"><Image name="raisedLater" color="#FFF" size="100"/></Canvas>)";
    // The first tree holds the orders as 1, 0, -1, 1 and has to be sorted; the second has them in
    // sequence already. In both, the two canvases of order 1 keep their order in the tree.
    const std::array<std::string, 2> trees = {
        fmt::format("{}{}{}{}", kRaised, kPlain, kLowered, kRaisedLater),
        fmt::format("{}{}{}{}", kLowered, kPlain, kRaised, kRaisedLater),
    };
    // The squares reach 50, 100, 200 and 300 units from the middle, so each point lies outside one
    // more of them and shows the next one behind.
    const std::tuple<Vec2, const char*, const char*> samples[] = {
        {{0, 0}, "#FFF", "raisedLater"},
        {{70, 0}, "#0F0", "raised"},
        {{150, 0}, "#F00", "plain"},
        {{250, 0}, "#00F", "lowered"},
    };
    for (const std::string& tree : trees) {
        Show(tree);
        const Picture picture = Offscreen::Capture();
        for (const auto& [point, color, touched] : samples) {
            EXPECT_EQ(Seen(picture, point), color) << tree << " at " << point.x;
            EXPECT_EQ(Touched(point), touched) << tree << " at " << point.x;
        }
    }
}

TEST_F(CanvasTest, ShapesSpritesAndTextShareADrawCall) {
    // Thirty copies of a rounded shape, a sprite and a label must end up in one batch, so none of
    // the three kinds may need a state of its own.
    Show(R"(<Image repeat="30" size="200" radius="20"><Image sprite="flag"/><Label text="No. $number"/></Image>)");
    UiBatcher batcher;
    batcher.Gather(CollectVisibleGraphics());
    EXPECT_EQ(batcher.BatchCount(), 1u);
}

// Opaque rectangles of plain colour that reach across the screen from an edge cover its rows whole, stacked ones too,
// as far as their masks let them; a row that one covers only in part, and shapes that let the world through anywhere,
// cover none.
TEST_F(CanvasTest, OpaqueBarsAcrossTheScreenCoverItsRowsFromTheEdges) {
    // The cover counts whole pixel rows from the bottom and from the top. A height of 205 units is
    // 20.5 pixels and gives 20. The second stacked bar begins at 295, just below the end of the
    // first at 300, and carries the cover on to 400, which is 40 rows. A margin of 20 at one side
    // is enough to lose it all.
    const std::vector<std::pair<std::string_view, Graphics::OverlayCover>> cases = {
        {R"(<Image color="#F00" anchor="bottom-stretch" height="300"/>)", {30, 0}},
        {R"(<Image color="#F00" anchor="top-stretch" height="205"/>)", {0, 20}},
        {R"(<Image color="#F00" anchor="bottom-stretch" height="300"/>
            <Image color="#0F0" anchor="bottom-stretch" height="105" margin="0 0 295"/>
            <Image color="#00F" anchor="top-stretch" height="100"/>)",
         {40, 10}},
        {R"(<Image color="#F00"/>)", {192, 192}},
        {R"(<Mask anchor="bottom-stretch" height="200">
              <Image color="#F00" anchor="bottom-stretch" height="300"/>
            </Mask>)",
         {20, 0}},
        {R"(<Mask anchor="bottom-stretch" height="300" maskRadius="20"><Image color="#F00"/></Mask>)", {}},
        {R"(<Image color="#FF000088" anchor="bottom-stretch" height="300"/>)", {}},
        {R"(<Image color="#F00" anchor="bottom-stretch" height="300" margin="0 20 0 0"/>)", {}},
        {R"(<Image color="#F00" anchor="bottom-stretch" height="300" radius="20"/>)", {}},
        {R"(<Image sprite="flag" anchor="bottom-stretch" height="300"/>)", {}},
    };
    UiBatcher batcher;
    for (const auto& [xml, cover] : cases) {
        Show(xml);
        batcher.Gather(CollectVisibleGraphics());
        EXPECT_EQ(batcher.CoverOf(Screen::Size()), cover) << xml;
    }
    // Turned a little, a bar is no longer upright.
    Show(R"(<Image color="#F00" anchor="bottom-stretch" height="300"/>)");
    // One degree is enough to leave some of the rows covered only in part.
    root->Child(0).SetLocalEulerAngles({0, 0, 1});
    batcher.Gather(CollectVisibleGraphics());
    EXPECT_EQ(batcher.CoverOf(Screen::Size()), Graphics::OverlayCover{});
}

TEST_F(CanvasTest, WhatIsDrawnIsWhatWasGatheredLastWhetherOrNotItWasUploadedAhead) {
    Offscreen::EnsureContext();
    RenderTarget target(RenderTarget::Kind::Color);
    target.Resize(Screen::Size());
    UiBatcher batcher;
    for (const bool isUploadedAhead : {true, false}) {
        Show(R"(<Image color="#F00"/>)");
        batcher.Gather(CollectVisibleGraphics());
        // The red picture is uploaded first, so drawing whatever was uploaded last would show it.
        // In the second round the blue one is only gathered, and Draw has to see to the upload
        // itself.
        batcher.Upload(target.Size());
        Show(R"(<Image color="#00F"/>)");
        batcher.Gather(CollectVisibleGraphics());
        if (isUploadedAhead)
            batcher.Upload(target.Size());
        target.Bind();
        batcher.Draw();
        EXPECT_EQ(Seen(target.Read(), {0, 0}), "#00F") << isUploadedAhead;
    }
}

TEST_F(CanvasTest, AFrameOfAnotherSizeThanTheScreenHasTheInterfaceAtTheSamePixels) {
    Show(R"(<Image size="200" color="#F00"/>)");
    Offscreen::EnsureContext();
    RenderTarget target(RenderTarget::Kind::Color);
    // The target has twice the width and height of the screen, 216 by 384. The interface must be
    // neither enlarged nor centred in it but keep its distance in pixels from the lower left
    // corner.
    target.Resize(Screen::Size() * 2.0f);
    Graphics::DrawFrame(target);
    const Picture picture = target.Read();
    const auto seen = [&](Vec2 point) {
        const Color color = picture.At(static_cast<int>(Pixel(point).x), 384 - static_cast<int>(Pixel(point).y));
        return color.r > 0.9f && color.g < 0.1f;
    };
    EXPECT_TRUE(seen({0, 0}));
    EXPECT_FALSE(seen({150, 0}));
    // This point is pixel row 96 + 105 = 201, above the 192 rows of the screen but still within
    // the target.
    EXPECT_FALSE(seen({0, 1050}));
}

TEST_F(CanvasTest, OnlyTrianglesThatCanShowAreHandedOver) {
    // Tiles 20 by 62.5 units: ten across, and 64 down, of which the mask shows four.
    Show(R"(<Image with="Mask" size="200"><Image size="200 4000" sprite="flag" tiled="true"/></Image>)");
    UiBatcher batcher;
    batcher.Gather(CollectVisibleGraphics());
    // Ten tiles of two triangles in each of the four rows must be there, together with the image
    // that is the mask. The upper limit leaves room for one more row, far below the 64 that the
    // whole picture has.
    EXPECT_GT(batcher.TriangleCount(), 2u * 10 * 4);
    EXPECT_LE(batcher.TriangleCount(), 2u + 2 * 10 * 5);
}

TEST_F(CanvasTest, ASpriteIsDrawnAtItsShownSizeButNotForEverySizeOfAnAnimation) {
    std::vector<int> widths;
    Sprite sprite({20, 10}, [&](Base::Vec2Int size) {
        widths.push_back(size.x);
        return std::vector<uint8_t>(static_cast<size_t>(size.x) * size.y * 4);
    });
    // The third request repeats the first and must reuse its raster.
    for (const float width : {74.0f, 30.0f, 74.0f})
        sprite.Region({width, width / 2});
    EXPECT_EQ(widths, (std::vector{74, 30}));
    // These are 300 sizes in a row, as when something grows on the screen. At most 14 new rasters
    // may come of them, so most are served by one of a nearby size.
    for (int width = 100; width < 400; ++width)
        sprite.Region({width, width / 2});
    EXPECT_LE(widths.size(), 16u);
}

TEST_F(CanvasTest, ASoftPictureIsRenderedAtAPowerOfTwoAtMostItsNaturalSizeAndStretched) {
    Sprite& soft = Assets::Load<Sprite>("softflag");
    Sprite& sharp = Assets::Load<Sprite>("flag");
    // The soft picture is asked for at 80 but is rendered at its natural 20, while the sharp one
    // is rendered at the full 80. This is why only the sharp one needs a new raster for 20.
    for (Sprite* sprite : {&soft, &sharp})
        sprite->Region({80, 40});
    EXPECT_FALSE(soft.NeedsRendering({20, 10})) << "the raster of 80 x 40 is the natural one";
    EXPECT_TRUE(soft.NeedsRendering({10, 5})) << "smaller, it is rendered smaller";
    EXPECT_TRUE(sharp.NeedsRendering({20, 10}));
    // A width of 9 is rounded up to the power of two 16, which then serves the widths down to just
    // above 8.
    soft.Region({9, 4.5f});
    for (const Vec2& shown : {Vec2(10, 5), Vec2(14, 7), Vec2(16, 8)})
        EXPECT_FALSE(soft.NeedsRendering(shown)) << shown.x << ": the raster of 16 x 8 serves it";
    EXPECT_TRUE(soft.NeedsRendering({8, 4})) << "a power of two smaller";

    Show(R"(<Image color="#000"/><Image size="800 400" sprite="softflag"/>)");
    // The small raster is stretched over 80 by 40 pixels, and must still fill its rectangle to the
    // corners with the right halves.
    const Picture picture = Offscreen::Capture();
    for (const auto& [point, color] : {std::pair{Vec2(-350, 150), "#F00"},
                                       {Vec2(350, -150), "#00F"},
                                       {Vec2(350, 150), "#F00"},
                                       {Vec2(0, 250), "#000"}})
        EXPECT_EQ(Seen(picture, point), color) << point.x << " " << point.y;
}

// Rendered ahead while switched off, each picture is the raster that its showing then draws: whole, scaled, sliced,
// tiled, a picture given only at the show, and one scaled down for a frame of an opening.
TEST_F(CanvasTest, WhatAnImageRendersAheadIsTheRasterThatItsShowingDraws) {
    std::vector<Base::Vec2Int> rendered;
    const auto counting = [&](std::string name) -> Sprite& {
        // The renderer notes each size it is asked for and returns blank pixels, four bytes each.
        // The test compares only sizes, never colours.
        return Assets::Add(std::move(name), std::make_unique<Sprite>(Vec2(20, 10), [&](Base::Vec2Int size) {
                               rendered.push_back(size);
                               return std::vector<uint8_t>(static_cast<size_t>(size.x) * size.y * 4);
                           }));
    };
    Sprite& own = counting("own");
    Sprite& given = counting("given");
    // The shelf is inactive, so nothing on it is drawn or rendered until a test step asks for it.
    // The scale of 0.43 makes the first image 17.2 by 8.6 pixels, a size that ahead and in drawing
    // must be rounded the same way.
    Show(R"(<Object name="shelf" active="false">
              <Object name="scaled" scale="0.43"><Image name="whole" size="400 200"/></Object>
              <Image name="sliced" size="600 300" slice="4 4 4 4"/>
              <Image name="tiled" size="600 300" tiled="true" pixelsPerUnitMultiplier="0.5"/>
              <Image name="later" size="300 150"/>
            </Object>)");
    for (const char* name : {"whole", "sliced", "tiled"})
        root->Find(name)->Get<Image>()->SetSprite(&own);
    Image& later = *root->Find("later")->Get<Image>();

    for (const char* name : {"whole", "sliced", "tiled"})
        EXPECT_TRUE(root->Find(name)->Get<Image>()->RenderAhead()) << name;
    EXPECT_FALSE(later.RenderAhead()) << "it has no sprite yet";
    // The sprite is passed in without being set on the image, so a picture can be made ready
    // before it is decided to show it. The result tells whether anything had to be rendered.
    EXPECT_TRUE(later.RenderAhead(&given));
    EXPECT_TRUE(later.RenderAhead(&given, 0.3f)) << "a smaller raster for a small scale";
    EXPECT_FALSE(later.RenderAhead(&given, 0.4f)) << "which serves a little larger too";
    EXPECT_FALSE(root->Find("whole")->Get<Image>()->RenderAhead()) << "once is enough";
    const std::vector<Base::Vec2Int> ahead = rendered;
    // One each for the whole, sliced and tiled images, and two for the given sprite at its full
    // and its small scale.
    EXPECT_EQ(ahead.size(), 5u);

    later.SetSprite(&given);
    root->Find("shelf")->SetActive(true);
    Offscreen::Capture();
    // This scale is the one that was rendered ahead with 0.3, so the second capture must find its
    // raster ready as well.
    later.Owner().SetLocalScale(Vec3(0.3f));
    Offscreen::Capture();
    EXPECT_EQ(rendered, ahead) << "drawing rendered nothing more";
    EXPECT_FALSE(own.NeedsRendering(Vec2(ahead[0])));
    // The sprite has a raster for exactly the size it was rendered at, and a size 7 pixels larger
    // each way is not served by any it has.
    EXPECT_TRUE(own.NeedsRendering(Vec2(ahead[0]) + 7.0f));
}

// With a context, an atlas page is allocated as soon as a picture begins it, before any frame draws from it: a picture
// rendered ahead is drawn from it whole, beside one rendered in the frame that draws.
TEST_F(CanvasTest, APictureRenderedAheadIsDrawnWholeFromItsPage) {
    Offscreen::EnsureContext();
    Show(R"(<Image color="#000"/><Image name="ahead" size="400 200" position="0 200" sprite="flag" active="false"/>
            <Image name="late" size="400 200" position="0 -200" sprite="flag" active="false"/>)");
    const Ref<SceneObject> ahead = root->Find("ahead");
    // The image is still inactive here, so its picture goes into the atlas before any frame has
    // drawn from that page.
    ASSERT_TRUE(ahead->Get<Image>()->RenderAhead());
    ahead->SetActive(true);
    root->Find("late")->SetActive(true);
    const Picture picture = Offscreen::Capture();
    // Each flag reaches 100 units above and below its middle and 200 to each side. The points 50
    // above and below hit the red and the blue half, and 250 to the side must show the black
    // behind.
    for (const float middle : {200.0f, -200.0f}) {
        EXPECT_EQ(Seen(picture, {0, middle + 50}), "#F00") << middle;
        EXPECT_EQ(Seen(picture, {0, middle - 50}), "#00F") << middle;
        EXPECT_EQ(Seen(picture, {250, middle}), "#000") << middle;
    }
}

TEST_F(CanvasTest, AnImageShownWithoutASpriteLeavesNoBox) {
    Show(R"(<Image color="#000"/><Image size="800"/>)");
    Image& icon = *root->Child(1).Get<Image>();
    // An image without a sprite is normally a plain white rectangle, as the second image is up to
    // here. Showing no sprite must hide it, and showing one later must bring it back.
    icon.ShowSprite(nullptr);
    RunFrames();
    EXPECT_EQ(Seen(Offscreen::Capture(), {0, 15}), "#000");
    icon.ShowSprite(Assets::Load<Sprite>("flag"));
    RunFrames();
    EXPECT_EQ(Seen(Offscreen::Capture(), {0, 15}), "#F00");
}

TEST_F(CanvasTest, APngFromOutsideIsShownOrRefused) {
    const std::string png = Picture{{2, 1}, {255, 0, 0, 255, 255, 0, 0, 255}}.ToPng();
    Show(R"(<Image size="800"/>)");
    // The picture is twice as wide as high, so it fills 800 by 400 units of the square image, and
    // the point 300 100 lies within it.
    root->GetInChildren<Image>()->SetSprite(Assets::Add("news", Sprite::FromPng(png)));
    EXPECT_EQ(Seen(Offscreen::Capture(), {300, 100}), "#F00");

    EXPECT_THROW(Sprite::FromPng(""), Base::FormatError);
    EXPECT_THROW(Sprite::FromPng("<svg/>"), Base::FormatError);
    // The first 40 bytes hold the signature and the whole header but end inside the next chunk, so
    // the size can be read while the pixels cannot.
    EXPECT_THROW(Sprite::FromPng(png.substr(0, 40)), Base::FormatError);
}

}  // namespace
}  // namespace Engine
