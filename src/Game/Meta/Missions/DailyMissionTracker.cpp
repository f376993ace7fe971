/*
 * Copies a counter's value into a mission's progress and announces each value it accepts. The
 * constructor does this too, so listeners can hear from a tracker before its owner has finished
 * storing it.
 */
#include "Game/Meta/Missions/DailyMissionTracker.h"

#include "Game/Data/Statistics/StatisticsData.h"

namespace Game {

DailyMissionTracker::DailyMissionTracker(Base::Ref<DailyMission> mission) : dailyMission(mission) {
    InitProgression();
}

bool DailyMissionTracker::RewardIsCollected() const {
    return StatisticsData::Instance()->CheckDailyMissionRewardCollected(*dailyMission);
}

void DailyMissionTracker::InitProgression() {
    SetProgression(StatisticsData::Instance()->Get(CounterOf(dailyMission->missionType)));
}

void DailyMissionTracker::SetProgression(int progression) {
    // With a goal of 10, a value of 12 is stored and a later 13 is dropped, so
    // OnMissionCollectable is not raised again for it.
    if (RewardIsCollected() || RewardIsReady())
        return;
    currentProgression = progression;
    Base::Log::Guarded("Cannot announce a mission's progress", [this] {
        OnMissionProgress.Raise(dailyMission->missionType);
        if (RewardIsReady())
            OnMissionCollectable.Raise();
    });
}

}  // namespace Game
