#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Game/Data/Statistics/Statistic.h"
#include "Game/Meta/Achievements/AchievementTracker.h"

#include <map>

namespace Game {

// Keeps a tracker on every achievement of StatisticsData, so that the HUD hears when one can be collected.
class AchievementTrackerSystem : public Engine::Behaviour {
public:
    // Once the saves have loaded. It announces at once whatever is already waiting.
    void Init();

    // Throws where no achievement follows that counter.
    const AchievementTracker& Tracker(Statistic statistic) const { return trackers.at(statistic); }
    bool AnyAchievementCollectable() const;

private:
    void OnDestroy() override { RemoveListeners(); }

    void AddListeners();
    void RemoveListeners();
    void OnCounterChanged(Statistic statistic, int value);
    void OnBiomesFoundChanged(int biomeID, int count);
    void OnStatisticsDataDeleted();

    std::map<Statistic, AchievementTracker> trackers;
    std::vector<BiomeAchievementTracker> biomeTrackers;

    DESCRIBE(AchievementTrackerSystem, Engine::Behaviour)
};

}  // namespace Game
