/*
 * Ties a mission's kind to a daily counter, and its difficulty to one of three steps that hold a
 * goal and rewards. The place in the day's list sets the difficulty, GetStep follows it, and
 * IsReady compares the live counter with that step's goal. CollectRewardsAtDifficulty takes its
 * difficulty from the caller instead, so it can pay a step other than the current one.
 */
#include "Game/Meta/Missions/DailyMission.h"

#include "Base/Errors.h"
#include "Base/Text.h"
#include "Engine/Rendering/Sprite.h"
#include "Game/Data/Design/GameParametersData.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/Statistics/StatisticsData.h"
#include "Game/Meta/Missions/DailyMissionsList.h"
#include "QZR/Localization/Localization.h"

namespace Game {

REGISTER(DailyMission)
REGISTER(DailyMissionsList)

Statistic CounterOf(DailyMissionType type) {
    switch (type) {
    case DailyMissionType::DestroyBlocksManually: return Statistic::DailyBlocksDestroyed;
    case DailyMissionType::DefeatBossesAppOpened: return Statistic::DailyBossesDefeated;
    case DailyMissionType::PerformCriticalHits: return Statistic::DailyCriticalHits;
    case DailyMissionType::PurchaseUpgrades: return Statistic::DailyUpgradesPurchased;
    case DailyMissionType::DestroyBlocksWithPet: return Statistic::DailyBlocksDestroyedWithPet;
    case DailyMissionType::CollectEggs: return Statistic::DailyEggsCollected;
    case DailyMissionType::WatchAds: return Statistic::DailyAdsWatched;
    case DailyMissionType::OpenGiftBoxes: return Statistic::DailyGiftBoxesOpened;
    case DailyMissionType::UsePowerUps: return Statistic::DailyUsedPowerUps;
    case DailyMissionType::PurchaseOnceInTheShop: return Statistic::PurchaseOnceInTheShop;
    }
    // Reached only by a value outside the enum, such as a number cast to it. The switch has no
    // default case, so compilers can warn when a new kind lacks a counter.
    throw Base::RangeError("{} is no kind of mission.", static_cast<int>(type));
}

std::string DailyMission::MissionTitle() const {
    return QZR::Localization::Localize(missionTitleKeyID);
}

void DailyMission::SetDifficultyByMissionIndex(int missionIndex) {
    // Easy places come first, then medium, and the rest are hard. With 2 easy and 1 medium,
    // indices 0 and 1 are easy, 2 is medium, and 3 onwards is hard.
    const GameParametersData& parameters = *DesignData().GetGameParametersData();
    if (missionIndex < parameters.dailyMissionsEasyCount)
        difficulty = Difficulty::Easy;
    else if (missionIndex < parameters.dailyMissionsEasyCount + parameters.dailyMissionsMediumCount)
        difficulty = Difficulty::Medium;
    else
        difficulty = Difficulty::Hard;
}

const AchievementStep& DailyMission::GetStepAtDifficulty(Difficulty wanted) const {
    switch (wanted) {
    case Difficulty::Medium: return medium;
    case Difficulty::Hard: return hard;
    default: return easy;
    }
}

bool DailyMission::IsReady() const {
    return StatisticsData::Instance()->Get(CounterOf(missionType)) >= GetStep().StepValue();
}

void DailyMission::CollectRewardsAtDifficulty(Difficulty wanted) const {
    const std::string difficultyName(Base::EnumName(wanted));
    const AchievementStep& step = GetStepAtDifficulty(wanted);
    // Medium gives "meta_reward_daily_mission_medium"; the event below keeps the enum's own
    // spelling, as in "Medium_CollectEggs".
    step.CollectRewards(true, "meta_reward_daily_mission_" + Base::ToLowerAscii(difficultyName));
    onDailyMissionRewardsCollectedAnalytics.Raise(fmt::format("{}_{}", difficultyName, Base::EnumName(missionType)),
                                                  static_cast<int>(wanted), step.Rewards());
    // Saved after the payment, so that the stored profile can include what was just paid.
    PlayerData::Instance()->SaveData();
    StatisticsData::Instance()->SetDailyMissionRewardCollected(*this);
}

void DailyMission::Check() const {
    QZR::Localization::RequireKnownKey(missionTitleKeyID);
}

}  // namespace Game
