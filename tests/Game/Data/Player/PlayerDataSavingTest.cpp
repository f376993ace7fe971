/*
 * Checks what becomes of a profile when it is saved, loaded, reset or sent through a time travel.
 * Most tests load a late-game profile or a few chosen keys with ApplyLoadedData() and then compare
 * the dictionary that the player would save with an expected one. ChangesFrom() reduces that
 * comparison to the keys that differ, so an empty result means that the two agree on each key the
 * player saves. A load replaces the whole profile: a key that is absent goes back to its default
 * and does not keep its old value.
 */
#include "Base/Reflection/Property.h"
#include "Base/Text.h"
#include "Game/Core/GameManager.h"
#include "Game/Data/Player/ProfileTest.h"
#include "Game/Meta/Metagoals/MetagoalRewardDataContainer.h"
#include "Game/PowerUps/Runes/RunesList.h"
#include "Game/Shop/PiggyBankParameters.h"
#include "Support/Game/LateProfile.h"

namespace Game {
namespace {

using testing::ElementsAre;

class PlayerDataSavingTest : public ProfileTest {
protected:
    // The sizes come from the design data in use, so that the lists in the profile match the pets,
    // runes and milestones that the game knows.
    static SaveDictionary Late() {
        const auto& milestones = DesignData().GetMetagoalRewardDataContainer()->metagoalRewardDatas;
        return Testing::LateProfile(static_cast<int>(Player().GetPetDatas().size()),
                                    RunesList::Instance()->TotalRunesCount(), static_cast<int>(milestones.size()));
    }

