/*
 * Links achievements to the statistics that they measure, and reads or resets their levels.
 * Achievements based on a counter are described by one table, which both the reward check and the
 * reset walk through, so a new row is covered by both. Biome achievements are kept in a list of
 * their own and are matched by position, with the found biomes as well as with the saved levels.
 * The order of that list must therefore stay the same between saving levels and setting them
 * again.
 */
#include "Game/Data/Statistics/StatisticsData.h"

#include "Game/Meta/Achievements/Achievement.h"
#include "Game/World/Biomes/Biome.h"

namespace Game {

std::span<const StatisticsData::CounterAchievement> StatisticsData::CounterAchievements() {
// Builds a row from a member pointer, the counter it is measured by and a text made from the
// field's name: achievementTimeTravels gives "achievementTimeTravelsLevel", though its counter is
// TimeTravelsPerformed. Renaming a field therefore changes its text too.
#define ORBIX_ROW(field, counter) {&StatisticsData::field, Statistic::counter, #field "Level"}
    // Static, so the span that is returned stays valid after the call.
    static constexpr CounterAchievement kAchievements[] = {
        ORBIX_ROW(achievementBlocksDestroyed, BlocksDestroyed),
        ORBIX_ROW(achievementBossesDefeated, BossesDefeated),
        ORBIX_ROW(achievementCriticalHits, CriticalHits),
        ORBIX_ROW(achievementUpgradesPurchased, UpgradesPurchased),
        ORBIX_ROW(achievementGemstonesBlocksDestroyed, GemstonesBlocksDestroyed),
        ORBIX_ROW(achievementEggsCollected, EggsCollected),
        ORBIX_ROW(achievementHighestTierReached, HighestTierReached),
        ORBIX_ROW(achievementTimeTravels, TimeTravelsPerformed),
        ORBIX_ROW(achievementAdsWatched, AdsWatched),
        ORBIX_ROW(achievementGiftBoxesOpened, GiftBoxesOpened),
        ORBIX_ROW(achievementDailyMissionsCompleted, DailyMissionsCompleted),
        ORBIX_ROW(achievementDailyRewardsCollected, DailyRewardsCollected),
        ORBIX_ROW(achievementTempBoostsActivated, TempBoostsActivated),
        ORBIX_ROW(achievementPowerUpUsed, PowerUpsUsed),
        ORBIX_ROW(achievementPowerUpCooldownSkipped, PowerUpsCooldownSkipped),
        ORBIX_ROW(achievementPowerUpBlocksDestroyed, PowerUpsBlocksDestroyed),
    };
    return kAchievements;
}

Base::Ref<Achievement_BiomeFound> StatisticsData::GetBiomeFoundAchievement(Base::Ref<Biome> biome) const {
    const auto found = std::ranges::find_if(biomesFoundAchievements,
                                            [&](const auto& achievement) { return achievement->GetBiome() == biome; });
    // Null when no achievement in the list belongs to `biome`, so callers have to check.
    return found == biomesFoundAchievements.end() ? nullptr : *found;
}

bool StatisticsData::AnyAchievementRewardIsReady() const {
    // Entry n of one list belongs to entry n of the other. The lengths may differ: with 3 biomes
    // found and 5 achievements, only the first 3 pairs are looked at.
    for (size_t biome = 0; biome < std::min(biomesFound.size(), biomesFoundAchievements.size()); ++biome) {
        if (biomesFoundAchievements[biome]->IsRewardReadyAt(biomesFound[biome]))
            return true;
    }
    return std::ranges::any_of(CounterAchievements(), [this](const CounterAchievement& row) {
        // A row holds a pointer to a member and not an object, so one shared table serves any
        // instance; `this` supplies the achievement and Get its current count.
        return (this->*row.field)->IsRewardReadyAt(Get(row.statistic));
    });
}

// One level for each biome achievement, in list order, which is the form that SetBiomesFoundLevels
// takes back.
std::vector<int> StatisticsData::BiomesFoundLevels() const {
    std::vector<int> levels;
    for (const auto& achievement : biomesFoundAchievements)
        levels.push_back(achievement->Level());
    return levels;
}

// Those beyond `levels` go to 0.
void StatisticsData::SetBiomesFoundLevels(std::span<const int> levels) {
    // The loop runs over the achievements, so surplus levels are ignored: with 4 achievements, {2,
    // 1} sets 2, 1, 0, 0.
    for (size_t biome = 0; biome < biomesFoundAchievements.size(); ++biome)
        biomesFoundAchievements[biome]->SetLevel(biome < levels.size() ? levels[biome] : 0);
}

void StatisticsData::ResetAchievements() {
    for (const CounterAchievement& row : CounterAchievements())
        (this->*row.field)->SetLevel(0);
    // An empty span puts every biome achievement at 0. Only levels are reset here; the counters
    // and biomesFound keep their values.
    SetBiomesFoundLevels({});
}

}  // namespace Game
