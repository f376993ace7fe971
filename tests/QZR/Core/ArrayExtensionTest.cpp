/*
 * Exercises duplicate handling on pointer lists, then resizing and index removal on integer
 * vectors.
 */
#include "QZR/Extensions/ArrayExtension.h"

#include "QZR/Extensions/ListExtensions.h"

#include <gmock/gmock.h>

namespace QZR {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(ListExtensions, BlankOrRemoveRepeats) {
    using namespace ListExtensions;
    int a = 1, b = 2, c = 3;
    std::vector<int*> list{&a, &a, &a, &b, &a, &c};
    EXPECT_THAT(RemoveDuplicates(list), ElementsAre(&a, &b, &c));
    // Null entries are not treated as duplicates of one another: the second a goes, while both
    // nulls stay.
    list = {&a, nullptr, &a, nullptr};
    EXPECT_THAT(RemoveDuplicates(list), ElementsAre(&a, nullptr, nullptr));
    list = {&a, &b, &a, &a};
    // This variant keeps the length and the positions, putting null where a repeat stood.
    EXPECT_THAT(EmptyDuplicates(list), ElementsAre(&a, &b, nullptr, nullptr));
}

TEST(ArrayExtension, ResizesAndRemovesIntoNewArrays) {
    using namespace ArrayExtension;
    const std::vector<int> three{1, 2, 3};
    EXPECT_THAT(ResizeArray(three, 5), ElementsAre(1, 2, 3, 0, 0));
    EXPECT_THAT(ResizeArray(three, 2), ElementsAre(1, 2));
    EXPECT_THAT(ResizeArray(three, 0), IsEmpty());
    EXPECT_THROW(ResizeArray(three, -1), Base::RangeError);

    std::vector<int> four{1, 2, 3, 4};
    EXPECT_THAT(RemoveAt(four, 1), ElementsAre(1, 3, 4));
    // RemoveAt also shifts its argument: 3 and 4 move down over the removed 2, and the old last
    // slot keeps its 4. The source therefore still has four elements, which makes index 3 valid in
    // the next call.
    EXPECT_THAT(four, ElementsAre(1, 3, 4, 4));
    EXPECT_THAT(RemoveAt(four, 3), ElementsAre(1, 3, 4));
    for (const int outside : {-1, 4, 7})
        EXPECT_THROW(RemoveAt(four, outside), Base::RangeError) << outside;
    EXPECT_THAT(four, ElementsAre(1, 3, 4, 4));
    std::vector<int> none;
    EXPECT_THROW(RemoveAt(none, 0), Base::RangeError);
}

}  // namespace
}  // namespace QZR
