/*
 * Works out what an egg chest holds, draws it and gives it to the player's pets. A chest of one
 * rarity goes to one pet, or to a few if common. A mixed chest first gets a plan, which moves
 * guarantees and weights away from rarities that no pet can take, and then its random eggs are
 * drawn one by one. Collecting runs in a fixed order: draw, snapshots, event, apply, save.
 */
#include "Game/Pets/Eggs/EggRewardProbabilities.h"

#include "Base/Errors.h"
#include "Base/Log.h"
#include "Base/Maths.h"
#include "Base/Random.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/Statistics/StatisticsData.h"
#include "Game/Pets/Roster/PetsList.h"
#include "Hollowpine/Maths/EnhancedMath.h"

#include <algorithm>

namespace Game {

namespace {

using Plan = EggRewardProbabilities::EggsProbabilities;
using Rewards = std::vector<EggReward>;

bool AnyPetTakes(PetRarity rarity) {
    return PetsList::Instance()->HasAtLeastOnePetThatCanReceiveEggsWithRarity(rarity);
}

void LogNoPet(PetRarity rarity) {
    Base::Log::Error("Unable to generate EggReward because no Pet can receive eggs for Rarity '{}'.",
                     Base::EnumName(rarity));
}

// Call it for a rarity that some pet can take, since EggReward throws without a pet. The eggs may
// be 0, for a pet that can still win random ones.
EggReward ForOnePet(PetRarity rarity, int eggs) {
    return {PetsList::Instance()->GetRandomPetThatCanReceiveEggsWithRarity(rarity), eggs};
}

// Up to `split` different pets, with no eggs yet.
Rewards GetCommonEggRewards(int split) {
    const PetDatas pets = PetsList::Instance()->GetPetsThatCanReceiveEggsWithRarity(PetRarity::Common);
    Rewards rewards;
    for (const int index : Hollowpine::EnhancedMath::RandomIntArray(0, static_cast<int>(pets.size()) - 1, split))
        rewards.emplace_back(pets[index], 0);
    return rewards;
}

void GiveEggToAnyOf(Rewards& rewards) {
    // Needs a list that is not empty; both kinds of draw check this first.
    rewards[Base::Random::Range(0, static_cast<int>(rewards.size()))].IncreaseEggCount();
}

Rewards DrawCommonChest(int eggs, int split) {
    Rewards rewards = GetCommonEggRewards(split);
    if (rewards.empty()) {
        LogNoPet(PetRarity::Common);
        return {};
    }
    // Each egg picks its pet separately, so the shares are uneven and a pet may get none: 10 eggs
    // over 3 pets can fall as 6, 4 and 0.
    for (int egg = 0; egg < eggs; ++egg)
        GiveEggToAnyOf(rewards);
    return rewards;
}

Rewards DrawMixedChest(const Plan& plan, int split) {
    // Each rarity above common feeds a single pet.
    std::map<PetRarity, EggReward> rarer;
    for (const PetRarity rarity : kRarerThanCommon) {
        // A rarity gets its entry even with no egg guaranteed, because a random egg may still land
        // on it and `at` below throws for a missing key.
        if (plan.CanGetEggsForRarity(rarity))
            rarer.emplace(rarity, ForOnePet(rarity, plan.GetNbEggsGuaranteedForRarity(rarity)));
    }
    Rewards rewards = GetCommonEggRewards(split);

    // The rarest are tried first; a rarity that the plan leaves out weighs nothing.
    PetRarityDropRates rarestFirst;
    for (const PetRarity rarity : {PetRarity::Legendary, PetRarity::Epic, PetRarity::Rare, PetRarity::Common})
        rarestFirst.push_back(plan.GetPetRarityDropRateForRarity(rarity));
    const bool anyWeight = plan.GetTotalPetRarityDropRate() > 0;
    int undealt = 0;
    for (int egg = 0; egg < plan.GetNbRandomEggs(); ++egg) {
        // Without any weight there is nothing to draw from, so all the random eggs count as
        // undealt.
        if (!anyWeight) {
            ++undealt;
            continue;
        }
        const PetRarity rarity = rarestFirst[DrawDropRateIndex(rarestFirst)].m_PetRarity;
        if (rarity != PetRarity::Common)
            rarer.at(rarity).IncreaseEggCount();
        else if (!rewards.empty())
            GiveEggToAnyOf(rewards);
        else
            ++undealt;
    }
    // One message with the count, not one for each egg.
    if (undealt > 0)
        Base::Log::Error("Error while generating EggRewards: no Pet can receive {} of the eggs.", undealt);

    // The common pets come first, then the others in the order of the map's keys.
    for (const auto& [rarity, reward] : rarer)
        rewards.push_back(reward);
    return rewards;
}

}  // namespace

int Plan::GetNbRandomEggs() const {
    // Guarantees may exceed the total: 3 eggs with 2 rare and 2 epic would leave -1, which becomes
    // 0. The guaranteed eggs are still all given, so that chest yields 4.
    return std::max(m_TotalEggsAmount - m_NbRareEggsGuaranteed - m_NbEpicEggsGuaranteed - m_NbLegendaryEggsGuaranteed,
                    0);
}

bool Plan::HasEggsGuaranteed() const {
    return m_NbRareEggsGuaranteed > 0 || m_NbEpicEggsGuaranteed > 0 || m_NbLegendaryEggsGuaranteed > 0;
}

bool Plan::CanGetEggsForRarity(PetRarity rarity) const {
    switch (rarity) {
    case PetRarity::Rare: return m_CanGetRareEggs;
    case PetRarity::Epic: return m_CanGetEpicEggs;
    case PetRarity::Legendary: return m_CanGetLegendaryEggs;
    // Common counts as possible without a look at the pets. It is where eggs of the other rarities
    // can end up, and DrawMixedChest deals with a lack of common pets.
    default: return true;
    }
}

int Plan::GetNbEggsGuaranteedForRarity(PetRarity rarity) const {
    switch (rarity) {
    case PetRarity::Rare: return m_NbRareEggsGuaranteed;
    case PetRarity::Epic: return m_NbEpicEggsGuaranteed;
    case PetRarity::Legendary: return m_NbLegendaryEggsGuaranteed;
    default: return 0;
    }
}

PetRarityDropRate Plan::GetPetRarityDropRateForRarity(PetRarity rarity) const {
    return {rarity, DropRateOf(rarity, m_PetRarityDropRates)};
}

EggRewardProbabilities EggRewardProbabilities::CreateEggRewardProbabilitiesInstance(
    Rarity rarity, int eggAmount, int maxTierStep, float multiplier, int commonWeight, int commonSplit, int rareWeight,
    int rareGuaranteed, int epicWeight, int epicGuaranteed, int legendaryWeight, int legendaryGuaranteed) {
    // The values follow the order of the fields, not of the parameters: the tier step and the
    // multiplier go last. Most of them are ints, so a swap would compile.
    return {rarity,     eggAmount,      commonWeight,    commonSplit,         rareWeight,  rareGuaranteed,
            epicWeight, epicGuaranteed, legendaryWeight, legendaryGuaranteed, maxTierStep, multiplier};
}

int EggRewardProbabilities::GetMaxTier() {
    return StatisticsData::Instance()->HighestTierReached();
}

int EggRewardProbabilities::GetCurrentEggsAmount() const {
    // Integer division counts full steps only. With a base of 10, a step of 100, a multiplier of
    // 0.5 and tier 250, there are 2 steps and 10 + 0.5 * 20 = 20 eggs. The 64-bit type keeps the
    // product of base and steps from overflowing an int, and a fraction in the result is cut off.
    const int64_t steps = _maxTierStep >= 1 ? GetMaxTier() / _maxTierStep : 0;
    return Base::TruncateToInt(static_cast<float>(_baseEggsAmount) +
                               _multiplier * static_cast<float>(_baseEggsAmount * steps));
}

int EggRewardProbabilities::GetWeight(PetRarity rarity) const {
    switch (rarity) {
    case PetRarity::Common: return _commonWeight;
    case PetRarity::Rare: return _rareWeight;
    case PetRarity::Epic: return _epicWeight;
    case PetRarity::Legendary: return _legendaryWeight;
    }
    return 0;
}

bool EggRewardProbabilities::CanGenerateEggRewards() const {
    // A mixed chest passes without a look at the pets, so its draw may still come out empty.
    return _rarity == Rarity::All || AnyPetTakes(static_cast<PetRarity>(_rarity));
}

Plan EggRewardProbabilities::GetAdjustedEggsProbabilities() const {
    if (_rarity != Rarity::All)
        throw Base::InvalidOperationError("There cannot be EggsProbabilities for a fixed rarity drop.");
    return GetAdjustedEggsProbabilities(GetCurrentEggsAmount(), _rareGuaranteed, _epicGuaranteed, _legendaryGuaranteed);
}

Plan EggRewardProbabilities::GetAdjustedEggsProbabilities(int totalEggsAmount, int nbRareEggsGuaranteed,
                                                          int nbEpicEggsGuaranteed,
                                                          int nbLegendaryEggsGuaranteed) const {
    Plan plan{
        .m_TotalEggsAmount = totalEggsAmount,
        .m_NbRareEggsGuaranteed = std::max(nbRareEggsGuaranteed, 0),
        .m_NbEpicEggsGuaranteed = std::max(nbEpicEggsGuaranteed, 0),
        .m_NbLegendaryEggsGuaranteed = std::max(nbLegendaryEggsGuaranteed, 0),
        .m_CanGetRareEggs = AnyPetTakes(PetRarity::Rare),
        .m_CanGetEpicEggs = AnyPetTakes(PetRarity::Epic),
        .m_CanGetLegendaryEggs = AnyPetTakes(PetRarity::Legendary),
    };
    // A guarantee that no pet can take drops a rarity. Below rare, its eggs join the random ones.
    if (!plan.m_CanGetLegendaryEggs)
        plan.m_NbEpicEggsGuaranteed += std::exchange(plan.m_NbLegendaryEggsGuaranteed, 0);
    // Must follow the legendary step, so that eggs can drop twice. With 2 legendary and 1 epic
    // guaranteed and no pet for either, epic first becomes 3, then rare gains those 3.
    if (!plan.m_CanGetEpicEggs)
        plan.m_NbRareEggsGuaranteed += std::exchange(plan.m_NbEpicEggsGuaranteed, 0);
    // The total stays as it was, so clearing this count makes GetNbRandomEggs larger by itself.
    if (!plan.m_CanGetRareEggs)
        plan.m_NbRareEggsGuaranteed = 0;

    PetRarityDropRates kept;
    PetRarityDropRates moved;
    for (const PetRarity rarity : kPetRarities) {
        // Sorts the weights into those some pet can use and those to be moved onto them. A common
        // weight is always kept, and a weight of 0 or less goes into neither list.
        if (GetWeight(rarity) > 0)
            (plan.CanGetEggsForRarity(rarity) ? kept : moved).push_back({rarity, GetWeight(rarity)});
    }
    plan.m_PetRarityDropRates = MoveDropRates(std::move(kept), moved);
    return plan;
}

Rewards EggRewardProbabilities::GenerateEggRewards() const {
    Rewards rewards;
    if (_rarity == Rarity::All)
        rewards = DrawMixedChest(GetAdjustedEggsProbabilities(), _commonSplit);
    else if (_rarity == Rarity::Common)
        rewards = DrawCommonChest(GetCurrentEggsAmount(), _commonSplit);
    else if (CanGenerateEggRewards())
        rewards = {ForOnePet(static_cast<PetRarity>(_rarity), GetCurrentEggsAmount())};
    else
        LogNoPet(static_cast<PetRarity>(_rarity));
    // Removes pets that shared in the draw but won nothing, so that callers do not show or apply
    // empty rewards.
    std::erase_if(rewards, [](const EggReward& reward) { return reward.eggCount < 1; });
    return rewards;
}

Rewards EggRewardProbabilities::GenerateAndMultiplyEggRewards(int multiplier) const {
    Rewards rewards = GenerateEggRewards();
    // Multiplies after the draw, so the same pets get more: 4 eggs times 3 are 12 for one pet, not
    // 12 new draws. A multiplier below 1 counts as 1.
    for (EggReward& reward : rewards)
        reward.MultiplyEggCount(std::max(multiplier, 1));
    return rewards;
}

void EggRewardProbabilities::GenerateAndCollectEggRewardsFromChest(const EggRewardProbabilities& chest, int chestIndex,
                                                                   int multiplier) {
    const Rewards rewards = chest.GenerateAndMultiplyEggRewards(multiplier);
    // Taken before any egg is added, and in the order of the rewards: listeners match the two
    // lists by index.
    std::vector<PetData::Snapshot> snapshots;
    snapshots.reserve(rewards.size());
    for (const EggReward& reward : rewards)
        snapshots.push_back(reward.petData->GetSnapshot());
    onRandomEggsRewardGenerated.Raise(rewards, snapshots, chestIndex);

    // Follows the event, so listeners still find the pets as they were. The saves wait until the
    // last reward is in, to store them all at once.
    for (const EggReward& reward : rewards)
        reward.ApplyReward(fmt::format("chest_{}", chestIndex));
    PlayerData::Instance()->SaveData();
    StatisticsData::Instance()->SaveData();
}

void EggRewardProbabilities::GenerateAndCollectEggRewards(const EggRewardProbabilities& chest, int multiplier) {
    // Runs the same steps for eggs from elsewhere; their analytics context is then "chest_0".
    GenerateAndCollectEggRewardsFromChest(chest, 0, multiplier);
}

}  // namespace Game
