#pragma once

#include "Game/Meta/Achievements/AchievementStep.h"

namespace Game {

class Biome;

// A row of goals for one lifetime counter. Its level is the number of steps collected, and StatisticsData saves it.
class BaseAchievement : public Engine::Asset {
public:
    static inline Base::Event<BaseAchievement&> onAchievementLevelChanged;
    static inline Base::Event<BaseAchievement&> onAchievementLevelUpgraded;  // after the change

    std::string AchievementTitle() const;
    std::string AchievementInfo() const;
    Base::Ref<Engine::Sprite> AchievementIcon() const { return _achievementIcon; }
    const std::vector<AchievementStep>& Steps() const { return _steps; }

    int Level() const { return _level; }
    bool IsMaxLevel() const { return _level == std::ssize(_steps); }
    // Clamps.
    void SetLevel(int level);
    void IncreaseLevel();
    // Never below 1.
    void DecreaseLevel();

    // Past the last step, these answer with the last step.
    int GetNextLevelProgression() const { return StepAt(_level).StepValue(); }
    const MetaRewards& GetRewardsAtLevel(int level) const { return StepAt(level).Rewards(); }
    const MetaRewards& GetRewardsAtCurrentLevel() const { return GetRewardsAtLevel(_level); }
    bool IsRewardReadyAt(int progression) const { return !IsMaxLevel() && progression >= GetNextLevelProgression(); }

    // Pays and saves the profile. The caller raises the level, and saves the statistics.
    void CollectRewardsAtLevel(int level) const;
    void CollectRewardsAtCurrentLevel() const { CollectRewardsAtLevel(_level); }

    void Check() const override;

private:
    const AchievementStep& StepAt(int level) const;

    std::string achievementTitleKeyID;
    std::string achievementInfoKeyID;
    Base::OptionalRef<Engine::Sprite> _achievementIcon;
    int _level = 0;
    std::vector<AchievementStep> _steps;

    DESCRIBE(BaseAchievement, Engine::Asset, achievementTitleKeyID, achievementInfoKeyID, _achievementIcon, _steps,
             Level, SetLevel)
};

// One of the sixteen that follow a counter.
class Achievement : public BaseAchievement {
public:
    int ID() const { return _ID; }

private:
    int _ID = 0;

    DESCRIBE(Achievement, BaseAchievement, _ID)
};

// Counts the visits to one biome.
class Achievement_BiomeFound : public BaseAchievement {
public:
    Base::Ref<Biome> GetBiome() const { return _biome; }

private:
    Base::Ref<Biome> _biome;

    DESCRIBE(Achievement_BiomeFound, BaseAchievement, _biome)
};

}  // namespace Game
