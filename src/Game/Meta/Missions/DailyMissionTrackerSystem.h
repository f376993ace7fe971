#pragma once

#include "Game/Meta/Missions/DailyMissionTracker.h"
#include "QZR/Core/Singleton.h"

#include <map>

namespace Game {

// Keeps a tracker on each of today's missions.
class DailyMissionTrackerSystem : public QZR::Singleton<DailyMissionTrackerSystem> {
public:
    // Once the saves have loaded.
    void Initialize();

    // Null when no mission of today is of that kind. Good until the day changes.
    const DailyMissionTracker* GetDailyMissionTracker(DailyMissionType type) const;
    bool HasDailyMissionRewardsNotCollected() const;

private:
    void OnDestroy() override { RemoveListeners(); }

    void AddListeners();
    void RemoveListeners();
    void BuildTrackers();
    void OnCounterChanged(DailyMissionType type, int value);
    void OnStatisticsDataDeleted();

    std::map<DailyMissionType, DailyMissionTracker> trackers;

    DESCRIBE(DailyMissionTrackerSystem, QZR::SingletonBase, HasDailyMissionRewardsNotCollected)
};

}  // namespace Game
