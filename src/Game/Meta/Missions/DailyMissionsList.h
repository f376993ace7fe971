#pragma once

#include "Game/Meta/Missions/DailyMission.h"
#include "Hollowpine/Core/SingletonScriptableObject.h"

namespace Game {

// The missions that a day is drawn from. No two may be of one kind.
class DailyMissionsList : public Hollowpine::SingletonScriptableObject<DailyMissionsList> {
public:
    std::vector<Base::Ref<DailyMission>> permanentDailyMissions;  // at the head of every day's list
    std::vector<Base::Ref<DailyMission>> dailyMissions;

    DESCRIBE(DailyMissionsList, Engine::Asset, permanentDailyMissions, dailyMissions)
};

}  // namespace Game
