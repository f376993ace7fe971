#pragma once

#include "Game/Meta/Missions/DailyMission.h"

namespace Game {

// The progress of one of today's missions. It stops at the first value that reaches the goal.
class DailyMissionTracker {
public:
    // What a listener of these throws is logged, and goes no further.
    static inline Base::Event<DailyMissionType> OnMissionProgress;
    static inline Base::Event<> OnMissionCollectable;

    explicit DailyMissionTracker(Base::Ref<DailyMission> mission);

    Base::Ref<DailyMission> GetDailyMission() const { return dailyMission; }
    int CurrentProgression() const { return currentProgression; }
    int MaxProgression() const { return dailyMission->GetStep().StepValue(); }
    bool RewardIsReady() const { return currentProgression >= MaxProgression(); }
    bool RewardIsCollected() const;

    void InitProgression();
    void SetProgression(int progression);
    void Reset() { currentProgression = 0; }

private:
    Base::Ref<DailyMission> dailyMission;
    int currentProgression = 0;
};

}  // namespace Game
