/*
 * Works out the HP, regeneration and earnings of the run from the numbers and formula texts of the
 * design record. World HP starts as a listed or computed base for the tier, then passes through a
 * floor, the world's percentage, the boss formula and the reduction, in that order. Each formula
 * is evaluated through a cached expression of its own.
 */
#include "Game/Data/Design/GameProgressionData.h"

#include "Base/Errors.h"
#include "Base/Log.h"
#include "Base/Maths.h"
#include "Hollowpine/Extensions/BigIntegerExtensions.h"

namespace Game {
namespace {

using Base::BigInteger;
using Hollowpine::RationalCeil;

constexpr int kLowestBaseHP = 75;

BigInteger EvaluateForBoss(Formulon::Expression& formula, const BigInteger& worldHP, int tier) {
    return formula.Bind("worldHP", worldHP).Bind("tier", tier).EvalAsBigInt();
}

}  // namespace

REGISTER(GameProgressionData)

BigInteger GameProgressionData::ComputeWorldHPRate(int tier) const {
    return worldHPRateFormula.Of(worldHPRateExpression)
        .Bind("base", worldHPBaseRate)
        .Bind("modifier", worldHPRateModifier)
        .Bind("step", worldHPRateStep)
        .Bind("tier", tier)
        .EvalAsBigInt();
}

BigInteger GameProgressionData::ComputeWorldHP(int tier, int world, float worldHPReductionPercent, bool isBoss) const {
    return ComputeWorldHP(BaseWorldHP(tier), tier, world, worldHPReductionPercent, isBoss);
}

BigInteger GameProgressionData::ComputeWorldHP(const BigInteger& baseHP, int tier, int world,
                                               float worldHPReductionPercent, bool isBoss) const {
    // The floor comes before the world's percentage, so a low factor can still go under it: 75 at
    // 50 percent is 37, the fraction being dropped.
    BigInteger hp = BigInteger::Max(baseHP, kLowestBaseHP) * WorldHPPercent(world) / 100;
    if (isBoss)
        hp = EvaluateForBoss(bossHPFormula.Of(bossHPMathExpression), hp, tier);
    // The percentage is cut to whole thousandths: 12.5 becomes 125, which takes 125 from 1000 HP.
    if (worldHPReductionPercent > 0)
        hp -= RationalCeil(hp, Base::FloorToInt(worldHPReductionPercent * 10), 1000);
    return BigInteger::Max(hp, 1);
}

BigInteger GameProgressionData::BaseWorldHP(int tier) const {
    if (tier < 1)
        throw Base::RangeError("There is no tier {}.", tier);
    auto& formula = worldHPFormula.Of(worldHPMathExpression)
                        .Bind("base", worldHPBase)
                        .Bind("rate", ComputeWorldHPRate(tier))
                        .Bind("step", worldHPStep)
                        .Bind("tier", tier);
    // With three entries, tiers 1 and 2 read the list and tier 3 takes the formula. The rate has
    // been computed by now in both cases, so its failure reaches the caller for a listed tier too.
    return tier < std::ssize(worldHPList) ? worldHPList[tier - 1] : formula.EvalAsBigInt();
}

int GameProgressionData::WorldHPPercent(int world) const {
    if (worldHPModifier.empty())
        return 100;
    // The check for an empty list must stay ahead of this, as std::clamp needs an upper bound no
    // lower than 1.
    const int index = std::clamp(world, 1, static_cast<int>(worldHPModifier.size())) - 1;
    return Base::RoundToInt(worldHPModifier[index] * 100);
}

BigInteger GameProgressionData::ComputeWorldGoldEarningsAtTier(int tier) const {
    return goldFormula.Of(worldEarningsPerTierExpression).Bind("tier", tier).EvalAsBigInt();
}

BigInteger GameProgressionData::ComputeShardsEarningsPerTier(int tier) const {
    return shardsFormula.Of(shardsEarningsPerTierExpression).Bind("tier", tier).EvalAsBigInt();
}

BigInteger GameProgressionData::ComputeShardsEarningsPerTier(int fromTier, int toTier) const {
    BigInteger total;
    // The counter is wider than int, so the loop still ends when toTier is the largest int.
    for (int64_t tier = fromTier; tier <= toTier; ++tier)
        total += ComputeShardsEarningsPerTier(static_cast<int>(tier));
    return total;
}

BigInteger GameProgressionData::ComputeBossRegenPerTier(const BigInteger& worldHP, int tier,
                                                        int regenReductionPercent) const {
    const auto evaluate = [&] { return EvaluateForBoss(bossRegenFormula.Of(bossRegenMathExpression), worldHP, tier); };
    // The result of this first run is dropped. The evaluation below stands outside Guarded, so its
    // failure goes on to the caller.
    if (!bossRegenFormula.IsCached())
        Base::Log::Guarded("The boss regeneration formula", evaluate);

    const BigInteger regen = evaluate();
    if (regenReductionPercent <= 0)
        return regen;
    // A reduction above 100 percent would turn the regeneration negative and drain the boss, hence
    // the lower bound of 0.
    return BigInteger::Max(regen - RationalCeil(regen, regenReductionPercent, 100), 0);
}

BigInteger GameProgressionData::ComputeGaugeRegenHP(const BigInteger& worldHP, int tier) const {
    return EvaluateForBoss(gaugeHPFormula.Of(gaugeRegenHPMathExpression), worldHP, tier);
}

BigInteger GameProgressionData::ComputeGaugeRegenRefill(const BigInteger& worldHP, int tier) const {
    return EvaluateForBoss(gaugeRefillFormula.Of(gaugeRegenRefillMathExpression), worldHP, tier);
}

}  // namespace Game
