/*
 * Decides when the next gift box comes, whether it holds a big reward, of which kind, and how much
 * it pays. The limits come from the design record, while the player's state, the statistics, the
 * world and GameManager supply the modifiers. The amounts pass through one helper for golden
 * boxes, but the eggs switch to another probability table instead.
 */
#include "Game/Data/Design/GiftBoxParametersData.h"

#include "Base/Maths.h"
#include "Base/Random.h"
#include "Game/Core/GameManager.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/Statistics/StatisticsData.h"
#include "Game/Data/WorldData.h"

namespace Game {
namespace {

using Base::BigInteger;
using GiftBoxParameters::BigRewardType;

int Golden(int amount) {
    return Base::WrappingMultiply(amount, PlayerData::Instance()->GoldenGiftBox() ? 2 : 1);
}

// The boost factor itself goes through Golden, so the two effects multiply: with both on, a world
// value of 1000 and a multiplier of 3 give 1000 * 3 * 4 = 12000.
BigInteger Gold(const BigInteger& worldGoldValue, int multiplier) {
    return worldGoldValue * multiplier * Golden(GameManager::Instance()->GoldBoostEnabled() ? 2 : 1);
}

}  // namespace

REGISTER(GiftBoxParametersData)

float GiftBoxParametersData::GetRandomSpawnDelay() const {
    // The upper end of Range is excluded, so the 1 lets the longest delay be drawn.
    const int seconds = Base::Random::Range(spawnDelay.MinValue(), spawnDelay.MaxValue() + 1);
    const auto extraPercent = static_cast<float>(GameManager::Instance()->GiftBoxProbabilityPercent());
    // The bonus divides the delay instead of being subtracted from it: 50 percent extra turns 30
    // seconds into 20, and no positive bonus brings it to zero or below.
    return static_cast<float>(seconds) / ((extraPercent + 100) / 100);
}

bool GiftBoxParametersData::RandomizeBigReward() const {
    return Base::Random::Range(0, 100) < bigRewardProbability;
}

BigRewardType GiftBoxParametersData::GetRandomBigRewardType() const {
    // At least 1, because it divides the current tier below.
    const int highestTier = std::max(StatisticsData::Instance()->HighestTierReached(), 1);
    const float progress = static_cast<float>(WorldData::Instance()->TierCount()) / static_cast<float>(highestTier);
    const auto weights = GetBigRewardWeights(progress, PlayerData::Instance()->DailyDiamondsGiftBoxesOpened());

    // The draw falls in one of three stretches laid end to end. With weights 50, 20 and 30 for
    // gold, diamonds and eggs, 60 lies 10 into the diamonds, and 75 lies past them, in the eggs.
    const int draw = Base::Random::Range(0, weights.gold + weights.diamonds + weights.eggs);
    if (draw < weights.gold)
        return BigRewardType::Gold;
    return draw - weights.gold < weights.diamonds ? BigRewardType::Diamonds : BigRewardType::Eggs;
}

auto GiftBoxParametersData::GetBigRewardWeights(float progress, int diamondBoxesOpenedToday) const -> BigRewardWeights {
    const auto between = [progress](int lowest, int highest) {
        return Base::RoundToInt(Base::Lerp(static_cast<float>(lowest), static_cast<float>(highest), progress));
    };
    // The field is used as a plain factor: at 0.5, two diamond boxes opened today leave a quarter,
    // so a weight of 40 becomes 10. With none opened the power is 1, and the weight stays whole.
    const float fading = std::pow(bigRewardDiamondsWeightReductionPercentPerOpening,
                                  static_cast<float>(std::max(diamondBoxesOpenedToday, 0)));
    const auto diamonds = static_cast<float>(between(bigRewardDiamondsMinWeight, bigRewardDiamondsMaxWeight));
    return {.gold = between(bigRewardVoxelGoldMinWeight, bigRewardVoxelGoldMaxWeight),
            .diamonds = Base::RoundToInt(fading * diamonds),
            .eggs = between(bigRewardEggsMinWeight, bigRewardEggsMaxWeight)};
}

BigInteger GiftBoxParametersData::GetBaseRewardAmount(const BigInteger& worldGoldValue) const {
    return Gold(worldGoldValue, baseRewardVoxelGoldMultiplier);
}

BigInteger GiftBoxParametersData::GetBigGoldRewardAmount(const BigInteger& worldGoldValue) const {
    return Gold(worldGoldValue, bigRewardVoxelGoldMultiplier);
}

int GiftBoxParametersData::GetBaseRewardTLECurrencyAmount() const {
    return Golden(baseTLECurrencyReward);
}

int GiftBoxParametersData::GetBigRewardTLECurrencyBaseAmount() const {
    return Golden(bigRewardTLECurrencyAmount);
}

int GiftBoxParametersData::GetBigRewardTLECurrencyAmount() const {
    return Golden(GetBigRewardTLECurrencyBaseAmount());
}

int GiftBoxParametersData::GetBigRewardDiamondsAmount() const {
    return Golden(bigRewardDiamondsAmount);
}

// The reference points into this record, so it must not outlive it.
const EggRewardProbabilities& GiftBoxParametersData::GetBigRewardEggsProbabilities() const {
    const bool isFirstRun = StatisticsData::Instance()->TimeTravelsPerformed() < 1;
    if (PlayerData::Instance()->GoldenGiftBox())
        return isFirstRun ? goldenRewardEggsProbabilities01 : goldenRewardEggsProbabilities02;
    return isFirstRun ? bigRewardEggsProbabilities01 : bigRewardEggsProbabilities02;
}

void GiftBoxParametersData::CollectEggsReward(int multiplier) const {
    EggRewardProbabilities::GenerateAndCollectEggRewards(GetBigRewardEggsProbabilities(), multiplier);
}

}  // namespace Game
