#include "Base/Variant.h"

#include <gtest/gtest.h>

namespace Base {
namespace {

TEST(Variant, KeepsItsExactKind) {
    EXPECT_TRUE(Variant("x").Is<std::string>());
    EXPECT_NE(Variant(1), Variant(int64_t{1}));
    EXPECT_EQ(Variant(-2.9f).ToBigInteger(), -2);
    EXPECT_EQ(Variant(UINT64_MAX).ToBigInteger().ToString(), "18446744073709551615");
    EXPECT_EQ(Variant(int8_t{65}).ToString(), "65");
    EXPECT_THROW(Variant(true).ToBigInteger(), CastError);
    EXPECT_THROW(Variant().Get<int>(), CastError);
}

TEST(OrderedDictionary, KeepsItsOrderThroughChanges) {
    VariantDictionary dictionary{{"c", 1}, {"a", 2}, {"b", 3}};
    EXPECT_TRUE(dictionary.Remove("c"));
    dictionary["c"] = 4;
    dictionary["a"] = 5;
    EXPECT_EQ(dictionary, (VariantDictionary{{"a", 5}, {"b", 3}, {"c", 4}}));
    EXPECT_EQ(dictionary.At("b"), Variant(3));
    EXPECT_THROW(dictionary.Add("a", 0), ArgumentError);
    EXPECT_THROW(dictionary.At("z"), RangeError);
}

}  // namespace

}  // namespace Base
