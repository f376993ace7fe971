/*
 * Checks the strings and rich-text markup that the UI's shared style builds, by comparing each
 * result with the text expected. Static helpers are called on the class, while pet colours, names
 * and egg texts come from the style's instance.
 */
#include "Game/UI/UIParameters.h"

#include "Game/Core/GameTest.h"

namespace Game {
namespace {

using UIParametersTest = GameTest;

TEST_F(UIParametersTest, BuildsItsMarkupAndTexts) {
    using enum PetRarity;
    using Eggs = EggRewardProbabilities::Rarity;
    const UIParameters& style = *UIParameters::Instance();
    // PercentageText takes a figure that is already in percent, so 0.375 reads 0.38% and not
    // 37.5%. The drop rate is worked out from a share instead: 1 in 3 reads 33.33%.
    const std::pair<std::string, std::string> cases[] = {
        {UIParameters::IntToMoneyString(5), "0,05$"},
        {UIParameters::IntToMoneyString(1999), "19,99$"},
        {UIParameters::PercentageText(0.375f), "0.38%"},
        {UIParameters::ColoredInt(-12, Base::Color{0, 1, 0, 1}), "<color=#00FF00FF>-12</color>"},
        {UIParameters::GetColoredTextSprite(UIParameters::kTextArrowUp, Base::Color{1, 0, 0, 1}),
         R"(<sprite name="Arrow_Up" color=#FF0000FF>)"},
        {style.PetAmountColor(Legendary, 0), style.PetZeroColor("0")},
        {style.GetRarityDropRateText(Rare, 1, 3), "<sprite=1> " + style.PetRarityColor(Rare, "33.33%")},
        {style.LocalizedPetRarity(Legendary, false), "Legendary"},
        {style.PetFamilyText(PetCategory::Phoenix, true), "Phoenixes"}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
    EXPECT_THAT(style.LocalizedPetRarity(Legendary, true), testing::StartsWith("<gradient="));
    // MatchesRegex has to match the whole string, so a plural "eggs" would fail this pattern.
    EXPECT_THAT(style.GetEggsDistributionText(Eggs::All, 1), testing::MatchesRegex("1 .*egg"));
    EXPECT_THAT(style.GetEggsDistributionText(Eggs::Common, 2), testing::MatchesRegex("2 .*eggs"));
}

}  // namespace
}  // namespace Game