    // "key=value" for each value of the profile that is not the one in `other`.
    static Lines ChangesFrom(const SaveDictionary& other) {
        Lines changes;
        // Follows the order of the save, which is why a test can compare the result as an ordered
        // list.
        for (const auto& [key, value] : Player().GetDictionaryToSerialize()) {
            if (value != other.At(key))
                changes.push_back(key + "=" + value.ToString());
        }
        return changes;
    }
};

TEST_F(PlayerDataSavingTest, EveryKeySurvivesARestartInItsPlace) {
    const SaveDictionary late = Late();
    Player().ApplyLoadedData(late);
    SaveAll();
    // Starts again from what SaveAll() wrote, so the checks below are about the save and not about
    // what was left in memory.
    Boot();

    EXPECT_EQ(ChangesFrom(late), Lines());
    const auto keysOf = [](const SaveDictionary& data) {
        return Base::Join(data, " ", [](const auto& entry) { return entry.first; });
    };
    // The comparison by key above would not notice a key that moved; this one holds the keys to
    // their order as well.
    EXPECT_EQ(keysOf(Player().GetDictionaryToSerialize()), keysOf(late));
    EXPECT_EQ(Player().CriticalStrength()->Level(), 10);
    EXPECT_EQ(Player().GetPowerUpPowerValue(4)->Level(), 6);
    EXPECT_EQ(Player().GetPowerUpSavableData(2).State, PowerUpState::InUse);
    EXPECT_EQ(Pet(3).Level(), 22);
}

// A round trip cannot tell when two keys have each other's field.
TEST_F(PlayerDataSavingTest, AKeyFillsThePropertyOfItsName) {
    const Base::Place profile = Base::PlaceOf(Player());
    int checked = 0;
    for (const auto& [key, value] : Late()) {
        // Some keys have no property of their name and are passed over. The count at the end keeps
        // the test from passing because too many were.
        const auto property = Base::Property::Find(*profile.type, key);
        if (!property)
            continue;
        // Loads the key by itself, which puts the other fields at their defaults, so a value that
        // lands in the wrong field is missed here.
        Player().ApplyLoadedData(SaveDictionary{{key, value}});
        property->Read(profile, [&](Base::Place place) {
            // A list of records in their text form is one text in the save, joined by commas.
            std::string written = Base::WriteJson(place);
            // From ["a","b"] the two characters at either end go, which leaves a","b, and the
            // replacement turns that into a,b.
            if (written.starts_with("[\""))
                written = Base::Replace(written.substr(2, written.size() - 4), "\",\"", ",");
            // Case is ignored and a part is enough, since JSON writes true where the save has
            // True, and puts quotes around a text.
            EXPECT_THAT(Base::ToLowerAscii(written), testing::HasSubstr(Base::ToLowerAscii(value.ToString()))) << key;
        });
        ++checked;
    }
    EXPECT_GT(checked, 70);
}

TEST_F(PlayerDataSavingTest, MissingAndUnsoundValuesLoadAsTheirDefaults) {
    struct Case {
        std::string key;
        // In turn: what is saved when the key is absent, what the profile is given, and what is
        // saved after loading that.
        Base::Variant missing, given, loaded;
    };
    const int start = Parameters().startDiamonds;
    // Absent and unreadable can differ: cdSkipAdsWatchedInADay is 0 without its key but 1 for abc.
    // Limits are kept in different ways too. The piggy bank's level is pulled to the nearer end, 0
    // to 1 and 99 to the last level, while a loadout index equal to the count, one past the last,
    // goes back to 0. A stat level beyond its limit falls to 1, not to the highest one allowed.
    const Case cases[] = {
        {"diamonds", start, "many", start},
        {"diamonds", start, int64_t{25}, 25},
        {"lifetimeDiamonds", start, -5, 0},
        {"gold", "0", "-12", "0"},
        {"tesseracts", "0", "1e9", "0"},
        {"swipePowerLevel", 1, "abc", 1},
        {"swipePowerLevel", 1, 2000, 2000},
        // Edited beyond what the price and value formulas can take.
        {"swipePowerLevel", 1, std::numeric_limits<int>::max(), 1},
        {"powerUp1PowerValueLevel", 1, 1 << 24, 1},
        {"cdSkipAdsWatchedInADay", 0, "abc", 1},
        {"dailyDealsRefreshCount", -1, "abc", 0},
        {"tlePhaseWhenTleFtueWasCompleted", -1, "abc", -1},
        {"askForAppRating", true, "False", true},
        {"mailInfos", "/False/False", "a", "a/False/False"},
        {"currentCompanionLoadoutIndex", 0, Parameters().companionsLoadoutsCount, 0},
        {"currentCompanionLoadoutIndex", 0, -1, 0},
        {"piggyBankLevel", 1, 0, 1},
        {"piggyBankLevel", 1, 99, PiggyBankParameters::Instance()->LevelCount()},
        {"purchasedOneTimeOffers", "", "NOTHING,DIAMOND_PACK_1,REMOVE_ADS", "DIAMOND_PACK_1"},
        {"timeLimitedStarterPack_TimerStartDate", "01/01/0001 00:00:00", "31.12.2026 08:00:00", "12/31/2026 08:00:00"},
    };
    Testing::ExpectError("is out of range, and 1 is loaded");
    for (const Case& c : cases) {
        Player().ApplyLoadedData(SaveDictionary{{c.key, c.given}});
        EXPECT_EQ(Saved(c.key), c.loaded) << c.key;
        // Besides checking the default, this clears what the case has loaded before the next one
        // starts.
        Player().ApplyLoadedData(SaveDictionary());
        EXPECT_EQ(Saved(c.key), c.missing) << c.key;
    }
}

TEST_F(PlayerDataSavingTest, UnknownPetsAndBrokenListsCostNothingElse) {
    Testing::ExpectError("Unable to initialize Pet with ID 700.");
    Testing::ExpectError("800");
    Testing::ExpectError("Cannot read a saved list");
    // Unlocked beforehand to show that the load locks a pet that the save does not list.
    Pet(0).Unlock();
    // An unknown pet costs just its own entry: pet 1 still gets its level 4, and the second slot
    // is unlocked with nobody in it. The key after the broken list shows that reading goes on, and
    // it ends up as an entry of the one-time offers.
    Player().ApplyLoadedData(SaveDictionary{{"petInfos", "700/2/0/True/True,1/4/3/True/True"},
                                            {"petDeck", "1#True,800#True"},
                                            {"powerUpsSavableData", "[{"},
                                            {"timeLimitedStarterPackPurchased", true}});
    EXPECT_FALSE(Pet(0).IsUnlocked());
    EXPECT_EQ(Pet(1).Level(), 4);
    EXPECT_THAT(Player().GetEquipedPetIDsFromDeck(), ElementsAre(1));
    EXPECT_TRUE(Player().PetSlotIsUnlocked(1));
    EXPECT_THAT(Player().PurchasedOneTimeOffers(), ElementsAre(OfferShortcode::STARTER_PACK));
}

TEST_F(PlayerDataSavingTest, ATextSaveOfThreeSlotsLoads) {
    // One key=value to a line, with keys of their own for each slot. The first slot has no unlock
    // key and comes out unlocked all the same; the third is not mentioned and comes out locked and
    // empty. The deck read this way also fills the first loadout.
    Base::Files::WriteAtomically(Player().SavePath(),
                                 "diamonds=25\nfirstPetID=3\nsecondPetUnlocked=True\nsecondPetID=7\n");
    Boot();
    EXPECT_EQ(Player().Diamonds(), 25);
    EXPECT_THAT(Saved("petDeck").ToString(), testing::StartsWith("3#True,7#True,-1#False,"));
    EXPECT_THAT(Saved("companionsLoadouts").ToString(), testing::StartsWith("/3/7/-1/"));
}

TEST_F(PlayerDataSavingTest, ALoadIsAnnouncedOnceItIsWhole) {
    Hear(PlayerData::onDiamondsChanged, "diamonds");
    Hear(PlayerData::onDiamondsChangedAnalytics, "analytics");
    Hear(PlayerData::onAdsRemovedSet, "ads");
    Hear(PlayerData::onTimeLimitedStarterPackPurchasedSet, "starter");
    Hear(PlayerData::onPiggyBankLevelChanged, "bank");
    bool sawLastKey = false;
    // Looks at a flag from another key while the stat tells of its new level. If the stat spoke
    // before the load had filled the remaining fields, the flag could still be unset.
    Player().SwipePower()->onLevelChanged.Add(&listener, [&] { sawLastKey = Player().UsesMetagoal2022(); });

    Player().ApplyLoadedData(Late());
    EXPECT_THAT(Heard(), ElementsAre("diamonds 1234", "ads True"));
    EXPECT_TRUE(sawLastKey);
}

TEST_F(PlayerDataSavingTest, ANewGameResetsAllButThreeValues) {
    // Taken before the late profile is loaded, as the measure of what the reset has to bring back.
    const SaveDictionary fresh = Player().GetDictionaryToSerialize();
    Player().ApplyLoadedData(Late());
    SaveAll();
    Hear(PlayerData::onGoldChanged, "gold");
    Hear(PlayerData::onAdsRemovedSet, "ads");
    Hear(PlayerData::onPiggyBankLevelChanged, "bank");
    int deletions = 0;
    PlayerData::onPlayerDataDeleted.Add(&listener, [&] { ++deletions; });

    Player().DeleteData(false);
    EXPECT_FALSE(Player().DataExists());
    // dailyDeals, customEggPackPassed and UsesMetagoal2022 outlive the reset. The other two keys
    // are reset, but to an empty text and 0, while a profile without them loads as /False/False
    // and -1.
    EXPECT_THAT(ChangesFrom(fresh),
                ElementsAre("mailInfos=", "dailyDeals=" + Late().At("dailyDeals").ToString(),
                            "dailyDealsRefreshCount=0", "customEggPackPassed=9", "UsesMetagoal2022=True"));
    EXPECT_THAT(Heard(), ElementsAre("ads False", "bank 1"));
    EXPECT_EQ(deletions, 0);

    // DeleteData(false) above left the deletion unannounced; this call is what announces it, once.
    Saves().DeleteLocalData();
    EXPECT_EQ(deletions, 1);
}

TEST_F(PlayerDataSavingTest, TimeTravelTradesOnlyTheRunForTesseracts) {
    Player().ApplyLoadedData(Late());
    GameManager& hub = Spawn<GameManager>();
    // The hub's cached values are created first and then refreshed, before the earnings are read
    // from it.
    hub.CreateStatEffectCachedValues();
    hub.RefreshCachedValues();
    // Read before the time travel ends the run that earns it. It must be above 0, or the test
    // would pass without anything being traded.
    const Base::BigInteger earned = hub.OverallTesseractsEarnings();
    ASSERT_GT(earned, 0);
    SaveDictionary expected = Player().GetDictionaryToSerialize();
    for (auto& [key, value] : expected) {
        // Levels that belong to the run are saved under keys ending in Level and go back to 1. The
        // piggy bank's key has the same ending, but its level outlives the run.
        if (key.ends_with("Level") && key != "piggyBankLevel")
            value = 1;
    }
    expected.At("gold") = expected.At("shards") = "0";
    expected.At("timeTravel") = false;
    expected.At("timeTravelOption") = 0;
    expected.At("tesseracts") = (Player().Tesseracts() + earned).ToString();
    expected.At("lifetimeTesseracts") = (Player().LifetimeTesseracts() + earned).ToString();

    Player().TimeTravel();
    EXPECT_EQ(ChangesFrom(expected), Lines());
}

}  // namespace
}  // namespace Game
