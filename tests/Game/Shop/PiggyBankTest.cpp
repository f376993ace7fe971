#include "Engine/Time.h"
#include "Game/Core/GameTest.h"
#include "Game/Data/TimeData.h"
#include "Game/Pets/PetData.h"
#include "Game/Pets/Roster/PetsList.h"
#include "Game/Shop/PiggyBankParameters.h"
#include "Game/Shop/TimeManager.h"

#include <set>

namespace Game {
namespace {

using Info = PiggyBankParameters::PiggyBankInfo;

struct PiggyBankTest : GameTest {
    PiggyBankTest() { SkipTutorial(); }

    // Exactly `count` pets of that rarity owned.
    static void Own(PetRarity rarity, int count) {
        for (const auto& pet : PetsList::Instance()->GetPetsWithRarity(rarity))
            pet->SetUnlocked(count-- > 0);
    }
    static int Available(PetRarity rarity) {
        return PetsList::Instance()->GetAvailablePetsCountByRarity(rarity, false);
    }
};

TEST_F(PiggyBankTest, EggsGoInEqualStacksToDifferentOwnedPetsAndNeverToMoreThanThere) {
    const int available = Available(PetRarity::Rare);
    ASSERT_GE(available, 3);
    struct Case {
        int owned, eggs, split;
        int stacks, perStack;
    };
    for (const auto [owned, eggs, split, stacks, perStack] : {
             Case{4, 10, 3, 3, 3},  // the remainder is not given
             Case{2, 10, 3, 2, 5},  // fewer owned than the split: fewer, larger stacks
             Case{0, 10, 3, 0, 0},  // none owned: the rarity is passed over
             Case{4, 0, 4, 0, 0},   // no eggs, no stack
             Case{4, 10, 0, 0, 0},  // a split of 0 divides nothing
         }) {
        SCOPED_TRACE(testing::Message() << owned << " owned, " << eggs << "/" << split);
        Own(PetRarity::Rare, owned);
        const Info info{.rareEggs = eggs, .rareSplit = split, .fillCount = 1};
        const std::vector<EggReward> rewards = info.GetEggsRewards();
        ASSERT_EQ(std::ssize(rewards), std::min({stacks, available}));
        std::set<int> pets;
        for (const EggReward& reward : rewards) {
            EXPECT_EQ(reward.eggCount, perStack);
            EXPECT_TRUE(reward.petData->IsUnlocked());
            pets.insert(reward.petData->ID());
        }
        EXPECT_EQ(std::ssize(pets), std::ssize(rewards));
    }
}

TEST_F(PiggyBankTest, TheDayToBuyAFullBankCountsDownAndThenLosesItsEggs) {
    std::vector<int> refreshed;
    int ended = 0;
    TimeManager::onPiggyBankTimerRefreshed.Add(&listener, [&](int seconds) { refreshed.push_back(seconds); });
    TimeManager::onPiggyBankTimerEnded.Add(&listener, [&] { ++ended; });
    Player().SetPiggyBankEggsCollected(PiggyBankParameters::Instance()->EggsRequired());
    // Filling opens its day.
    EXPECT_GE(TimeManager::PiggyBankSecondsLeft(), TimeManager::kWindowSeconds - 1);
    ASSERT_EQ(refreshed.size(), 1);

    refreshed.clear();
    // Saved times keep whole seconds, so a limit 2.5 s ahead is 2 or 3 s away.
    TimeData::Instance()->SetPiggyBankTimeLimit(TimeData::GetDateTimeNow().AddSeconds(2.5));
    TimeManager::Instance()->RestartPiggyBankTimer();
    RunFrames(1);
    ASSERT_EQ(refreshed.size(), 1);
    EXPECT_GE(refreshed.front(), 1);
    EXPECT_EQ(ended, 0);
    RunSeconds(3.2);
    EXPECT_EQ(refreshed.back(), 1);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(Player().PiggyBankEggsCollected(), 0);

    // Not full when the window ends: it ends in silence.
    TimeData::Instance()->SetPiggyBankTimeLimit(TimeData::GetDateTimeNow().AddSeconds(-5));
    TimeManager::Instance()->RestartPiggyBankTimer();
    RunSeconds(1.2);
    EXPECT_EQ(ended, 1);

    // A limit more than a day away shows the whole day.
    TimeData::Instance()->SetPiggyBankTimeLimit(TimeData::GetDateTimeNow().AddDays(3));
    EXPECT_EQ(TimeManager::PiggyBankSecondsLeft(), TimeManager::kWindowSeconds);
}

}  // namespace
}  // namespace Game
