#pragma once

#include "Base/BigInteger.h"
#include "Game/Pets/Eggs/EggReward.h"

#include <string>
#include <vector>

namespace Game {

// What a stretch of time away from the game, or a paid time skip, earns: where the player lands and what is paid.
// The hub makes it (GameManager::CalculateTimeSkipRewards) and changes nothing while doing so; ApplySkip pays it.
struct TimeSkipInfo {
    int startTier = 1;
    int reachedTier = 1;
    int newWorldIndex = 1;
    int worldsPassed = 0;  // bosses included
    Base::BigInteger blocksDestroyed;
    Base::BigInteger goldEarned;    // after the gold multiplier
    Base::BigInteger shardsEarned;  // with the shard bonuses and factor already in
    int TLECurrencyEarned = 0;
    std::vector<EggReward> eggRewards;  // one entry a pet
    int eggsAmount = 0;

    // Pays a time skip: tier, world, shards, gold and eggs, then saves.
    void ApplySkip(const std::string& origin) const;
    // For analytics: [{"petData":3,"eggCount":2}, {...}]
    std::string SerializeEggsList() const;
    static std::string SerializeEggReward(const EggReward& reward);
    std::string ToString() const;
};

}  // namespace Game
