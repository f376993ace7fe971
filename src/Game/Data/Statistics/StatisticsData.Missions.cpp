/*
 * Chooses, restores and tracks the day's missions in two parallel vectors: the mission objects and
 * their saved records, matched by slot. A new day fills the slots from the permanent missions and
 * a shuffled pool, while loading starts from the records and looks the missions up by ID. Both
 * paths then set each mission's difficulty from its slot. The queries on rewards depend on the two
 * vectors having the same length, so whatever replaces one must replace the other.
 */
#include "Game/Data/Statistics/StatisticsData.h"

#include "Game/Data/Design/GameParametersData.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/Saving/BaseData.h"
#include "Game/Meta/Missions/DailyMissionsList.h"
#include "Hollowpine/Extensions/ListExtensions.h"

namespace Game {
namespace {

using Missions = std::vector<Base::Ref<DailyMission>>;

// Negative, so GetDailyMissionByID turns it straight back into an empty slot.
constexpr int kNoMission = -1;

int IDOf(const Base::Ref<DailyMission>& mission) {
    return mission ? mission->ID : kNoMission;
}

Missions ShuffledPool() {
    // A copy, so that erasing and shuffling leave the shared list as it was.
    Missions pool = DailyMissionsList::Instance()->dailyMissions;
    if (!PlayerData::Instance()->GetPowerUpSavableData(static_cast<int>(PowerUpID::Meteor)).IsUnlocked) {
        const auto usesPowerUps = std::ranges::find(pool, DailyMissionType::UsePowerUps,
                                                    [](const auto& mission) { return mission->missionType; });
        if (usesPowerUps != pool.end())
            pool.erase(usesPowerUps);
    }
    Hollowpine::Shuffle(pool);
    return pool;
}

}  // namespace

int StatisticsData::DailyMissionsCount() {
    // A negative count passed to resize or assign would turn into a huge unsigned size.
    return std::max(DesignData().GetGameParametersData()->DailyMissionsCount(), 0);
}

std::vector<int> StatisticsData::GetDailyMissionsIDs() const {
    std::vector<int> ids;
    std::ranges::transform(currentDailyMissions, std::back_inserter(ids), IDOf);
    // With four slots and missions 7 and 2 held, the result is 7, 2, -1, -1. Before any data is
    // cached, all four are -1.
    ids.resize(DailyMissionsCount(), kNoMission);
    return ids;
}

Base::Ref<DailyMission> StatisticsData::GetDailyMissionByID(int ID) {
    if (ID < 0)
        return nullptr;
    const DailyMissionsList& list = *DailyMissionsList::Instance();
    // Permanent missions are searched first, so they win if an ID occurs in both lists.
    for (const Missions* missions : {&list.permanentDailyMissions, &list.dailyMissions}) {
        if (const auto found = std::ranges::find(*missions, ID, IDOf); found != missions->end())
            return *found;
    }
    return nullptr;
}

void StatisticsData::RandomizeNewDailyMissions() {
    // Must come before the draw: a later first call would run CacheData, which clears the missions
    // just chosen.
    CacheDataOnce();
    currentDailyMissions = DailyMissionsList::Instance()->permanentDailyMissions;
    std::ranges::copy(ShuffledPool(), std::back_inserter(currentDailyMissions));
    // Permanent missions stand in front, so the cut falls on the pool first. With three slots, one
    // permanent mission and five in the pool, two shuffled ones stay; with too few missions the
    // last slots are null.
    currentDailyMissions.resize(DailyMissionsCount());
    AssignDifficulties();

    dailyMissionDatas.clear();
    for (const auto& mission : currentDailyMissions)
        dailyMissionDatas.push_back({.ID = IDOf(mission)});
}

void StatisticsData::ClearDailyMissions() {
    currentDailyMissions.assign(DailyMissionsCount(), nullptr);
    dailyMissionDatas.assign(currentDailyMissions.size(), {.ID = kNoMission});
}

void StatisticsData::RestoreDailyMissions(std::string_view saved) {
    dailyMissionDatas = BaseData::TryParseDailyMissionDataArray(saved, DailyMissionsCount());
    currentDailyMissions.clear();
    for (const BaseData::DailyMissionData& slot : dailyMissionDatas)
        currentDailyMissions.push_back(GetDailyMissionByID(slot.ID));
    AssignDifficulties();
}

// The mission objects belong to the shared list and carry the difficulty themselves, so this has
// to run again whenever the slots are refilled.
void StatisticsData::AssignDifficulties() {
    for (int slot = 0; slot < std::ssize(currentDailyMissions); ++slot) {
        if (currentDailyMissions[slot])
            currentDailyMissions[slot]->SetDifficultyByMissionIndex(slot);
    }
}

bool StatisticsData::AnyDailyMissionRewardIsReady() const {
    return std::ranges::any_of(currentDailyMissions, [](const auto& mission) { return mission && mission->IsReady(); });
}

bool StatisticsData::CheckDailyMissionRewardCollected(const DailyMission& dailyMission) const {
    for (size_t slot = 0; slot < currentDailyMissions.size(); ++slot) {
        // Compares the object itself, not its ID; a mission outside today's slots yields false.
        if (currentDailyMissions[slot] == &dailyMission && dailyMissionDatas[slot].rewardCollected)
            return true;
    }
    return false;
}

void StatisticsData::SetDailyMissionRewardCollected(const DailyMission& dailyMission) {
    for (size_t slot = 0; slot < currentDailyMissions.size(); ++slot) {
        if (currentDailyMissions[slot] == &dailyMission)
            dailyMissionDatas[slot].rewardCollected = true;
    }
    // Counted anew from the records rather than increased, so marking the same mission twice still
    // counts it once.
    SetDailyMissionsCompleted(DailyMissionsRewardCollectedCount());
}

int StatisticsData::DailyMissionsRewardCollectedCount() const {
    return static_cast<int>(std::ranges::count(dailyMissionDatas, true, &BaseData::DailyMissionData::rewardCollected));
}

}  // namespace Game
