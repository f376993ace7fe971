/*
 * Keeps the look of the interface in one loaded asset: colours, icons, gradients and localization
 * keys, with the methods that turn them into rich text. Code reaches it through the singleton's
 * Instance and either reads a public field or passes a text through a method and gets it back
 * wrapped in markup. The entries per rarity, egg kind and pet family are private arrays in which
 * position carries the meaning, so the methods turn an enum value into an index. The static
 * methods work on their arguments alone and need no loaded asset.
 */
#pragma once

#include "Game/Pets/Eggs/EggRewardProbabilities.h"
#include "Hollowpine/Core/SingletonScriptableObject.h"
#include "Hollowpine/Maths/BigIntegerDisplay.h"

namespace Engine {
// Names are enough here, as the header handles these types through references and Ref. Code that
// calls into them includes their own headers, as UIParameters.cpp does.
class Image;
class Label;
class TextGradient;
}  // namespace Engine

namespace Game {

// The colours, icons and recurring texts that code picks at run time, and the rich text that is made of them.
// Nothing changes it once it has loaded.
class UIParameters : public Hollowpine::SingletonScriptableObject<UIParameters> {
public:
    using Icon = Base::OptionalRef<Engine::Sprite>;
    using Gradient = Base::Ref<Engine::TextGradient>;

    // The look of one rarity. Nothing in the record says which one it is; its place in the
    // rarities array does.
    struct RarityStyle {
        Icon frame;
        Base::Color frameColor;
        Base::Color textColor;  // legendary text takes the gradient instead
        Gradient textGradient;
        std::string nameKey;
        std::string probabilityKey;  // none for common

        DESCRIBE_RECORD(RarityStyle, frame, frameColor, textColor, textGradient, nameKey, probabilityKey)
    };

    // Both texts hold %amount%.
    struct EggsText {
        // Taken for an amount of one or less, so also for zero.
        std::string singleKey;
        std::string multipleKey;

        DESCRIBE_RECORD(EggsText, singleKey, multipleKey)
    };

    // PetFamilyText picks between the two by its plural flag.
    struct FamilyText {
        std::string singularKey;
        std::string pluralKey;

        DESCRIBE_RECORD(FamilyText, singularKey, pluralKey)
    };

    // What a colour is when the asset leaves it out.
    static constexpr Base::Color kMagenta{1, 0, 1, 1};
    static constexpr Base::Color kCyan{0, 1, 1, 1};
    // Slightly off pure yellow: green and blue are 235 and 4 out of 255.
    static constexpr Base::Color kYellow{1, 0.9215686f, 0.0156863f, 1};
    static constexpr Base::Color kGray{0.5f, 0.5f, 0.5f, 1};

    // Three blanks, against the single one RaritySprite puts between an egg and its figure, so
    // each figure stays visibly with its own egg.
    static constexpr std::string_view kTextGap = "   ";
    // The arrows pick their sprite by name, where RaritySprite goes by number. Each text ends with
    // the tag's closing bracket, as GetColoredTextSprite needs in order to add a colour.
    static constexpr std::string_view kTextArrowUp = R"(<sprite name="Arrow_Up">)";
    static constexpr std::string_view kTextArrowDown = R"(<sprite name="Arrow_Down">)";
    static constexpr std::string_view kTextArrowLeft = R"(<sprite name="Arrow_Left">)";
    static constexpr std::string_view kTextArrowRight = R"(<sprite name="Arrow_Right">)";
    // Fixed English with no key behind it: this text and the next two are not localized, so Check
    // has nothing to test for them.
    static constexpr std::string_view kPetUnlockedDisplayText = "No pet assigned";
    // The yellow is written into the markup, so it does not follow textColorYellow when the asset
    // changes that.
    static constexpr std::string_view kSecondPetLockedDisplayText =
        "Unlock 2nd companion slot at tier <color=yellow>TIER</color>";
    static constexpr std::string_view kThirdPetLockedDisplayText =
        "Unlock 3rd companion slot at tier <color=yellow>TIER</color>";

    const Hollowpine::BigIntegerDisplay& GetBigIntegerDisplay() const { return *bigIntegerDisplay; }
    // Shared by ShowPrice and the auto-purchase buttons of the upgrades page, so a change here
    // recolours both.
    Base::Color GetButtonColor(bool buttonEnabled) const { return buttonEnabled ? buttonColorGreen : buttonColorGray; }
    // A price that can be paid has a green face and white figures; one that cannot, a grey face and red figures,
    // whether or not its button still takes a press.
    void ShowPrice(Engine::Image& face, Engine::Label& price, bool affordable) const;
    // From hundredths: "19,99$".
    static std::string IntToMoneyString(int price);

