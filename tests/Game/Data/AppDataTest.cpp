/*
 * Feeds hand-made saves to the app's data and checks what is kept, replaced or rewritten. Two
 * tests go through ApplyLoadedData, and the first goes on to save and compares the whole
 * dictionary. The last reads JSON files from the data folder without applying them.
 */
#include "Base/Version.h"
#include "Game/Data/Saving/SavesTest.h"

namespace Game {
namespace {

using AppDataTest = SavesTest;
using Base::DateTime;

TEST_F(AppDataTest, CountsItsSavesAndFillsInWhatASaveLacks) {
    App().ApplyLoadedData(SaveDictionary{{"version", nullptr},
                                         {"saveVersion", int64_t{7}},
                                         {"firstSaveTime", "3/2/2025 4:05:06 PM"},
                                         {"eulaAcceptedDate", "never"},
                                         {"needsToLoadFromServer", true}});
    EXPECT_TRUE(App().needsToLoadFromServer);
    RunSeconds(2.5);
    SaveAll();

    // One save takes the count from 7 to 8 and clears the server flag. The unreadable agreement
    // date became the time of loading, and the save 2.5 seconds later is written as 09:00:02,
    // without the fraction.
    EXPECT_EQ(App().IBaseData::GetDictionaryData(), (SaveDictionary{{"version", Base::Version()},
                                                                    {"lastVersionBeforeRefresh", ""},
                                                                    {"saveVersion", 8},
                                                                    {"firstSaveTime", "03/02/2025 16:05:06"},
                                                                    {"lastSaveTime", "01/04/2027 09:00:02"},
                                                                    {"needsToLoadFromServer", false},
                                                                    {"eulaAcceptedDate", "01/04/2027 09:00:00"},
                                                                    {"cheaterFlagged", false},
                                                                    {"fileChangerFlagged", false}}));
}

TEST_F(AppDataTest, ComparesTheSavedVersionAsNumbers) {
    // As text, 0.10.0 would sort before 0.4.0 and pass for older; as numbers, 10 is above 4.
    const std::pair<const char*, bool> cases[] = {{"0.3.9", true}, {"0.4.0", false}, {"0.10.0", false}, {"", false}};
    for (const auto& [saved, isOlder] : cases) {
        App().ApplyLoadedData(SaveDictionary{{"version", saved}});
        EXPECT_EQ(App().LastSaveBeforeMetagoalUpdate(), isOlder) << saved;
        // Replaces the saved version, so the question has to be asked before this call: for 0.3.9
        // the answer turns from true to false.
        App().RefreshCurrentAppVersion("1.8.0");
        EXPECT_FALSE(App().LastSaveBeforeMetagoalUpdate()) << saved;
        EXPECT_EQ(App().GetCurrentAppVersion(), "1.8.0");
    }
}

TEST_F(AppDataTest, ReadsTheCloudsJson) {
    const auto file = dataFolder / "cloud.dat";
    // A file that does not exist gives no dictionary at all, unlike a file with the wrong content,
    // which gives an empty one.
    EXPECT_EQ(App().GetDictionaryData(file), std::nullopt);

    Base::Files::WriteAtomically(file, R"({"z": 3, "text": "x", "flag": true, "none": null})");
    EXPECT_EQ(App().GetDictionaryData(file),
              (SaveDictionary{{"z", int64_t{3}}, {"text", "x"}, {"flag", true}, {"none", nullptr}}));

    // Valid JSON, but an array has no keys to fill a dictionary with, so the read logs an error.
    Base::Files::WriteAtomically(file, "[1]");
    Testing::ExpectError("[Appdata] Exception when searching file");
    EXPECT_EQ(App().GetDictionaryData(file), SaveDictionary());
}

}  // namespace
}  // namespace Game
