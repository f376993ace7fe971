/*
 * Checks the value type that holds one of several kinds, its reading from JSON, and the dictionary
 * that keeps insertion order. Kind is part of equality, so the expected values are built with
 * exact types such as int64_t.
 */
#include "Base/Variant.h"

#include "Base/Reflection/Json.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Base {
namespace {

TEST(Variant, KeepsItsExactKind) {
    EXPECT_TRUE(Variant("x").Is<std::string>());
    EXPECT_NE(Variant(1), Variant(int64_t{1}));
    // Conversion cuts towards zero; rounding would give -3.
    EXPECT_EQ(Variant(-2.9f).ToBigInteger(), -2);
    EXPECT_EQ(Variant(UINT64_MAX).ToBigInteger().ToString(), "18446744073709551615");
    // An int8_t prints as a number and not as the character with that code.
    EXPECT_EQ(Variant(int8_t{65}).ToString(), "65");
    EXPECT_THROW(Variant(true).ToBigInteger(), CastError);
    EXPECT_THROW(Variant().Get<int>(), CastError);
}

// Saves and server answers come as JSON; a value keeps its kind, and one too large for 64 signed bits does not wrap.
TEST(Variant, ComesFromJsonScalarsAndKeepsTheRestAsText) {
    const auto read = [](std::string_view text) { return VariantFromJson(nlohmann::ordered_json::parse(text)); };
    EXPECT_TRUE(read("null").IsNull());
    EXPECT_EQ(read("true"), Variant(true));
    EXPECT_EQ(read("-7"), Variant(int64_t{-7}));
    EXPECT_EQ(read("9223372036854775807"), Variant(INT64_MAX));
    // Beyond the signed 64-bit range the value becomes a double, at the price of exact digits.
    EXPECT_TRUE(read("18446744073709551615").Is<double>());
    EXPECT_EQ(read("0.5"), Variant(0.5));
    EXPECT_EQ(read("\"x\""), Variant(std::string("x")));
    EXPECT_EQ(read("[1, {\"a\": 2}]"), Variant(std::string(R"([1,{"a":2}])")));
    EXPECT_EQ(VariantFromJson(nlohmann::json::parse("3")), Variant(int64_t{3}));
}

TEST(OrderedDictionary, KeepsItsOrderThroughChanges) {
    VariantDictionary dictionary{{"c", 1}, {"a", 2}, {"b", 3}};
    EXPECT_TRUE(dictionary.Remove("c"));
    // A removed key comes back at the end, whereas assigning to a present key keeps its place.
    dictionary["c"] = 4;
    dictionary["a"] = 5;
    EXPECT_EQ(dictionary, (VariantDictionary{{"a", 5}, {"b", 3}, {"c", 4}}));
    EXPECT_EQ(dictionary.At("b"), Variant(3));
    EXPECT_THROW(dictionary.Add("a", 0), ArgumentError);
    EXPECT_THROW(dictionary.At("z"), RangeError);
}

}  // namespace

}  // namespace Base
