/*
 * Builds the rich text that tells a player what the rewards of a milestone unlock. Describe picks
 * a writer by the kind of reward; the writer looks its subject up and answers with none where
 * there is nothing to say. DisplayRewardText appends the texts that exist, GetRewardsInfos gathers
 * them for a list of rewards, and GetFeatureUnlockDescription either takes the first text of one
 * list or joins those of all rewards.
 */
#include "Game/Meta/Metagoals/MetagoalProgression.h"

#include "Base/Text.h"
#include "Game/Data/Design/GameParametersData.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Pets/PetGameData.h"
#include "Game/PowerUps/PowerUpsManager.h"
#include "Game/PowerUps/Runes/RunesList.h"
#include "Game/UI/UIParameters.h"
#include "Game/World/Biomes/BiomesList.h"
#include "Game/World/Biomes/SpecialBiome.h"
#include "QZR/Localization/Localization.h"

namespace Game {
namespace {

using Description = std::optional<std::string>;
using QZR::Localization;

std::string Yellow(std::string_view text) {
    return UIParameters::Instance()->TextYellow(text);
}

// The name stands on a line of its own, yellow and enlarged, above the body.
std::string Headed(std::string_view name, std::string_view body) {
    return fmt::format("<size=125%>{}</size>\n{}", Yellow(name), body);
}

// Logs the bad id and gives none, so that a wrong reward loses its own text and leaves the others
// standing.
Description Unknown(std::string_view what, int id) {
    Base::Log::Error("A milestone unlocks {} {}, which does not exist.", what, id);
    return std::nullopt;
}

Description DescribePet(const MetaReward& reward) {
    const auto pet = reward.GetPetData();
    if (!pet)
        return Unknown("pet", reward.Index());
    const PetGameData& design = pet->GetPetGameData();
    // Only the effect at index 0 is described, and its value follows it in yellow.
    const std::string effect =
        MetagoalProgression::GetDisplayStatEffectDescription(design.GetStatEffectAtActiveEffectsIndex(0));
    // The order is rarity, then name, then effect, with the name larger than the rarity.
    return fmt::format("<size=110%>{}</size>\n{}", UIParameters::Instance()->LocalizedPetRarity(pet->GetRarity(), true),
                       Headed(design.PetName(), effect + ' ' + Yellow(pet->GetActiveEffectTextAtIndex(0))));
}

Description DescribeRune(int runeID) {
    const auto rune = RunesList::Instance()->GetRuneByID(runeID);
    if (!rune)
        return Unknown("rune", runeID);
    const std::string value = rune->DisplayAsFloat() ? rune->GetFloatValueText() : rune->GetValueText();
    return Headed(rune->RuneName(), rune->GetStatEffect()->Info() + ' ' + value);
}

Description DescribeBiome(int biomeID) {
    const auto biome = BiomesList::Instance()->GetSpecialBiomeByID(biomeID);
    if (!biome)
        return Unknown("special biome", biomeID);
    const GameParametersData& parameters = *DesignData().GetGameParametersData();
    // The text may hold a placeholder, filled in only for the matching kind of biome: with a skip
    // count of 5, a warp biome's %amount% becomes 5.
    std::string effect = biome->SpecialEffectDescription();
    if (biome->IsWarpBiome())
        effect = Base::Replace(effect, "%amount%", std::to_string(parameters.warpZoneSkipCount));
    if (biome->IsGoldBiome())
        effect = Base::Replace(effect, "%multiplier%", std::to_string(parameters.treasureRealmGoldMultiplier));
    return Headed(biome->BiomeName(), effect);
}

Description DescribePowerUp(PowerUpID id) {
    // The power-ups are the scene's: without the game running there is nothing to say.
    const auto manager = PowerUpsManager::Instance();
    if (!manager)
        return std::nullopt;
    const auto powerUp = manager->GetPowerUp(id);
    if (!powerUp)
        return Unknown("power-up", static_cast<int>(id));
    return Headed(powerUp->DisplayName(), powerUp->Description());
}

// The progression is passed in because the daily deal's text comes from a key that it holds.
Description Describe(const MetaReward& reward, const MetagoalProgression& progression) {
    using enum MetaRewardType;
    switch (reward.RewardType()) {
    case UnlockPet: return DescribePet(reward);
    case DailyShopDealSlot: return fmt::format("<size=125%>{}</size>", progression.UnlockDailyDeal());
    // Runes are looked up by the number of their stat, which serves as the rune's id.
    case UnlockRune: return DescribeRune(static_cast<int>(reward.RuneStat()));
    case UnlockPowerUp: return DescribePowerUp(reward.PowerUp());
    case UnlockBiome: return DescribeBiome(reward.Index());
    // Kinds without a case, such as HardCurrency, give none and add no text.
    default: return std::nullopt;
    }
}

}  // namespace

REGISTER(MetagoalProgression)

std::optional<int> MetagoalProgression::GetUnlockPetEggCountFallback(PetRarity rarity) const {
    // The first entry of that rarity wins. Without one the caller gets none rather than 0, and
    // must handle it.
    const auto found = std::ranges::find(_unlockPetEggFallback, rarity, &UnlockPetEggFallbackConfig::Rarity);
    if (found != _unlockPetEggFallback.end())
        return found->EggCount;
    Base::Log::Error("No eggs stand in for an owned pet of rarity {}.", static_cast<int>(rarity));
    return std::nullopt;
}

std::string MetagoalProgression::UnlockFamilyDescription() const {
    return Localization::Localize(_unlockFamilyDescriptionKeyID);
}

std::string MetagoalProgression::UnlockSpecialBiomeDescription() const {
    return Localization::Localize(_unlockSpecialBiomeDescriptionKeyID);
}

std::string MetagoalProgression::UnlockSpecialBiomeRuneDescription() const {
    return Localization::Localize(_unlockSpecialBiomeRuneDescriptionKeyID);
}

std::string MetagoalProgression::UnlockPowerUpDescription() const {
    return Localization::Localize(_unlockPowerUpDescriptionKeyID);
}

std::string MetagoalProgression::UnlockPowerUpRuneDescription() const {
    return Localization::Localize(_unlockPowerUpRuneDescriptionKeyID);
}

std::string MetagoalProgression::UnlockDailyDeal() const {
    return Localization::Localize(_unlockDailyDealKeyID);
}

std::string MetagoalProgression::GetFeatureUnlockDescription(const MetagoalRewardData& metagoal,
                                                             bool isABigReward) const {
    // Only the first reward of the chosen list is described; an empty list, or a reward without
    // text, gives an empty string.
    const MetaRewards& rewards = isABigReward ? metagoal.rewards : metagoal.secondaryRewards;
    const auto texts = rewards.empty() ? std::vector<std::string>() : GetRewardInfo(rewards.front());
    return texts.empty() ? "" : texts.front();
}

std::string MetagoalProgression::GetFeatureUnlockDescription(const MetagoalRewardData& metagoal) const {
    // Rewards without text leave no gap: if one of three has none, the other two are joined by a
    // single blank line.
    return Base::Join(GetRewardsInfos(metagoal.GetAllRewards()), "\n\n");
}

std::vector<std::string> MetagoalProgression::GetRewardsInfos(std::span<const MetaReward> rewards) const {
    std::vector<std::string> texts;
    for (const MetaReward& reward : rewards) {
        Base::Log::Info("{}", Base::EnumName(reward.RewardType()));
        DisplayRewardText(texts, reward);
    }
    return texts;
}

std::vector<std::string>& MetagoalProgression::DisplayRewardText(std::vector<std::string>& list,
                                                                 const MetaReward& reward) const {
    // The caller's list is extended in place and handed back; a reward without text leaves it
    // unchanged.
    if (const Description text = Describe(reward, *this))
        list.push_back(*text);
    return list;
}

std::string MetagoalProgression::GetDisplayStatEffectDescription(Base::Ref<StatEffect> statEffect) {
    // No effect gives an empty text, so callers need not test for it first.
    if (!statEffect)
        return {};
    const auto biome = statEffect->GetBiome();
    // An effect tied to a biome carries the biome's name in brackets on a second line.
    return biome ? fmt::format("{}<br>({})", statEffect->Info(), biome->BiomeName()) : statEffect->Info();
}

void MetagoalProgression::Check() const {
    // Covers each key that the getters above localize; a new key has to be added here to be
    // checked too.
    for (const std::string& key :
         {_unlockFamilyDescriptionKeyID, _unlockSpecialBiomeDescriptionKeyID, _unlockSpecialBiomeRuneDescriptionKeyID,
          _unlockPowerUpDescriptionKeyID, _unlockPowerUpRuneDescriptionKeyID, _unlockDailyDealKeyID})
        Localization::RequireKnownKey(key);
}

}  // namespace Game
