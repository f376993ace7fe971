/*
 * Answers the questions of the time-skip walk from the running game's design data, earnings and
 * bonuses. The constructor takes the boost flag, the earnings and both HP reductions once, and the
 * overrides then reuse them for the whole walk.
 */
#include "Game/Core/TimeSkip/GameTimeSkipWorlds.h"

#include "Base/Random.h"
#include "Game/Core/GameManager.h"
#include "Game/Data/Design/GameProgressionData.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/World/GeneratedWorldInfo.h"
#include "Game/World/WorldManager.h"

namespace Game {

using Base::BigInteger;

// Bonuses that change later don't reach this object, so each walk that should see them needs a new
// one.
GameTimeSkipWorlds::GameTimeSkipWorlds(const GameManager& hub)
    : progression(*DesignData().GetGameProgression()),
      earnings(hub.GetEarnings()),
      goldBoosted(hub.GoldBoostEnabled()),
      worldHPReduction(WorldManager::GetWorldHPReductionPercent(false)),
      bossHPReduction(WorldManager::GetWorldHPReductionPercent(true)) {}

TimeSkipSimulation::World GameTimeSkipWorlds::Generate(int tier, int world, int size, bool isBoss) {
    // baseHPTier starts at 0, so the first call for any other tier fills the cache; later worlds
    // of that tier reuse it.
    if (tier != baseHPTier) {
        baseHP = progression.BaseWorldHP(tier);
        baseHPTier = tier;
    }
    return {progression.ComputeWorldHP(baseHP, tier, world, isBoss ? bossHPReduction : worldHPReduction, isBoss),
            GeneratedWorldInfo::BlocksCount(size, isBoss)};
}

BigInteger GameTimeSkipWorlds::WorldGold(int tier) {
    BigInteger gold = GameManager::GetOverallVoxelEarningsAtTier(tier);
    // The boost is applied here because the walk itself knows nothing of it.
    return goldBoosted ? gold * 2 : gold;
}

BigInteger GameTimeSkipWorlds::BossShards(int tier) {
    return earnings.Shards(progression.ComputeShardsEarningsPerTier(tier));
}

BigInteger GameTimeSkipWorlds::GaugeHP(const BigInteger& bossHP, int tier) {
    return progression.ComputeGaugeRegenHP(bossHP, tier);
}

BigInteger GameTimeSkipWorlds::GaugeRefill(const BigInteger& bossHP, int tier) {
    return progression.ComputeGaugeRegenRefill(bossHP, tier);
}

int GameTimeSkipWorlds::DrawWorldSize(int min, int max) {
    // The + 1 lets max itself be drawn: sizes 3 to 5 ask for Range(3, 6).
    return Base::Random::Range(min, max + 1);
}

}  // namespace Game
