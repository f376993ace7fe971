/*
 * Checks how labels fit, wrap, colour and locate their text, and how much shaping and rasterising
 * that costs. Show builds a canvas and hands back its label, which the tests then change directly;
 * layout results need a frame to run first, while mesh and caret queries are made straight after a
 * change.
 */
#include "Engine/UI/Label.h"

#include "Engine/Text/GlyphCache.h"
#include "Engine/Text/ShapedText.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UiBatcher.h"
#include "Support/Engine/EngineTest.h"

#include <fmt/format.h>

namespace Engine {
namespace {

class LabelTest : public Testing::EngineTest {
protected:
    // Restart comes after the writes so that the engine starts with both files in place; the tags
    // test refers to them by name.
    LabelTest() {
        WriteAsset("styles/Test.xml", R"(<styles><values mint="#00FF00"/></styles>)");
        WriteAsset("data/Fire.json", R"({"type": "TextGradient", "top": "#FFFF00", "bottom": "#FF0000"})");
        Restart();
    }

    // The XML must hold a label, because the search result is dereferenced at once.
    Label& Show(std::string_view xml) {
        SceneObject& canvas = Build(fmt::format("<Canvas>{}</Canvas>", xml));
        RunFrames();
        return *canvas.GetInChildren<Label>();
    }

    // The gathered batches are dropped; callers care about the shaping and rasterising counts
    // afterwards.
    void Step() {
        RunFrames();
        UiBatcher().Gather(CollectVisibleGraphics());
    }
};

TEST_F(LabelTest, ShrinksToFitButNotBelowItsLeastSize) {
    Label& label = Show(R"(<Label size="300 60" fontSize="50" text="Go"/>)");
    EXPECT_EQ(label.ShownFontSize(), 50);

    label.SetText("Pet critical chance");
    EXPECT_TRUE(label.Fits());
    // The shown size may fall about 2.5 below the exact fit but hardly above it. For a preferred
    // width of 400 the exact fit is 37.5, and 34.95 to 37.55 passes.
    EXPECT_NEAR(label.ShownFontSize(), 50 * 300 / label.PreferredWidth() - 1.25f, 1.3f);

    label.SetText("Pet critical chance and a great deal more");
    // Shrinking stops at 25, half the font size asked for, even though the text still overflows.
    EXPECT_EQ(label.ShownFontSize(), 25);
    EXPECT_FALSE(label.Fits());
    label.SetWrap(true);
    EXPECT_EQ(label.LineCount(), 2);
    EXPECT_TRUE(label.Fits());
}

TEST_F(LabelTest, AColumnGrowsWithItsWrappedText) {
    Label& label = Show(R"(<Column width="300"><Label wrap="true" text="One"/></Column>)");
    EXPECT_EQ(label.GetRectTransform().Height(), 50);
    label.SetText("Something wondrous approaches");
    RunFrames();
    // One line is 50 high, so 150 means three lines, at full size because the column grows
    // instead.
    EXPECT_EQ(label.GetRectTransform().Height(), 150);
    EXPECT_EQ(label.ShownFontSize(), 40);
}

TEST_F(LabelTest, FadingMovingAndPoppingShapeAndRasteriseNothing) {
    Label& label = Show(R"(<Label text="48.20K" outline="4"/>)");
    const auto animate = [&](float from) {
        for (float t = from; t < 1.1f; t += 0.01f) {
            label.SetText("48.20K");
            label.color.a = t;
            label.OnFieldsChanged();
            label.Owner().SetLocalScale(Vec3(t));
            Step();
        }
    };
    animate(0.7f);
    const std::pair counts(ShapedText::ShapeCount(), GlyphCache::RasterCount());
    // The first run fills the caches. This one uses scales in between, such as 0.703 instead of
    // 0.70, and must add nothing.
    animate(0.603f);
    EXPECT_EQ(std::pair(ShapedText::ShapeCount(), GlyphCache::RasterCount()), counts);

    // A digit not shown before needs one new shaping and new glyph images.
    label.SetText("7");
    Step();
    EXPECT_EQ(ShapedText::ShapeCount(), counts.first + 1);
    EXPECT_GT(GlyphCache::RasterCount(), counts.second);
}

TEST_F(LabelTest, TagsReplaceTheColourAndFadeWithTheLabel) {
    Label& label = Show(R"(<Label color="#0000FF80"/>)");
    label.SetText("H<color=mint>H</color><gradient=Fire>H</gradient><gradient=Nope>H<sprite name=nope>");
    UiMesh mesh;
    label.FillMesh(mesh);
    // Four letters make four vertices each; the unknown sprite adds none.
    ASSERT_EQ(mesh.vertices.size(), 16u);
    std::string colors;
    // Vertices 8 and 9 are the bottom and top of the Fire letter. The unknown gradient at 12 falls
    // back to the label's colour, and the label's alpha of 80 holds throughout.
    for (const size_t corner : {0, 4, 8, 9, 12})
        colors += mesh.vertices[corner].color.ToString();
    EXPECT_EQ(colors, "#0000FF80#00FF0080#FF000080#FFFF0080#0000FF80");
}

TEST_F(LabelTest, LinksAndCaretsAreFoundWhereTheyAreShown) {
    Label& label = Show(R"(<Label size="800 100" textAlign="Left"/>)");
    label.SetText("é <link=a>one</link> <link=b>two</link>");
    // Offsets count bytes of the text without tags: é takes two, so "one" starts at 3, "two" at 7,
    // and the end is 10.
    const auto linkAfter = [&](size_t offset) {
        return label.FindLinkAt(label.Owner().TransformPoint({label.CaretAt(offset).Center() + Vec2(3, 0), 0}));
    };
    EXPECT_EQ(label.CaretAt(0).min.x, -400);
    EXPECT_EQ(linkAfter(0), -1);
    EXPECT_EQ(label.LinkId(linkAfter(3)), "a");
    EXPECT_EQ(label.LinkId(linkAfter(7)), "b");
    EXPECT_EQ(linkAfter(10), -1);
    for (const size_t offset : {0, 2, 5, 10})
        EXPECT_EQ(label.OffsetNearest(label.CaretAt(offset).Center() + 2.0f), offset);

    // With rich text off, the tags count as ordinary text.
    label.SetRichText(false);
    EXPECT_EQ(label.PlainText(), label.Text());
}

}  // namespace
}  // namespace Engine
