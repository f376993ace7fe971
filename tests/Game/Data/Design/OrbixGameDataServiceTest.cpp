/*
 * Loads the design records from files that the tests write and checks which folder the values come
 * from in the end. A load takes the variant's name from the remote configuration and runs as a
 * routine over the coming frames. When a record is asked for that is not loaded, the getter does
 * not wait: it reports an error and turns to the base folder. A worldsPerTier of 77, which the
 * shipped file does not have, tells the folders apart. An online override can then change single
 * fields of what was loaded.
 */
#include "Game/Data/Design/OrbixGameDataService.h"

#include "Base/Files.h"
#include "Engine/Assets/Assets.h"
#include "Game/Data/Design/GameParametersData.h"
#include "Game/Data/Design/GameProgressionData.h"
#include "Game/Data/Design/OnlineServiceInterface.h"
#include "Game/Data/Design/WorldParametersData.h"
#include "Services/AppPlatform/RemoteConfig.h"
#include "Support/Engine/EngineTest.h"

namespace Game {
namespace {

using Testing::ExpectError;

struct OrbixGameDataServiceTest : Testing::EngineTest {
    OrbixGameDataServiceTest() { Build(R"(<OnlineServiceInterface with="BackendConnector" backendConnector="."/>)"); }

    // Starts the routine without running the frames that finish it, so that a test can step in
    // during the load. The variant is set before the routine starts, as it decides what is loaded.
    static void StartLoading(const std::string& variant = "") {
        Services::RemoteConfig::Activate("gamedata_variant", variant);
        const auto holder = OnlineServiceInterface::Instance();
        holder->StartRoutine(holder->InitializeGameDataService());
    }

    void Load(const std::string& variant = "") {
        StartLoading(variant);
        RunFrames();
        ASSERT_TRUE(DesignData().HasLoadedLocalGameData());
    }

    // The variant "b": the shipped files, but for one.
    void WriteVariant(const std::string& file, std::string_view text) {
        // The copies come first and the changed file last, or the shipped one would overwrite it.
        // With the folder complete, a difference that a test sees is due to that one file.
        for (const auto& shipped : Base::Files::ListFiles(Engine::Assets::ShippedFolder() / "design"))
            WriteAsset("design/b" / shipped.filename(), Base::Files::Read(shipped));
        WriteAsset("design/b/" + file, text);
    }

    static int WorldsPerTier() { return DesignData().GetWorldParametersData()->worldsPerTier; }
};

TEST_F(OrbixGameDataServiceTest, AVariantIsAFolderOfItsOwnAndNeverAPath) {
    WriteVariant("WorldParametersData.json", R"({"worldsPerTier": 77, "unknown": 1})");
    Load("b");
    EXPECT_EQ(WorldsPerTier(), 77);
    Load(" ");
    EXPECT_NE(WorldsPerTier(), 77);
    ExpectError("not a plain folder name");
    // This path leads to the very folder that gave 77 above, so a different value proves that the
    // name was refused and not that the folder was missing.
    Load("../design/b");
    EXPECT_NE(WorldsPerTier(), 77);
}

TEST_F(OrbixGameDataServiceTest, AMalformedFileIsSkippedAndThenTakenFromTheBaseFolder) {
    WriteVariant("GameProgressionData.json", R"({"timeTravelTier": )");
    ExpectError("Cannot read asset GameProgressionData");
    ExpectError("assetName GameProgressionData the asset is not loaded");
    Load("b");
    // Comes from the first load and is kept over the request below, which brings in the base
    // folder. The handle stays valid, but the service hands out another record from then on.
    const auto handedOut = DesignData().GetWorldParametersData();

    ExpectError("[GameData] GameProgressionData not loaded yet");
    EXPECT_TRUE(DesignData().GetGameProgression());
    EXPECT_TRUE(handedOut);
    EXPECT_FALSE(handedOut == DesignData().GetWorldParametersData());
}

TEST_F(OrbixGameDataServiceTest, ARecordThatIsNowhereIsEmptyAndCostsNoOther) {
    WriteAsset("design/GiftBoxParametersData.json", "");
    ExpectError("Cannot retrieve asset content : GiftBoxParametersData");
    ExpectError("the asset is not loaded");
    ExpectError("[GameData] GiftBoxDataContainer not loaded yet");
    EXPECT_FALSE(DesignData().GetGiftBoxParametersData());
    // Kept over a second request for the missing record, which must not take away one that did
    // load.
    const auto handedOut = DesignData().GetWorldParametersData();
    EXPECT_FALSE(DesignData().GetGiftBoxParametersData());
    EXPECT_TRUE(handedOut);
}

TEST_F(OrbixGameDataServiceTest, ARequestDuringTheLoadForcesTheBaseFolderForGood) {
    WriteVariant("WorldParametersData.json", R"({"worldsPerTier": 77})");
    StartLoading("b");
    EXPECT_FALSE(DesignData().HasLoadedLocalGameData());
    // No frames have been run since the start, so this request settles on the base folder at once.
    // The routine goes on in RunFrames() and must not put the variant's 77 over it.
    ExpectError("[GameData] WorldParametersData not loaded yet");
    EXPECT_NE(WorldsPerTier(), 77);
    RunFrames();
    EXPECT_NE(WorldsPerTier(), 77);
}

TEST_F(OrbixGameDataServiceTest, AnOverrideSkipsOnlyTheEntriesThatDoNotFit) {
    Load();
    const auto parameters = DesignData().GetGameParametersData();
    // A copy of the values, because the override writes into the record already handed out: the
    // handle above shows the new firstEggTier without being asked for again.
    const GameParametersData before = *parameters;
    const auto factors = DesignData().GetGameProgression()->worldHPModifier;
    for (const char* field : {"worldHPModifier", "minSessionDelay", "startDiamonds", "OPMinTime"})
        ExpectError(std::string("Cannot override ") + field);

    // The four refused values are a list with a text in it, a null, 2^32, which is too large for
    // 32 bits, and a fraction. A list is taken whole or not at all. FirstEggWorld differs from the
    // field in its first letter and is passed over without an error. One flat object reaches the
    // fields of several records.
    OnlineServiceInterface::Instance()->UpdateOnlineGameData(R"({"worldHPModifier": [1, "x"], "firstEggTier": 5,
        "minSessionDelay": null, "startDiamonds": 4294967296, "OPMinTime": 1.5, "companionSlotPrices": [7, 8],
        "FirstEggWorld": 99, "worldsPerTier": 77})");
    EXPECT_EQ(parameters->firstEggTier, 5);
    EXPECT_EQ(parameters->companionSlotPrices, (std::vector{7, 8}));
    EXPECT_EQ(WorldsPerTier(), 77);
    EXPECT_EQ(parameters->firstEggWorld, before.firstEggWorld);
    EXPECT_EQ(parameters->startDiamonds, before.startDiamonds);
    EXPECT_EQ(DesignData().GetGameProgression()->worldHPModifier, factors);

    ExpectError("Cannot read the override");
    // A text that is no JSON is reported, and the online data still counts as loaded.
    DesignData().UpdateOnlineData("{oops");
    EXPECT_TRUE(DesignData().HasLoadedOnlineGameData());
}

}  // namespace
}  // namespace Game
