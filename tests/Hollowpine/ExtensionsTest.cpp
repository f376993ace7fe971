/*
 * Runs the small helpers for strings, lists, vectors, colours and curves on fixed inputs and
 * compares whole results. Helpers of both namespaces appear side by side, and similar ones can
 * differ: NiceName() and BeautifyName() treat the same name differently. The shuffle case alone
 * depends on the global random state, which it seeds itself.
 */
#include "Hollowpine/Extensions/AnimationCurveExtensions.h"
#include "Hollowpine/Extensions/ColorExtensions.h"
#include "Hollowpine/Extensions/ListExtensions.h"
#include "Hollowpine/Extensions/StringExtensions.h"
#include "Hollowpine/Extensions/VectorExtensions.h"
#include "QZR/Extensions/CollectionsExtensions.h"
#include "QZR/Extensions/StringExtensions.h"

#include <gmock/gmock.h>

namespace Hollowpine {
namespace {

using testing::ElementsAre;

TEST(Extensions, GroupDigitsAndTidyNames) {
    // Digits are grouped in threes from the end and a minus sign counts as one more character,
    // hence the space after it. In "my_Name" the underscore and the capital each give a space,
    // which makes two. Colour channels are clamped before they become hex, so the alpha of 2 is
    // written as FF, and 0.5 * 255 rounds up to 80.
    const std::pair<std::string, const char*> cases[] = {
        {SpaceSeparate("1234567"), "1 234 567"},
        {SpaceSeparate("123"), "123"},
        {SpaceSeparate("-123456"), "- 123 456"},
        {SpaceSeparate("12345678", 3), "12 345678"},
        {CleanName("Fx #2é", "#"), "Fx_#2é"},
        {Capitalize("été"), "Été"},
        {NiceName("_maxHealth_bar"), "Max Health Bar"},
        {NiceName("12"), ""},
        {QZR::BeautifyName("_maxHealth"), "max Health"},
        {QZR::BeautifyName("HPBar22x"), "HPBar 22x"},
        {QZR::BeautifyName("my_Name"), "my  Name"},
        {QZR::InColor("x", Base::Color{1, 0.5f, 0, 2}), "<color=#FF8000FF>x</color>"},
        {CommaSeparate("1234567"), "1,234,567"},
        {Bold("x"), "<b>x</b>"},
        {QZR::InBold("x"), "<b>x</b>"},
        {QZR::InSize("x", 24), "<size=24>x</size>"},
    };
    for (const auto& [made, expected] : cases)
        EXPECT_EQ(made, expected);
    // A carriage return with its line feed is one break, while either alone is a break too. The
    // break at the end leaves an empty last line.
    EXPECT_THAT(GetLines("a\r\nb\r\rc\n"), ElementsAre("a", "b", "", "c", ""));
}

TEST(Extensions, ShuffleDrawsOverTheWholeListAndAnEmptyPickDrawsNothing) {
    Base::Random::Seed(3);
    // The empty pick gives a default value and must not draw: a draw here would put the shuffle
    // one step out from the twin generator below.
    EXPECT_EQ(GetRandomElement(std::vector<int>()), 0);
    std::vector shuffled{0, 1, 2, 3, 4, 5};
    std::vector expected = shuffled;
    Shuffle(shuffled);

    Base::RandomGenerator twin(3);
    // The shuffle's exact algorithm: each element in turn is swapped with one from anywhere in the
    // list, not just from the part still to come. Changing the range or the order of draws breaks
    // the comparison.
    for (int& element : expected)
        std::swap(element, expected[twin.Range(0, 6)]);
    EXPECT_EQ(shuffled, expected);
}

TEST(Extensions, ReshapeCollections) {
    std::vector<std::optional<int>> list{1, {}, 1, {}, 0, 0};
    // Taken before RemoveDuplicates(), which changes the list it is given.
    auto copy = list;
    // Empty entries are not duplicates of each other, so both stay. EmptyDuplicates() keeps the
    // length and blanks the repeats instead.
    EXPECT_THAT(RemoveDuplicates(list), ElementsAre(1, std::nullopt, std::nullopt, 0));
    EXPECT_THAT(EmptyDuplicates(copy), ElementsAre(1, std::nullopt, std::nullopt, std::nullopt, 0, std::nullopt));
    // The list is down to four elements by now, so index 4 is just past its end.
    EXPECT_THROW((void)RemoveItemAtIndex(list, 4), Base::RangeError);
    EXPECT_THAT(AddItemToArray(std::vector{1, 2}, 3), ElementsAre(1, 2, 3));
    EXPECT_EQ(GetLastElement(std::vector{4, 5}), 5);
    EXPECT_THROW((void)GetLastElement(std::vector<int>()), Base::RangeError);

    const std::array three{7, 8, 9};
    for (const auto& [index, inside] : {std::pair{-1, false}, {0, true}, {2, true}, {3, false}})
        EXPECT_EQ(QZR::InRange(three, index), inside) << index;
    EXPECT_THAT(QZR::ToList(three), ElementsAre(7, 8, 9));

    using Dictionary = Base::OrderedDictionary<std::string, int>;
    const std::vector<Dictionary> parts{{{"b", 1}, {"a", 2}}, {{"c", 3}, {"a", 4}}};
    // For a key in both parts the earlier value wins, so "a" stays 2, and keys keep the order in
    // which they first appeared.
    EXPECT_EQ(QZR::Merge(parts), (Dictionary{{"b", 1}, {"a", 2}, {"c", 3}}));
}

TEST(Extensions, WorkOnVectorsComponentByComponent) {
    using Base::Vec2;
    using Base::Vec3;
    // A zero divisor leaves its component as it was: 4 / 2 = 2, but 6 stays 6.
    EXPECT_EQ(Divide(Vec2(4, 6), Vec2(2, 0)), Vec2(2, 6));
    // Halves go to the even neighbour: 0.5 to 0, 1.5 to 2 and -2.5 to -2.
    EXPECT_EQ(Round(Vec3(0.5f, 1.5f, -2.5f)), Vec3(0, 2, -2));
    // The two numbers are lower limits for x and y, so 1 is raised to 2 and 5 stays.
    EXPECT_EQ(Min(Vec2(1, 5), 2, 2), Vec2(2, 5));
    EXPECT_EQ(Snap(Vec3(2.2f), Vec3(2), Vec3(1)), Vec3(3));
    // The vector's order is x, y, z, w, whereas the quaternion's constructor takes w first.
    EXPECT_EQ(ToQuaternion({1, 2, 3, 4}).w, 4);
    EXPECT_EQ(ToVector4(ToQuaternion({1, 2, 3, 4})), Base::Vec4(1, 2, 3, 4));
    EXPECT_EQ(ToVector3(Vec2(1, 2), 5), Vec3(1, 2, 5));
    // The fraction is cut off towards zero, so -1.7 gives -1 and not -2.
    EXPECT_EQ(ToVector2Int(Vec2(-1.7f, 2.9f)), Base::Vec2Int(-1, 2));
    EXPECT_EQ(YOffset(Vec3(1, 2, 3), 4), Vec3(1, 6, 3));
    EXPECT_EQ(Vector3XY(Vec3(3, 4, 5)), Vec3(3, 4, 0));
    EXPECT_LT(glm::distance(Vector3XY(Vec3(3, 4, 5), true), Vec3(0.6f, 0.8f, 0)), 1e-6f);
    EXPECT_EQ(Vector3XY(Vec3(0, 0, 5), true), Vec3(0)) << "too short to normalise";
    EXPECT_LT(glm::distance(LookAtRotation({0, 0, -2}) * Base::kForward, Vec3(0, 0, -1)), 1e-5f);
    EXPECT_LT(glm::distance(LookAtRotation({3, 0, 0}) * Base::kForward, Vec3(1, 0, 0)), 1e-5f);
    EXPECT_EQ(AlphaRelative(Base::Color{1, 0, 0, 0.5f}, 0.5f), (Base::Color{1, 0, 0, 0.25f}));
}

TEST(Extensions, ExtendAndScaleCurves) {
    const auto curve = Base::Curve::Parse("1:1:9:2 2:5:3:9");
    // Outside its keys the curve goes on in a straight line, with the slope it has on the inner
    // side of the end key: 1 - 1 * 2 = -1 before the first key, and 5 + 2 * 3 = 11 after the last.
    // The outer slopes of 9 are not used.
    EXPECT_EQ(EvaluateOutsideBounds(curve, 0), -1);
    EXPECT_EQ(EvaluateOutsideBounds(curve, 4), 11);
    // A single key gives its value everywhere, whatever its slope.
    EXPECT_EQ(EvaluateOutsideBounds(Base::Curve::Parse("1:7:5"), 4), 7);
    // Times are doubled and values tripled, so the new curve at 2.5 is three times the old one at
    // 1.25.
    EXPECT_FLOAT_EQ(Base::Curve(GetScaledKeys(curve, {2, 3})).Evaluate(2.5f), 3 * curve.Evaluate(1.25f));
    EXPECT_EQ(GetLastKey(curve), curve.Keys().back());
    EXPECT_EQ(GetLastKey(Base::Curve()), (Base::Curve::Key{.inWeight = 0, .outWeight = 0})) << "all zero";
}

}  // namespace

}  // namespace Hollowpine
