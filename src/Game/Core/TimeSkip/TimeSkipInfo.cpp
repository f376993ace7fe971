/*
 * Pays out a finished time-skip calculation and writes it as text for analytics and logs.
 * ApplySkip moves the player first, then adds the earnings, and saves at the end.
 */
#include "Game/Core/TimeSkip/TimeSkipInfo.h"

#include "Game/Core/GameManager.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/Statistics/StatisticsData.h"
#include "Game/Data/WorldData.h"
#include "Game/Events/TLEManager.h"
#include "Game/Pets/PetData.h"

#include <fmt/format.h>

namespace Game {

void TimeSkipInfo::ApplySkip(const std::string& origin) const {
    WorldData& position = *WorldData::Instance();
    // Compared before SetTierCount runs; afterwards the two tiers would no longer differ and the
    // world below could stay where it was.
    const bool tierChanged = reachedTier != position.TierCount();
    if (tierChanged)
        position.SetTierCount(reachedTier);
    // A skip forced to the next tier has passed no world, but must still leave the boss behind.
    if (worldsPassed > 0 || tierChanged)
        position.SetWorldCount(newWorldIndex);
    PlayerData& player = *PlayerData::Instance();
    if (shardsEarned > 0)
        player.AddShards(shardsEarned);
    if (goldEarned > 0)
        GameManager::AddGold(goldEarned);
    // The loot phase is checked at the moment of paying, so tokens calculated earlier are dropped
    // if it is no longer active.
    if (TLEManager::LootActive() && TLECurrencyEarned > 0)
        player.AddTLECurrency(TLECurrencyEarned, origin);
    for (const EggReward& reward : eggRewards)
        reward.ApplyReward("time_jump");
    // Saving comes last, so that it takes in the shards, gold, tokens and eggs added above.
    player.SaveData();
    StatisticsData::Instance()->SaveData();
}

std::string TimeSkipInfo::SerializeEggReward(const EggReward& reward) {
    // The doubled braces are fmt's escape for a single one. petData is dereferenced, so it must be
    // set.
    return fmt::format(R"({{"petData":{},"eggCount":{}}})", reward.petData->ID(), reward.eggCount);
}

std::string TimeSkipInfo::SerializeEggsList() const {
    // With no eggs the result is "[]", which is still a valid list.
    std::string text = "[";
    for (size_t index = 0; index < eggRewards.size(); ++index) {
        if (index > 0)
            text += ", ";
        text += SerializeEggReward(eggRewards[index]);
    }
    return text + "]";
}

std::string TimeSkipInfo::ToString() const {
    return fmt::format(
        "tier {} -> {}, world {}, {} worlds, {} blocks, {} gold, {} shards, {} event currency, {} eggs {}", startTier,
        reachedTier, newWorldIndex, worldsPassed, blocksDestroyed.ToString(), goldEarned.ToString(),
        shardsEarned.ToString(), TLECurrencyEarned, eggsAmount, SerializeEggsList());
}

}  // namespace Game
