/*
 * Keeps one tracker for each kind of mission in today's list and feeds it from the statistics
 * counters. A listener on each followed counter passes new values to the tracker of its kind, or
 * drops them when today has no such mission. A new connection day rebuilds the trackers, and
 * deleted statistics set their progress back to zero.
 */
#include "Game/Meta/Missions/DailyMissionTrackerSystem.h"

#include "Game/Core/GameManager.h"
#include "Game/Data/Statistics/StatisticsData.h"
#include "Game/Meta/Missions/DailyMissionsSystem.h"

namespace Game {
namespace {

using enum DailyMissionType;

constexpr DailyMissionType kFollowedTypes[] = {
    DestroyBlocksManually,
    DefeatBossesAppOpened,
    PerformCriticalHits,
    PurchaseUpgrades,
    DestroyBlocksWithPet,
    CollectEggs,
    WatchAds,
    OpenGiftBoxes,
    PurchaseOnceInTheShop,
};

}  // namespace

REGISTER(DailyMissionTrackerSystem)

void DailyMissionTrackerSystem::Initialize() {
    BuildTrackers();
    // Removing first lets Initialize run again without adding a second set of listeners, which
    // would handle each change twice.
    RemoveListeners();
    AddListeners();
}

const DailyMissionTracker* DailyMissionTrackerSystem::GetDailyMissionTracker(DailyMissionType type) const {
    const auto found = trackers.find(type);
    // Points into the map, so it is valid only until BuildTrackers next clears it; look the
    // tracker up again after a new day.
    return found == trackers.end() ? nullptr : &found->second;
}

bool DailyMissionTrackerSystem::HasDailyMissionRewardsNotCollected() const {
    return std::ranges::any_of(
        trackers, [](const auto& entry) { return entry.second.RewardIsReady() && !entry.second.RewardIsCollected(); });
}

void DailyMissionTrackerSystem::AddListeners() {
    // The counter's event carries only the value, so each listener captures the kind it serves.
    for (const DailyMissionType type : kFollowedTypes)
        StatisticsData::ChangeEvent(CounterOf(type)).Add(this, [this, type](int value) {
            OnCounterChanged(type, value);
        });
    GameManager::onNewConnectionDay.Add(this, &DailyMissionTrackerSystem::BuildTrackers);
    StatisticsData::onStatisticsDataDeleted.Add(this, &DailyMissionTrackerSystem::OnStatisticsDataDeleted);
}

void DailyMissionTrackerSystem::RemoveListeners() {
    for (const DailyMissionType type : kFollowedTypes)
        StatisticsData::ChangeEvent(CounterOf(type)).RemoveAll(this);
    GameManager::onNewConnectionDay.RemoveAll(this);
    StatisticsData::onStatisticsDataDeleted.RemoveAll(this);
}

void DailyMissionTrackerSystem::BuildTrackers() {
    trackers.clear();
    for (const auto& mission : DailyMissionsSystem::GetCurrentDailyMissions()) {
        // try_emplace keeps the first mission of a kind and leaves the map unchanged for a later
        // one.
        if (!trackers.try_emplace(mission->missionType, mission).second)
            Base::Log::Error("{} is today's second mission of its kind, and is not tracked.", mission->AssetName());
    }
}

void DailyMissionTrackerSystem::OnCounterChanged(DailyMissionType type, int value) {
    if (const auto found = trackers.find(type); found != trackers.end())
        found->second.SetProgression(value);
}

void DailyMissionTrackerSystem::OnStatisticsDataDeleted() {
    // Reset keeps the mission and raises no event; the next counter change can then move the
    // progress again.
    for (auto& [type, tracker] : trackers)
        tracker.Reset();
}

}  // namespace Game
