#pragma once

#include "Base/BigInteger.h"
#include "Base/Curve.h"
#include "Game/Pets/Eggs/EggRewardProbabilities.h"
#include "Hollowpine/Maths/Ranges.h"
#include "QZR/GameData/GameDataRecord.h"

namespace Game {

namespace GiftBoxParameters {
enum class BigRewardType { Gold, Diamonds, Eggs };
}

// The flight and the rewards of the gift box. There are no defaults: the file must give every key.
struct GiftBoxParametersData : QZR::GameData::GameDataRecord {
    Base::Vec3 GetWorldRotation() const { return {worldRotationX, worldRotationY, worldRotationZ}; }
    Base::Vec3 GetSpawnPosition() const { return {spawnPositionX, spawnPositionY, spawnPositionZ}; }
    Base::Vec3 GetPopupPosition() const { return {popupPositionX, popupPositionY, popupPositionZ}; }
    Base::Vec3 GetPopupCollectPosition() const {
        return {popupCollectPositionX, popupCollectPositionY, popupCollectPositionZ};
    }
    Base::Vec3 GetShopOfferPosition() const { return {shopOfferPositionX, shopOfferPositionY, shopOfferPositionZ}; }

    // Seconds, shortened by the pets and runes that bring more gift boxes.
    float GetRandomSpawnDelay() const;
    bool RandomizeBigReward() const;
    GiftBoxParameters::BigRewardType GetRandomBigRewardType() const;

    struct BigRewardWeights {
        int gold, diamonds, eggs;
    };
    // `progress` is the tier as a part of the highest one reached.
    BigRewardWeights GetBigRewardWeights(float progress, int diamondBoxesOpenedToday) const;

    // Golden gift boxes double all of these, and the gold boost doubles the gold again.
    Base::BigInteger GetBaseRewardAmount(const Base::BigInteger& worldGoldValue) const;
    Base::BigInteger GetBigGoldRewardAmount(const Base::BigInteger& worldGoldValue) const;
    int GetBaseRewardTLECurrencyAmount() const;
    int GetBigRewardTLECurrencyBaseAmount() const;
    // The base amount, which golden gift boxes double once more.
    int GetBigRewardTLECurrencyAmount() const;
    int GetBigRewardDiamondsAmount() const;

    const EggRewardProbabilities& GetBigRewardEggsProbabilities() const;
    void CollectEggsReward(int multiplier) const;

    // The flight: from the spawn position leftward, until x is below -spawnPositionX. Positions are local.
    float worldRotationX = 0, worldRotationY = 0, worldRotationZ = 0;
    float spawnPositionX = 0, spawnPositionY = 0, spawnPositionZ = 0;
    float worldSpeed = 0;
    Hollowpine::MinMaxRangeInt spawnDelay;  // seconds, both ends included

    // Where the box glides for a big reward, and where it delivers a purchase.
    Base::Curve toPopupPositionLerpCurve;
    float popupPositionX = 0, popupPositionY = 0, popupPositionZ = 0;
    Base::Curve toBigRewardPositionLerpCurve;
    float popupCollectPositionX = 0, popupCollectPositionY = 0, popupCollectPositionZ = 0;
    float shopOfferPositionX = 0, shopOfferPositionY = 0, shopOfferPositionZ = 0;

    // Gold rewards are multiples of what the current world pays.
    int baseRewardVoxelGoldMultiplier = 0;
    int baseTLECurrencyReward = 0;
    int bigRewardProbability = 0;  // percent
    int bigRewardVoxelGoldMultiplier = 0;
    int bigRewardDiamondsAmount = 0;
    int bigRewardTLECurrencyAmount = 0;

    // The weight of each kind of big reward, at tier 0 and at the highest tier reached.
    int bigRewardVoxelGoldMinWeight = 0, bigRewardVoxelGoldMaxWeight = 0;
    int bigRewardDiamondsMinWeight = 0, bigRewardDiamondsMaxWeight = 0;
    int bigRewardEggsMinWeight = 0, bigRewardEggsMaxWeight = 0;
    // A factor, applied once for each diamond box opened today.
    float bigRewardDiamondsWeightReductionPercentPerOpening = 0;

    // 01 is the chest before the first time travel, and 02 the one after it.
    EggRewardProbabilities bigRewardEggsProbabilities01, bigRewardEggsProbabilities02;
    EggRewardProbabilities goldenRewardEggsProbabilities01, goldenRewardEggsProbabilities02;

    DESCRIBE(GiftBoxParametersData, GameDataRecord, worldRotationX, worldRotationY, worldRotationZ, spawnPositionX,
             spawnPositionY, spawnPositionZ, worldSpeed, spawnDelay, toPopupPositionLerpCurve, popupPositionX,
             popupPositionY, popupPositionZ, popupCollectPositionX, popupCollectPositionY, popupCollectPositionZ,
             toBigRewardPositionLerpCurve, baseRewardVoxelGoldMultiplier, baseTLECurrencyReward, bigRewardProbability,
             bigRewardVoxelGoldMultiplier, bigRewardVoxelGoldMinWeight, bigRewardVoxelGoldMaxWeight,
             bigRewardDiamondsAmount, bigRewardDiamondsMinWeight, bigRewardDiamondsMaxWeight,
             bigRewardDiamondsWeightReductionPercentPerOpening, bigRewardTLECurrencyAmount,
             bigRewardEggsProbabilities01, bigRewardEggsProbabilities02, goldenRewardEggsProbabilities01,
             goldenRewardEggsProbabilities02, bigRewardEggsMinWeight, bigRewardEggsMaxWeight, shopOfferPositionX,
             shopOfferPositionY, shopOfferPositionZ)
};

}  // namespace Game
