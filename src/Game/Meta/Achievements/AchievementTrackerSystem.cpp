/*
 * Feeds the saved statistics into one tracker per achievement, keyed by statistic for the counters
 * and by biome id for the biomes. Init subscribes to the change events and then loads the current
 * values; from then on each event hands its new value to the matching tracker, which announces a
 * goal being crossed.
 */
#include "Game/Meta/Achievements/AchievementTrackerSystem.h"

#include "Game/Data/Statistics/StatisticsData.h"
#include "Game/World/Biomes/BiomesList.h"

namespace Game {

REGISTER(AchievementTrackerSystem)

void AchievementTrackerSystem::Init() {
    // Dropping the old subscriptions first lets Init run again without a change being handled
    // twice.
    RemoveListeners();
    AddListeners();

    const StatisticsData& statistics = *StatisticsData::Instance();
    const BiomesList& biomes = *BiomesList::Instance();
    biomeTrackers.assign(biomes.GetBiomesCount(), {});
    for (int id = 0; id < std::ssize(biomeTrackers); ++id) {
        // The saved list can be shorter than the list of biomes: with 5 saved counts, biome 5
        // starts at 0.
        const int timesFound = id < std::ssize(statistics.BiomesFound()) ? statistics.BiomesFound()[id] : 0;
        biomeTrackers[id].Init(statistics.GetBiomeFoundAchievement(biomes.GetBiomeByID(id)), timesFound);
    }
    for (const auto& row : StatisticsData::CounterAchievements())
        trackers[row.statistic].Init(statistics.*row.field, statistics.Get(row.statistic));
}

void AchievementTrackerSystem::AddListeners() {
    for (const auto& row : StatisticsData::CounterAchievements()) {
        // Captured by value, since the handler outlives this loop.
        const Statistic statistic = row.statistic;
        StatisticsData::ChangeEvent(statistic).Add(
            this, [this, statistic](int value) { OnCounterChanged(statistic, value); });
    }
    StatisticsData::onBiomesFoundChanged.Add(this, &AchievementTrackerSystem::OnBiomesFoundChanged);
    StatisticsData::onStatisticsDataDeleted.Add(this, &AchievementTrackerSystem::OnStatisticsDataDeleted);
}

void AchievementTrackerSystem::RemoveListeners() {
    for (const auto& row : StatisticsData::CounterAchievements())
        StatisticsData::ChangeEvent(row.statistic).RemoveAll(this);
    StatisticsData::onBiomesFoundChanged.RemoveAll(this);
    StatisticsData::onStatisticsDataDeleted.RemoveAll(this);
}

bool AchievementTrackerSystem::AnyAchievementCollectable() const {
    return std::ranges::any_of(trackers, [](const auto& entry) { return entry.second.IsCollectable(); }) ||
           std::ranges::any_of(biomeTrackers, &BiomeAchievementTracker::IsCollectable);
}

void AchievementTrackerSystem::OnCounterChanged(Statistic statistic, int value) {
    // In the first run every tier is a record.
    if (statistic == Statistic::HighestTierReached && StatisticsData::Instance()->TimeTravelsPerformed() == 0)
        return;
    trackers[statistic].SetProgression(value);
}

void AchievementTrackerSystem::OnBiomesFoundChanged(int biomeID, int count) {
    // An id outside the list that Init built throws.
    biomeTrackers.at(biomeID).SetProgression(count);
}

void AchievementTrackerSystem::OnStatisticsDataDeleted() {
    // Only the progress is cleared; the tracker keeps its achievement.
    for (auto& [statistic, tracker] : trackers)
        tracker.Reset();
}

}  // namespace Game
