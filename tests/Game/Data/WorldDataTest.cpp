/*
 * Moves the saved world and tier position through steps forward, skips, steps back and resets, and
 * compares the events raised with an exact list. The fixture turns each event it listens to into a
 * line of text, and From loads a position, runs one step and returns the lines. The last test
 * loads positions directly and checks how values out of range are mended.
 */
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/Design/WorldParametersData.h"
#include "Game/Data/Saving/SavesTest.h"

namespace Game {
namespace {

using testing::ElementsAre;

class WorldDataTest : public SavesTest {
protected:
    WorldDataTest() {
        // With ten worlds to a tier, world 10 is the last one, where the boss stands.
        DesignData().GetWorldParametersData()->worldsPerTier = 10;
        // The count events carry no number, so it is read from World() while the event is being
        // raised. This shows the state at that moment, which is how "tier 5" and "tier 6" can both
        // be heard in one step.
        WorldData::onTierCountChanged.Add(&listener, [this] { Hear("tier", World().TierCount()); });
        WorldData::onWorldCountChanged.Add(&listener, [this] { Hear("world", World().WorldCount()); });
        WorldData::onTierSkipped.Add(&listener, [this](int tier) { Hear("skipped to tier", tier); });
        WorldData::onWorldSkipped.Add(&listener, [this](int world) { Hear("skipped to world", world); });
        WorldData::onWorldDataDeleted.Add(&listener, [this] { Hear("deleted at tier", World().TierCount()); });
    }

    void Hear(std::string_view what, int number) { heard.push_back(fmt::format("{} {}", what, number)); }

    // The events of a step from that position.
    std::vector<std::string> From(int tier, int world, const std::function<void()>& step) {
        // Cleared before the position is loaded, so the exact lists below also prove that loading
        // raises none of these events.
        heard.clear();
        World().ApplyLoadedData(SaveDictionary{{"tierCount", tier}, {"worldCount", world}});
        step();
        return heard;
    }

    Base::Object listener;
    std::vector<std::string> heard;
};

TEST_F(WorldDataTest, ABeatenBossLeadsToTheNextTier) {
    // Only leaving world 10 can change the tier, so even 100 does nothing more at world 9. From
    // world 10, 0 gives tier 5 alone, while 100 goes on to tier 6 after reporting tier 5. Passing
    // true holds back that extra tier.
    EXPECT_THAT(From(4, 9, [] { World().IncreaseWorldCount(false, 100); }), ElementsAre("world 10"));
    EXPECT_THAT(From(4, 10, [] { World().IncreaseWorldCount(false, 0); }), ElementsAre("tier 5", "world 1"));
    EXPECT_THAT(From(4, 10, [] { World().IncreaseWorldCount(true, 100); }), ElementsAre("tier 5", "world 1"));
    EXPECT_THAT(From(4, 10, [] { World().IncreaseWorldCount(false, 100); }),
                ElementsAre("tier 5", "skipped to tier 5", "tier 6", "world 1"));
}

TEST_F(WorldDataTest, AWorldSkipNeverPassesOverTheBoss) {
    EXPECT_THAT(From(4, 8, [] { World().TrySkipWorld(100); }), ElementsAre("skipped to world 9"));
    EXPECT_THAT(From(4, 8, [] { World().TrySkipWorld(0); }), ElementsAre());
    // The same skip from world 9 would land on world 10, so it is refused without an event.
    EXPECT_THAT(From(4, 9, [] { World().TrySkipWorld(100); }), ElementsAre());
}

TEST_F(WorldDataTest, StepsBackAndResets) {
    // Going back from the first world lands on the last world of the tier before. At tier 1, world
    // 1 there is nothing lower, yet the world event is still raised.
    EXPECT_THAT(From(2, 1, [] { World().DecreaseWorldCount(); }), ElementsAre("tier 1", "world 10"));
    EXPECT_THAT(From(1, 1, [] { World().DecreaseWorldCount(); }), ElementsAre("world 1"));
    // 3 - 9 would be -6; the tier is held at 1.
    EXPECT_THAT(From(3, 1, [] { World().AddTierCount(-9, false); }), ElementsAre("tier 1"));
    EXPECT_THAT(From(3, 1, [] { World().DeleteData(false); }), ElementsAre());
    // The event comes after the reset, so a listener already reads tier 1 instead of 3.
    EXPECT_THAT(From(3, 1, [] { World().DeleteData(true); }), ElementsAre("deleted at tier 1"));
}

TEST_F(WorldDataTest, LoadsAnotherWritersFileAndMendsAnImpossiblePosition) {
    Base::Files::Copy(ORBIX_TESTS_DIR "/data/saves/worldData.dat", World().SavePath());
    World().LoadData();
    EXPECT_EQ(World().GetDictionaryToSerialize(),
              (SaveDictionary{{"biomeID", 3}, {"tierCount", 37}, {"worldCount", 6}}));

    // The tier and the world are moved to the nearest allowed value, -4 to 1 and 11 to 10, while
    // the unknown biome falls back to 0.
    World().ApplyLoadedData(SaveDictionary{{"biomeID", 999}, {"tierCount", -4}, {"worldCount", 11}});
    EXPECT_EQ(World().GetDictionaryToSerialize(),
              (SaveDictionary{{"biomeID", 0}, {"tierCount", 1}, {"worldCount", 10}}));

    Testing::ExpectError("Can't apply null data");
    World().ApplyLoadedData(std::nullopt);
    // Null data logs an error and puts the position back to its start; the world was 10 just
    // before.
    EXPECT_EQ(World().WorldCount(), 1);
    EXPECT_THAT(heard, ElementsAre());
}

}  // namespace
}  // namespace Game
