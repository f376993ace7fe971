#pragma once

#include "Base/BigInteger.h"

#include <cstdint>

namespace Game {

// The walk through worlds that prices an absence or a time skip, without a scene: the rules come in as numbers and
// the worlds from a source that the game, a test or a benchmark provides.
namespace TimeSkipSimulation {

struct World {
    Base::BigInteger hp;  // at least 1
    int blocksCount = 0;
};

// Where the numbers of worlds come from.
class Worlds {
public:
    virtual ~Worlds() = default;
    virtual World Generate(int tier, int world, int size, bool isBoss) = 0;
    // The gold of a whole world, with the gold boost already in.
    virtual Base::BigInteger WorldGold(int tier) = 0;
    // What beating this tier's boss pays, with the shard bonuses and factor.
    virtual Base::BigInteger BossShards(int tier) = 0;
    // The boss gauge: the HP it must lose, and what it regains a second.
    virtual Base::BigInteger GaugeHP(const Base::BigInteger& bossHP, int tier) = 0;
    virtual Base::BigInteger GaugeRefill(const Base::BigInteger& bossHP, int tier) = 0;
    // Both ends included.
    virtual int DrawWorldSize(int min, int max) = 0;
};

struct Rules {
    int64_t elapsedSeconds = 0;
    Base::BigInteger dps;  // pets and swipes together
    int tier = 1;
    int world = 1;
    int worldsPerTier = 10;  // the last one is the boss
    int minWorldSize = 3;
    int maxWorldSize = 5;
    int bossSize = 6;
    int bossStunSeconds = 0;  // whole seconds of stun
    int bossHPPercentageToStun = 80;
    int bossGoldExtraPercent = 0;
    bool startsOnEggsBiome = false;
    float eggProbabilityPercent = 0;  // a world that is not on the eggs biome
    int goldsMultiplier = 100;        // percent
    float eggsMultiplier = 100;       // percent
};

struct Result {
    int reachedTier = 1;
    int newWorldIndex = 1;
    int worldsPassed = 0;
    Base::BigInteger blocksDestroyed;
    Base::BigInteger goldEarned;
    Base::BigInteger shardsEarned;
    int eggDraws = 0;  // how many eggs to draw at the reached tier
};

Result Walk(const Rules& rules, Worlds& worlds);

// The egg count: every world passed on the eggs biome gives one, the others their chance each.
int EggCount(int worldsPassed, int worldsOnEggsBiome, float eggProbabilityPercent, float eggsMultiplier);

}  // namespace TimeSkipSimulation
}  // namespace Game
