#pragma once

namespace Game {

// The steps of the tutorial, in the order in which they are played. Saves store these numbers.
enum class FTUEState {
    Welcome = 0,
    DestroyBlocks = 1,
    PurchaseUpgrade = 2,
    Defeat1Boss = 3,
    FindEgg = 4,
    AssignCompanion = 5,
    ReachTier3 = 6,
    UpgradeCompanion = 7,
    ReachTier4 = 8,
    CollectGiftBox = 9,
    DailyDeal = 10,
    LevelUpPet = 11,
    ReachTier6 = 12,
    ActivateTempBoost = 13,
    ReachTier8 = 14,
    ClaimAchievement = 15,
    ReachTimeTravelTier = 16,
    PerformTimeTravel = 17,
    Complete = 18,
};

}  // namespace Game
