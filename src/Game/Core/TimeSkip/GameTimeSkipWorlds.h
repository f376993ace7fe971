#pragma once

#include "Game/Core/Earnings.h"
#include "Game/Core/TimeSkip/TimeSkipSimulation.h"

namespace Game {

class GameManager;
class GameProgressionData;

// The worlds of the running game as the time-skip walk sees them, with the bonuses of this moment. What depends on
// the tier alone is worked out once a tier, since a long absence walks thousands of worlds.
class GameTimeSkipWorlds final : public TimeSkipSimulation::Worlds {
public:
    explicit GameTimeSkipWorlds(const GameManager& hub);

    TimeSkipSimulation::World Generate(int tier, int world, int size, bool isBoss) override;
    Base::BigInteger WorldGold(int tier) override;
    Base::BigInteger BossShards(int tier) override;
    Base::BigInteger GaugeHP(const Base::BigInteger& bossHP, int tier) override;
    Base::BigInteger GaugeRefill(const Base::BigInteger& bossHP, int tier) override;
    int DrawWorldSize(int min, int max) override;

private:
    const GameProgressionData& progression;
    Earnings earnings;
    bool goldBoosted;
    float worldHPReduction, bossHPReduction;
    int baseHPTier = 0;
    Base::BigInteger baseHP;
};

}  // namespace Game
