/*
 * Localizes an achievement's texts, moves its level within its list of steps, and pays the reward
 * of a step. Paying does not raise the level: a caller collects at the current level and raises it
 * afterwards, because the level is also the index of the next unpaid step.
 */
#include "Game/Meta/Achievements/Achievement.h"

#include "Base/Errors.h"
#include "Engine/Rendering/Sprite.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/World/Biomes/Biome.h"
#include "QZR/Localization/Localization.h"

namespace Game {

REGISTER(Achievement)
REGISTER(Achievement_BiomeFound)

std::string BaseAchievement::AchievementTitle() const {
    return QZR::Localization::Localize(achievementTitleKeyID);
}

std::string BaseAchievement::AchievementInfo() const {
    return QZR::Localization::Localize(achievementInfoKeyID);
}

void BaseAchievement::SetLevel(int level) {
    _level = std::clamp(level, 0, static_cast<int>(_steps.size()));
    onAchievementLevelChanged.Raise(*this);
}

void BaseAchievement::IncreaseLevel() {
    if (IsMaxLevel())
        return;
    // SetLevel raises the changed event first, so listeners to both events hear of the change
    // before the upgrade.
    SetLevel(_level + 1);
    onAchievementLevelUpgraded.Raise(*this);
}

void BaseAchievement::DecreaseLevel() {
    if (_level > 1)
        SetLevel(_level - 1);
}

void BaseAchievement::CollectRewardsAtLevel(int level) const {
    // This tests the achievement's own level, not the argument: once all steps are collected, none
    // pays again.
    if (IsMaxLevel())
        return;
    if (level < 0 || level >= std::ssize(_steps))
        throw Base::RangeError("{} has no step {}.", AssetName(), level);
    _steps[level].CollectRewards(true, fmt::format("meta_reward_achievement_lvl_{}", level));
    PlayerData::Instance()->SaveData();
}

const AchievementStep& BaseAchievement::StepAt(int level) const {
    if (_steps.empty())
        throw Base::InvalidOperationError("{} has no steps.", AssetName());
    // With 3 steps, level 3 answers with step 2.
    return _steps[std::clamp(level, 0, static_cast<int>(_steps.size()) - 1)];
}

void BaseAchievement::Check() const {
    QZR::Localization::RequireKnownKey(achievementTitleKeyID);
    QZR::Localization::RequireKnownKey(achievementInfoKeyID);
}

}  // namespace Game
