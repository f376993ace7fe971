#pragma once

#include "Formulon/CachedExpression.h"
#include "Game/Data/Design/ProgressionCurve.h"
#include "QZR/GameData/GameDataRecord.h"

namespace Game {

// The difficulty and the rewards of the endless run, by tier. A formula that fails throws to the caller.
class GameProgressionData : public QZR::GameData::GameDataRecord {
public:
    Base::BigInteger ComputeWorldHPRate(int tier) const;
    // At least 1. Tiers and worlds count from 1. A boss's HP goes on through bossHPMathExpression, before the
    // reduction.
    Base::BigInteger ComputeWorldHP(int tier, int world, float worldHPReductionPercent, bool isBoss) const;
    // The same from the tier's BaseWorldHP, for a caller that walks many worlds of one tier.
    Base::BigInteger ComputeWorldHP(const Base::BigInteger& baseHP, int tier, int world, float worldHPReductionPercent,
                                    bool isBoss) const;
    Base::BigInteger BaseWorldHP(int tier) const;
    // What a whole world pays.
    Base::BigInteger ComputeWorldGoldEarningsAtTier(int tier) const;
    Base::BigInteger ComputeShardsEarningsPerTier(int tier) const;
    // The sum over the tiers, both ends included.
    Base::BigInteger ComputeShardsEarningsPerTier(int fromTier, int toTier) const;
    // The HP that a boss regains in a second.
    Base::BigInteger ComputeBossRegenPerTier(const Base::BigInteger& worldHP, int tier,
                                             int regenReductionPercent) const;
    Base::BigInteger ComputeGaugeRegenHP(const Base::BigInteger& worldHP, int tier) const;
    Base::BigInteger ComputeGaugeRegenRefill(const Base::BigInteger& worldHP, int tier) const;

    // The HP of the first tiers. The formula takes over at the tier of the last entry, which is never read.
    std::vector<Base::BigInteger> worldHPList;
    std::vector<float> worldHPModifier;  // by world of a tier; the last one serves all beyond it

    // Of base, modifier, step and tier.
    std::string worldHPRateExpression;
    int worldHPBaseRate = 800;
    int worldHPRateModifier = 5;
    int worldHPRateStep = 100;

    // Of base, rate, step and tier.
    std::string worldHPMathExpression;
    int worldHPBase = 100;
    int worldHPStep = 100;

    // Of worldHP and tier. The boss's HP from what its world's factor gives it.
    std::string bossHPMathExpression = "worldHP";
    std::string bossRegenMathExpression;
    std::string gaugeRegenHPMathExpression;
    std::string gaugeRegenRefillMathExpression;

    // Of tier.
    std::string worldEarningsPerTierExpression;
    std::string shardsEarningsPerTierExpression;

    int respawnGaugeStunTime = 0;  // seconds
    int timeTravelTier = 0;

    // Part of the file format; no rule reads them.
    ProgressionCurve voxelHPPerTier;
    ProgressionCurve voxelEarningsPerTier;
    ProgressionCurve shardsEarningsPerTier;
    ProgressionCurve runeUnlockPrice;
    float voxelRespawnDelay = 0;
    float respawnGaugeDecreasePerVoxel = 0;
    float respawnGaugeRefillRate = 0;

private:
    int WorldHPPercent(int world) const;

    Formulon::CachedExpression worldHPRateFormula;
    Formulon::CachedExpression worldHPFormula;
    Formulon::CachedExpression bossHPFormula;
    Formulon::CachedExpression bossRegenFormula;
    Formulon::CachedExpression gaugeHPFormula;
    Formulon::CachedExpression gaugeRefillFormula;
    Formulon::CachedExpression goldFormula;
    Formulon::CachedExpression shardsFormula;

    DESCRIBE(GameProgressionData, GameDataRecord, worldHPList, worldHPModifier, worldHPBaseRate, worldHPRateModifier,
             worldHPRateStep, worldHPBase, worldHPStep, worldHPRateExpression, worldHPMathExpression,
             bossHPMathExpression, bossRegenMathExpression, gaugeRegenHPMathExpression, gaugeRegenRefillMathExpression,
             worldEarningsPerTierExpression, shardsEarningsPerTierExpression, voxelHPPerTier, voxelEarningsPerTier,
             shardsEarningsPerTier, runeUnlockPrice, voxelRespawnDelay, respawnGaugeDecreasePerVoxel,
             respawnGaugeRefillRate, respawnGaugeStunTime, timeTravelTier)
};

}  // namespace Game