    // Markup
    static std::string ColoredText(std::string_view text, Base::Color color);
    static std::string ColoredInt(int value, Base::Color color);
    // To two decimals.
    static std::string ColoredPercentage(float value, Base::Color color);
    static std::string PercentageText(float value);
    static std::string GradientText(std::string_view text, const Engine::TextGradient& gradient);
    static std::string GetColoredTextSprite(std::string_view textSprite, Base::Color color);
    // htmlString is the bare colour without its hash, which the method adds.
    static std::string GetColoredTextSprite(std::string_view textSprite, std::string_view htmlString);
    // These five take their colour from the asset, so unlike ColoredText they need the loaded
    // instance.
    std::string TextPink(std::string_view text) const { return ColoredText(text, textColorPink); }
    std::string TextPurple(std::string_view text) const { return ColoredText(text, textColorPurple); }
    std::string TextCyan(std::string_view text) const { return ColoredText(text, textColorCyan); }
    std::string TextYellow(std::string_view text) const { return ColoredText(text, textColorYellow); }
    std::string TextGreen(std::string_view text) const { return ColoredText(text, textColorGreen); }
    std::string EncapsulateWithLightBlueTag(std::string_view text) const;
    std::string EncapsulateWithLightGreenTag(std::string_view text) const;
    std::string EncapsulateWithLightPinkTag(std::string_view text) const;
    std::string EncapsulateWithKey01Tag(std::string_view text) const;
    std::string EncapsulateWithKey02Tag(std::string_view text) const;
    std::string EncapsulateWithKey03Tag(std::string_view text) const;
    std::string EncapsulateWithTLECurrencyTag(std::string_view text) const;

    // Rarities. An amount or a chance of zero is greyed.
    // Throws for a value that is no rarity; the texts below are empty for one.
    const RarityStyle& StyleOf(PetRarity rarity) const { return rarities.at(static_cast<size_t>(rarity)); }
    std::string PetRarityColor(PetRarity rarity, std::string_view text) const;
    // Takes no rarity: a zero looks the same whichever rarity it belongs to.
    std::string PetZeroColor(std::string_view text) const { return ColoredText(text, petZeroTextColor); }
    std::string PetAmountColor(PetRarity rarity, int amount) const;
    std::string PetPercentageColor(PetRarity rarity, int weight, int maxWeight) const;
    // With colored off the bare name comes back without markup.
    std::string LocalizedPetRarity(PetRarity rarity, bool colored) const;
    // The rarity's egg, and a blank.
    static std::string RaritySprite(PetRarity rarity);
    // dropRate is a weight measured against totalDroprate: 25 of 200 shows as 12.5%.
    std::string GetRarityDropRateText(PetRarity rarity, int dropRate, int totalDroprate) const;
    // That of all four, side by side.
    std::string GetDropRatesText(const PetRarityDropRates& rates) const;
    // Takes the egg rewards' own Rarity, a different enum from PetRarity. A value past the four
    // rarities gets the text for random eggs.
    std::string GetEggsDistributionText(EggRewardProbabilities::Rarity rarity, int amount) const;

    // Localized
    std::string ProbabilityText(PetRarity rarity) const;
    // The text comes back with %amount% still in it, for the caller to fill in.
    std::string EggsDistributionMultipleRandomText() const;
    // Dragons, drakes, blobs and phoenixes; throws for a later family, which only PetsList names.
    std::string PetFamilyText(PetCategory family, bool plural) const;
    std::string EggsTitleTextInfoText() const;
    std::string UnlockPetTitleTextInfoText() const;
    std::string UnlockNewPetFromGeneratorText() const;

    void Check() const override;

    // The icons are optional references, so code has to allow for one that is not set.
    Icon goldIcon;
    Icon diamondIcon;
    Icon tesseractIcon;
    Icon key01Icon;
    Icon key02Icon;
    Icon key03Icon;
    Icon tleCurrencyIcon;
    Icon eggRandomCommon;
    Icon eggRandomRare;
    Icon eggRandomEpic;
    Icon eggRandomLegendary;
    Icon eggRandomAll;
    Icon warningIcon;

