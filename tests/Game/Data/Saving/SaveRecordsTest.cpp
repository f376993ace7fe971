/*
 * Checks how companion loadouts are read from save text and written back.
 */
#include "Game/Data/Saving/BaseData.h"
#include "Game/Data/Saving/SavesTest.h"

namespace Game::BaseData {
namespace {

using CompanionsLoadoutTest = SavesTest;

TEST_F(CompanionsLoadoutTest, KeepsOnlyPetsOfTheRosterInItsEightSlots) {
    // The 999 and the x become -1, pets beyond the eighth are dropped, and an empty third loadout
    // fills up the three asked for.
    EXPECT_EQ(SerializeCompanionsLoadouts(TryParseCompanionsLoadoutArray("Team/3/999/7/x,B/0/1/2/3/4/5/6/7/8/9", 3)),
              "Team/3/-1/7/-1/-1/-1/-1/-1,B/0/1/2/3/4/5/6/7,/-1/-1/-1/-1/-1/-1/-1/-1");

    CompanionsLoadout loadout = CompanionsLoadout::Parse("A/1/2/3");
    loadout.ReplacePets(std::vector{loadout.m_Pets[2]});
    EXPECT_EQ(loadout.ToString(), "A/3/-1/-1/-1/-1/-1/-1/-1");
}

}  // namespace
}  // namespace Game::BaseData
