/*
 * Describes an egg chest to the player, as an icon and rich text, without drawing any eggs. For a
 * mixed chest the short and long texts use the adjusted plan, so they follow what the player's
 * pets can take at the moment. The list of percentages uses the stored weights instead, and does
 * not change with the pets.
 */
#include "Game/Pets/Eggs/EggRewardProbabilities.h"

#include "Base/Format.h"
#include "Base/Text.h"
#include "Game/UI/UIParameters.h"

#include <algorithm>

namespace Game {

namespace {

using Plan = EggRewardProbabilities::EggsProbabilities;

// True when nothing above common is guaranteed or has any weight. The whole chest can then be
// shown as one common count.
bool IsCommonOnly(const Plan& plan) {
    const auto hasWeight = [&](PetRarity rarity) { return DropRateOf(rarity, plan.m_PetRarityDropRates) > 0; };
    return !plan.HasEggsGuaranteed() && std::ranges::none_of(kRarerThanCommon, hasWeight);
}

std::string Enlarged(const std::string& text) {
    return "<size=130%>" + text + "</size>";
}

// The guaranteed counts of `atLeast` or more.
std::string GuaranteedText(const Plan& plan, int atLeast) {
    std::vector<std::string> counts;
    for (const PetRarity rarity : kRarerThanCommon) {
        const int count = plan.GetNbEggsGuaranteedForRarity(rarity);
        // The plan's counts are not negative, so 0 keeps all the rarities and 1 drops those
        // without a guarantee. With 2 rare, 0 epic and 1 legendary, 1 gives two entries and 0
        // gives three.
        if (count >= atLeast)
            counts.push_back(EggRewardProbabilities::RarityCountText(rarity, count));
    }
    return Base::Join(counts, UIParameters::kTextGap);
}

std::string RandomEggsText(const Plan& plan) {
    const UIParameters& style = *UIParameters::Instance();
    const std::string count = style.TextYellow(std::to_string(plan.GetNbRandomEggs()));
    return Base::Replace(style.EggsDistributionMultipleRandomText(), "%amount%", count);
}

}  // namespace

Base::Ref<Engine::Sprite> EggRewardProbabilities::GetEggIcon() const {
    const UIParameters& style = *UIParameters::Instance();
    switch (_rarity) {
    case Rarity::Common: return style.eggRandomCommon;
    case Rarity::Rare: return style.eggRandomRare;
    case Rarity::Epic: return style.eggRandomEpic;
    case Rarity::Legendary: return style.eggRandomLegendary;
    case Rarity::All: return style.eggRandomAll;
    }
    return nullptr;
}

std::string EggRewardProbabilities::RarityCountText(PetRarity rarity, int amount) {
    if (!IsRarity(rarity))
        return {};
    return UIParameters::RaritySprite(rarity) + UIParameters::Instance()->PetAmountColor(rarity, amount);
}

std::string EggRewardProbabilities::GetShortInfoText() const {
    // Chests of one rarity must return here, because the plan below throws for them.
    if (_rarity != Rarity::All) {
        const UIParameters& style = *UIParameters::Instance();
        return style.PetRarityColor(static_cast<PetRarity>(_rarity),
                                    style.GetEggsDistributionText(_rarity, GetCurrentEggsAmount()));
    }
    const Plan plan = GetAdjustedEggsProbabilities();
    if (IsCommonOnly(plan))
        return Enlarged(RarityCountText(PetRarity::Common, plan.GetTotalEggsAmount()));
    std::string text = GuaranteedText(plan, 1);
    // No random line when the guarantees use up the chest: 5 eggs with 3 rare and 2 epic leave
    // none.
    if (plan.GetNbRandomEggs() > 0)
        text += "\n+ " + RandomEggsText(plan) + "\n";
    return Enlarged(text);
}

std::string EggRewardProbabilities::GetInfoText() const {
    if (_rarity != Rarity::All)
        return GetShortInfoText();
    const Plan plan = GetAdjustedEggsProbabilities();
    std::string text;
    // The gap separates the common count from the guaranteed counts that follow, which are all 0
    // in this case.
    if (IsCommonOnly(plan))
        text += RarityCountText(PetRarity::Common, plan.GetTotalEggsAmount()) + std::string(UIParameters::kTextGap);
    text += GuaranteedText(plan, 0);
    // The random eggs of a common-only chest are already in the count above, so they are not
    // listed twice.
    if (!IsCommonOnly(plan) && plan.GetNbRandomEggs() > 0) {
        text += "\n<size=200%>+</size>\n" + RandomEggsText(plan) + "\n";
        text += UIParameters::Instance()->GetDropRatesText(plan.m_PetRarityDropRates);
    }
    return Enlarged(text);
}

std::string EggRewardProbabilities::GetProbabilitiesWeights() const {
    const UIParameters& style = *UIParameters::Instance();
    // Common is part of the total though it gets no line, so the percentages shown may add up to
    // less than 100. Weights of 70, 20, 9 and 1 give 20.00%, 9.00% and 1.00%.
    const auto total = static_cast<float>(_commonWeight + _rareWeight + _epicWeight + _legendaryWeight);
    std::vector<std::string> lines;
    for (const PetRarity rarity : kRarerThanCommon) {
        // Also keeps a total of 0 from being a divisor: when all weights are 0, no line gets as
        // far as the division.
        if (GetWeight(rarity) < 1)
            continue;
        const std::string percent = Base::ToString(static_cast<float>(GetWeight(rarity)) / total * 100, "F2") + "%";
        lines.push_back(style.ProbabilityText(rarity) + " " + style.PetRarityColor(rarity, percent));
    }
    return Base::Join(lines, "\n");
}

}  // namespace Game