    Base::Color textColorPink = kMagenta;
    Base::Color textColorPurple = kMagenta;
    Base::Color textColorCyan = kCyan;
    Base::Color textColorYellow = kYellow;
    Base::Color textColorGreen = Base::Color{0, 1, 0, 1};
    // Also colours the figures of a price that cannot be paid, see ShowPrice.
    Base::Color textColorRed = Base::Color{1, 0, 0, 1};
    Base::Color buttonColorCyan = kCyan;
    Base::Color buttonColorGreen = Base::Color{0, 0.9f, 0, 1};
    Base::Color buttonColorOrange = Base::Color{0.9f, 0.7f, 0, 1};
    Base::Color buttonColorRed = Base::Color{1, 0, 0, 1};
    Base::Color buttonColorGray = kGray;
    Base::Color gaugeColorBlue = Base::Color{0, 0.8f, 1, 1};
    Base::Color gaugeColorGreen = Base::Color{0, 0.9f, 0, 1};
    Base::Color sliderColorPink = kMagenta;
    // White at half opacity: the grey of a zero comes from the background showing through, so its
    // shade depends on what lies behind.
    Base::Color petZeroTextColor = Base::Color{1, 1, 1, 0.5f};
    // The glows are separate from the rarity styles and their defaults differ: a common egg glows
    // green while the common frame is cyan. Changing one leaves the other as it is.
    Base::Color metaRewardDiamondGlowColor = kCyan;
    Base::Color metaRewardEggCommonGlowColor = Base::Color{0, 1, 0, 1};
    Base::Color metaRewardEggRareGlowColor = kCyan;
    Base::Color metaRewardEggEpicGlowColor = kMagenta;
    Base::Color metaRewardEggLegendaryGlowColor = kYellow;
    Base::Color metaRewardKey01GlowColor = kYellow;
    Base::Color metaRewardKey02GlowColor = kCyan;
    Base::Color metaRewardKey03GlowColor = kYellow;
    Base::Color tleCurrencyGlowColor = kYellow;

    // The Encapsulate methods dereference their gradient without testing it, so those gradients
    // have to be set in the asset.
    Gradient textGradientLightBlue;
    Gradient textGradientLightGreen;
    Gradient textGradientLightPink;
    Gradient textGradientKey01;
    Gradient textGradientKey02;
    Gradient textGradientKey03;
    Gradient textGradientTLECurrency;
    Gradient textGradientTLEPetFamily;

private:
    Base::Ref<Hollowpine::BigIntegerDisplay> bigIntegerDisplay;
    // In the order of PetRarity, as StyleOf indexes by the enum's number. Only the colours have
    // defaults here; gradients and keys have to come from the asset.
    std::array<RarityStyle, kPetRarities.size()> rarities{{{.frameColor = kCyan, .textColor = kCyan},
                                                           {.frameColor = kYellow, .textColor = kYellow},
                                                           {.frameColor = kMagenta, .textColor = kMagenta},
                                                           {.frameColor = kMagenta, .textColor = kMagenta}}};
    // The random entry must stay last: GetEggsDistributionText falls back on it and
    // EggsDistributionMultipleRandomText takes it with back().
    std::array<EggsText, kPetRarities.size() + 1> eggsTexts;  // the last is for random eggs
    // A fifth family needs a larger array as well as an entry, since PetFamilyText reads with at()
    // and throws past the end.
    std::array<FamilyText, 4> familyTexts;
    // Keys, not finished texts: the getters look them up on each call, so no translated text is
    // kept here.
    std::string eggsTitleTextInfoKey;
    std::string unlockPetTitleTextInfoKey;
    std::string unlockNewPetFromGeneratorKey;

    // Private fields are listed next to public ones. A new field has to be added here too, as the
    // description covers just the names given.
    DESCRIBE(UIParameters, Engine::Asset, goldIcon, diamondIcon, tesseractIcon, key01Icon, key02Icon, key03Icon,
             tleCurrencyIcon, eggRandomCommon, eggRandomRare, eggRandomEpic, eggRandomLegendary, eggRandomAll,
             warningIcon, textColorPink, textColorPurple, textColorCyan, textColorYellow, textColorGreen, textColorRed,
             buttonColorCyan, buttonColorGreen, buttonColorOrange, buttonColorRed, buttonColorGray, gaugeColorBlue,
             gaugeColorGreen, sliderColorPink, petZeroTextColor, metaRewardDiamondGlowColor,
             metaRewardEggCommonGlowColor, metaRewardEggRareGlowColor, metaRewardEggEpicGlowColor,
             metaRewardEggLegendaryGlowColor, metaRewardKey01GlowColor, metaRewardKey02GlowColor,
             metaRewardKey03GlowColor, tleCurrencyGlowColor, textGradientLightBlue, textGradientLightGreen,
             textGradientLightPink, textGradientKey01, textGradientKey02, textGradientKey03, textGradientTLECurrency,
             textGradientTLEPetFamily, bigIntegerDisplay, rarities, eggsTexts, familyTexts, eggsTitleTextInfoKey,
             unlockPetTitleTextInfoKey, unlockNewPetFromGeneratorKey)
};

}  // namespace Game
