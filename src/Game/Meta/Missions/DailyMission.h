#pragma once

#include "Game/Data/Statistics/Statistic.h"
#include "Game/Meta/Achievements/AchievementStep.h"

namespace Game {

enum class DailyMissionType {
    DestroyBlocksManually = 0,
    DefeatBossesAppOpened = 1,
    PerformCriticalHits = 2,
    PurchaseUpgrades = 3,
    DestroyBlocksWithPet = 4,
    CollectEggs = 5,
    WatchAds = 6,
    OpenGiftBoxes = 7,
    UsePowerUps = 8,  // nothing feeds its counter, so it never progresses
    PurchaseOnceInTheShop = 9,
};

// The daily counter that a kind of mission reads. Throws RangeError for a value that is no kind.
Statistic CounterOf(DailyMissionType type);

// Something to do a number of times today. Its place in the day's list decides which of its three steps holds.
class DailyMission : public Engine::Asset {
public:
    using DailyMissionType = Game::DailyMissionType;
    enum class Difficulty { Easy = 0, Medium = 1, Hard = 2 };

    // "Easy_CollectEggs", the difficulty, and what was paid.
    static inline Base::Event<std::string, int, MetaRewards> onDailyMissionRewardsCollectedAnalytics;

    std::string MissionTitle() const;

    Difficulty GetDifficulty() const { return difficulty; }
    void SetDifficulty(Difficulty value) { difficulty = value; }
    void SetDifficultyByMissionIndex(int missionIndex);

    const AchievementStep& GetStepAtDifficulty(Difficulty wanted) const;
    const AchievementStep& GetStep() const { return GetStepAtDifficulty(difficulty); }
    const MetaRewards& GetRewardsAtDifficulty(Difficulty wanted) const { return GetStepAtDifficulty(wanted).Rewards(); }
    const MetaRewards& GetRewards() const { return GetStep().Rewards(); }

    // The goal is reached, whether or not the reward has been collected.
    bool IsReady() const;
    // Pays without asking IsReady, saves the profile and marks the slot. The caller saves the statistics.
    void CollectRewardsAtDifficulty(Difficulty wanted) const;
    void CollectReward() const { CollectRewardsAtDifficulty(difficulty); }

    void Check() const override;

    int ID = 0;  // saves store it
    Base::OptionalRef<Engine::Sprite> missionIcon;
    std::string missionTitleKeyID;
    AchievementStep easy;
    AchievementStep medium;
    AchievementStep hard;
    DailyMissionType missionType{};

private:
    Difficulty difficulty = Difficulty::Easy;

    DESCRIBE(DailyMission, Engine::Asset, ID, missionIcon, missionTitleKeyID, easy, medium, hard, missionType)
};

}  // namespace Game
