/*
 * Checks an egg's way from being laid on a spot to being collected for its pet, and the aura that
 * it wears. Lay takes an egg from the world and places it, and collection starts either directly
 * or through the destruction of the world. Since pets, world and statistics are shared, tests set
 * up the pet first and compare counts before and after.
 */
#include "Game/World/Collectibles/Egg.h"

#include "Engine/Particles/ParticleSystem.h"
#include "Game/Core/GameTest.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/Statistics/StatisticsData.h"
#include "Game/Pets/PetData.h"
#include "Game/Pets/Roster/PetsList.h"
#include "Game/World/WorldManager.h"
#include "Support/Base/ExpectedLog.h"

#include <gmock/gmock.h>

namespace Game {
namespace {

class EggTest : public GameTest {
protected:
    EggTest() { RunSeconds(1); }

    static PetData& Pet(int id) { return *PetsList::Instance()->GetPetDataByID(id); }
    static Egg& Lay(int petID, int x = 0) {
        WorldManager& world = *WorldManager::Instance();
        Egg& egg = world.GetEgg();
        world.InitEggAtPosition(egg, Pet(petID), {x, 0});
        return egg;
    }
};

TEST_F(EggTest, EggsPayAtOnceAndOutliveTheirWorld) {
    // An egg for a locked pet is refused, so the pet has to be unlocked before the eggs are
    // collected.
    Pet(0).SetUnlocked(true);
    const Egg& egg = Lay(0);
    Lay(0, 1);
    WorldManager& world = *WorldManager::Instance();
    // The hit carries the world's whole HP, so the world goes down at once and both eggs are
    // collected with it.
    world.HitAll({{world.WorldHP()}}, false);
    RunSeconds(1.8);
    // The next world already stands here and both eggs are counted, while they are still in
    // flight. They become free again in the 1.2 s that follow.
    ASSERT_EQ(world.CurrentWorldSize(), 4);
    EXPECT_EQ(Pet(0).EggCount(), 2);
    EXPECT_EQ(StatisticsData::Instance()->EggsCollected(), 2);
    EXPECT_EQ(CollectibleItem::ItemsInCollectingState(), 2);
    EXPECT_TRUE(egg.IsAvailable());

    RunSeconds(1.2);
    EXPECT_FALSE(WorldManager::CollectingCollectible());
    EXPECT_FALSE(egg.IsAvailable());
}

TEST_F(EggTest, OnlyTheTutorialsEggGivesALockedPet) {
    // The error must be announced before the call that logs it.
    Testing::ExpectError("Can't collect an egg for a locked Pet (ID: 1).");
    Lay(1).StartCollecting();
    EXPECT_FALSE(Pet(1).IsUnlocked());

    Egg& egg = Lay(1, 1);
    egg.SetUnlockPet(true);
    const int collected = StatisticsData::Instance()->EggsCollected();
    egg.StartCollecting();
    EXPECT_EQ(StatisticsData::Instance()->EggsCollected(), collected + 1);
    EXPECT_TRUE(Pet(1).IsUnlocked());
    // This egg was spent on unlocking the pet. It counts as collected in the statistics but is not
    // added to the pet's own eggs.
    EXPECT_EQ(Pet(1).EggCount(), 0);
}

TEST_F(EggTest, ARandomSpotIsAFreeOneAndAFullTopLaysNothing) {
    WorldManager& world = *WorldManager::Instance();
    const std::vector<Base::Vec2Int> free = world.GetAvailableItemSpots();
    ASSERT_GT(free.size(), 1u);
    Egg& egg = world.GetEgg();
    world.InitEggAtRandomPosition(egg, Pet(0));
    EXPECT_THAT(free, testing::Contains(egg.Spot()));
    EXPECT_EQ(world.GetCollectibleItemAtPosition(egg.Spot()).Get(), &egg);
    EXPECT_EQ(egg.GetPetData().Get(), &Pet(0));
    EXPECT_EQ(world.GetAvailableItemSpots().size(), free.size() - 1);

    // The same egg is entered on each spot that is left, which fills the top without laying more
    // eggs.
    for (const Base::Vec2Int& spot : world.GetAvailableItemSpots())
        world.AddCollectibleItemAtPosition(egg, spot);
    Testing::ExpectError("No available spot found to spawn an egg !");
    Egg& second = world.GetEgg();
    world.InitEggAtRandomPosition(second, Pet(1));
    // Had the second egg been laid after all, some spot would hold it in place of the first.
    for (int x = 0; x < world.CurrentWorldSize(); ++x) {
        for (int y = 0; y < world.CurrentWorldSize(); ++y)
            EXPECT_EQ(world.GetCollectibleItemAtPosition({x, y}).Get(), &egg);
    }
}

TEST_F(EggTest, ALegendaryEggWearsItsFamilysAura) {
    constexpr int kLegendaryBlob = 14;
    Egg& egg = Lay(kLegendaryBlob);
    // Gives one character for each legendary effect, in the order of the children: x for playing,
    // a dot for still. In "..x......" the third of nine is playing.
    const auto litAuras = [&] {
        std::string lit;
        for (const auto& effect : egg.Owner().GetAllInChildren<Engine::ParticleSystem>()) {
            if (effect->Owner().Name() == "legendaryVFX")
                lit += effect->IsPlaying() ? 'x' : '.';
        }
        return lit;
    };
    EXPECT_EQ(litAuras(), "..x......");
    // Giving the same egg another pet must also put out the aura that was lit before.
    egg.SetPetData(Pet(kLegendaryBlob - 1));
    EXPECT_EQ(litAuras(), ".........");
}

}  // namespace
}  // namespace Game
