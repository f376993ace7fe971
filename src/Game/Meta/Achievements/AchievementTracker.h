#pragma once

#include "Game/Meta/Achievements/Achievement.h"

namespace Game {

// Follows the counter of one achievement, and announces the moment at which it crosses the next goal. Each kind of
// achievement has an event of its own.
template <class Kind>
class AchievementTrackerOf {
public:
    static inline Base::Event<> OnAchievementCollectable;

    void Init(Base::Ref<Kind> tracked, int progression) {
        achievement = tracked;
        SetProgression(progression);
    }

    Base::Ref<Kind> GetAchievement() const { return achievement; }
    int CurrentProgression() const { return currentProgression; }
    bool RewardIsReady() const { return currentProgression >= achievement->GetNextLevelProgression(); }

    bool IsCollectable() const { return achievement && !achievement->IsMaxLevel() && RewardIsReady(); }

    // A completed achievement ignores it.
    void SetProgression(int progression) {
        if (!achievement || achievement->IsMaxLevel())
            return;
        const bool wasReady = RewardIsReady();
        currentProgression = progression;
        if (RewardIsReady() && !wasReady)
            OnAchievementCollectable.Raise();
    }

    void Reset() { currentProgression = 0; }

private:
    Base::Ref<Kind> achievement;
    int currentProgression = 0;
};

using AchievementTracker = AchievementTrackerOf<Achievement>;
using BiomeAchievementTracker = AchievementTrackerOf<Achievement_BiomeFound>;

}  // namespace Game
