/*
 * Builds the rich text the interface shows by wrapping a string in a colour, gradient or sprite
 * tag, and for localized texts looks the key up first. The rarity texts run in layers: a count or
 * share is formatted, zero goes to the grey colour, and the rest passes through PetRarityColor,
 * which chooses between colour and gradient. Styles and keys come from the loaded asset, which
 * these methods read without changing, and Check goes through the keys they look up.
 */
#include "Game/UI/UIParameters.h"

#include "Base/Format.h"
#include "Base/Maths.h"
#include "Base/Text.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Text/TextGradient.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "QZR/Localization/Localization.h"

namespace Game {

using QZR::Localization;

REGISTER(UIParameters)

std::string UIParameters::IntToMoneyString(int price) {
    // Division gives the whole units and the remainder the hundredths, padded to two digits: 1905
    // becomes 19 and 05, not 19 and 5.
    return fmt::format("{},{:02}$", price / 100, price % 100);
}

void UIParameters::ShowPrice(Engine::Image& face, Engine::Label& price, bool affordable) const {
    face.SetColor(GetButtonColor(affordable));
    price.SetColor(affordable ? Base::kWhite : textColorRed);
}

std::string UIParameters::ColoredText(std::string_view text, Base::Color color) {
    return fmt::format("<color={}>{}</color>", color.ToString(), text);
}

std::string UIParameters::ColoredInt(int value, Base::Color color) {
    return ColoredText(std::to_string(value), color);
}

std::string UIParameters::ColoredPercentage(float value, Base::Color color) {
    return ColoredText(PercentageText(value), color);
}

std::string UIParameters::PercentageText(float value) {
    // Scaling by 100 before rounding keeps two decimals: 33.333 becomes 3333 and then 33.33. The
    // value is already a percentage, so a share such as 0.25 has to be multiplied by 100 first, as
    // PetPercentageColor does.
    return Base::ToString(Base::Round(value * 100) / 100) + "%";
}

std::string UIParameters::GradientText(std::string_view text, const Engine::TextGradient& gradient) {
    // The tag carries the asset's name and not the gradient itself, so the text renderer has to be
    // able to find a gradient by that name.
    return fmt::format("<gradient={}>{}</gradient>", gradient.AssetName(), text);
}

std::string UIParameters::GetColoredTextSprite(std::string_view textSprite, Base::Color color) {
    // The first character of the colour's text form is cut off, as the overload below writes its
    // own hash.
    return GetColoredTextSprite(textSprite, color.ToString().substr(1));
}

std::string UIParameters::GetColoredTextSprite(std::string_view textSprite, std::string_view htmlString) {
    // The colour goes in just before the last character, so the sprite text has to end with its
    // tag's closing bracket. It must not be empty: size() - 1 would wrap round and insert would
    // throw.
    return std::string(textSprite).insert(textSprite.size() - 1, fmt::format(" color=#{}", htmlString));
}

std::string UIParameters::EncapsulateWithLightBlueTag(std::string_view text) const {
    return GradientText(text, *textGradientLightBlue);
}

std::string UIParameters::EncapsulateWithLightGreenTag(std::string_view text) const {
    return GradientText(text, *textGradientLightGreen);
}

std::string UIParameters::EncapsulateWithLightPinkTag(std::string_view text) const {
    return GradientText(text, *textGradientLightPink);
}

std::string UIParameters::EncapsulateWithKey01Tag(std::string_view text) const {
    return GradientText(text, *textGradientKey01);
}

std::string UIParameters::EncapsulateWithKey02Tag(std::string_view text) const {
    return GradientText(text, *textGradientKey02);
}

std::string UIParameters::EncapsulateWithKey03Tag(std::string_view text) const {
    return GradientText(text, *textGradientKey03);
}

std::string UIParameters::EncapsulateWithTLECurrencyTag(std::string_view text) const {
    return GradientText(text, *textGradientTLECurrency);
}

std::string UIParameters::PetRarityColor(PetRarity rarity, std::string_view text) const {
    if (!IsRarity(rarity))
        return {};
    const RarityStyle& style = StyleOf(rarity);
    // Legendary is the one rarity that takes a gradient here, so its textGradient must be set.
    return rarity == PetRarity::Legendary ? GradientText(text, *style.textGradient)
                                          : ColoredText(text, style.textColor);
}

std::string UIParameters::PetAmountColor(PetRarity rarity, int amount) const {
    const std::string text = std::to_string(amount);
    // A zero or negative amount is greyed before the rarity is looked at.
    return amount > 0 ? PetRarityColor(rarity, text) : PetZeroColor(text);
}

std::string UIParameters::PetPercentageColor(PetRarity rarity, int weight, int maxWeight) const {
    // Returning here also keeps a zero weight with a zero maxWeight away from the division below.
    if (weight < 1)
        return PetZeroColor("0%");
    // 1 of 3 gives 33.33%. Grey marks a zero weight, not a small share: 1 of 100000 is 0.001%,
    // which rounds to zero and still takes the rarity's colour.
    return PetRarityColor(rarity, PercentageText(static_cast<float>(weight) / static_cast<float>(maxWeight) * 100));
}

std::string UIParameters::LocalizedPetRarity(PetRarity rarity, bool colored) const {
    if (!IsRarity(rarity))
        return {};
    const std::string name = Localization::Localize(StyleOf(rarity).nameKey);
    return colored ? PetRarityColor(rarity, name) : name;
}

std::string UIParameters::RaritySprite(PetRarity rarity) {
    // The enum's number doubles as the sprite index, so reordering PetRarity also changes which
    // egg is drawn.
    return fmt::format("<sprite={}> ", static_cast<int>(rarity));
}

std::string UIParameters::GetRarityDropRateText(PetRarity rarity, int dropRate, int totalDroprate) const {
    return IsRarity(rarity) ? RaritySprite(rarity) + PetPercentageColor(rarity, dropRate, totalDroprate) : "";
}

std::string UIParameters::GetDropRatesText(const PetRarityDropRates& rates) const {
    return Base::Join(kPetRarities, kTextGap, [&](PetRarity rarity) {
        // The rates are weights, not percentages: all are divided by the same total, so 50 out of
        // 200 shows as 25%.
        return GetRarityDropRateText(rarity, DropRateOf(rarity, rates), TotalDropRate(rates));
    });
}

std::string UIParameters::GetEggsDistributionText(EggRewardProbabilities::Rarity rarity, int amount) const {
    // A value past the end falls back on the last entry, the random eggs, instead of reading
    // outside the array.
    const EggsText& texts = eggsTexts[std::min(static_cast<size_t>(rarity), eggsTexts.size() - 1)];
    // Zero takes the singular text too.
    const std::string text = Localization::Localize(amount <= 1 ? texts.singleKey : texts.multipleKey);
    return Base::Replace(text, "%amount%", std::to_string(amount));
}

std::string UIParameters::ProbabilityText(PetRarity rarity) const {
    // There is no IsRarity check here, so a value outside the array throws from StyleOf instead of
    // giving an empty text.
    return Localization::Localize(StyleOf(rarity).probabilityKey);
}

std::string UIParameters::EggsDistributionMultipleRandomText() const {
    return Localization::Localize(eggsTexts.back().multipleKey);
}

std::string UIParameters::PetFamilyText(PetCategory family, bool plural) const {
    const FamilyText& texts = familyTexts.at(FamilyIndex(family));
    return Localization::Localize(plural ? texts.pluralKey : texts.singularKey);
}

std::string UIParameters::EggsTitleTextInfoText() const {
    return Localization::Localize(eggsTitleTextInfoKey);
}

std::string UIParameters::UnlockPetTitleTextInfoText() const {
    return Localization::Localize(unlockPetTitleTextInfoKey);
}

std::string UIParameters::UnlockNewPetFromGeneratorText() const {
    return Localization::Localize(unlockNewPetFromGeneratorKey);
}

// A key field added to the class needs a line here too, or a wrong key goes unnoticed until its
// text is asked for.
void UIParameters::Check() const {
    for (const RarityStyle& style : rarities) {
        Localization::RequireKnownKey(style.nameKey);
        Localization::RequireKnownKey(style.probabilityKey);
    }
    for (const EggsText& texts : eggsTexts) {
        Localization::RequireKnownKey(texts.singleKey);
        Localization::RequireKnownKey(texts.multipleKey);
    }
    for (const FamilyText& texts : familyTexts) {
        Localization::RequireKnownKey(texts.singularKey);
        Localization::RequireKnownKey(texts.pluralKey);
    }
    for (const std::string& key : {eggsTitleTextInfoKey, unlockPetTitleTextInfoKey, unlockNewPetFromGeneratorKey})
        Localization::RequireKnownKey(key);
}

}  // namespace Game
