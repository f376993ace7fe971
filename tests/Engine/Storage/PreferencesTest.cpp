/*
 * Checks that preferences survive reopening, damage and a full disk, and that settings fall back
 * to their defaults without showing their values in the log. The functions share one open store,
 * so the fixture opens it on a file in a temporary folder and closes it afterwards. Opening the
 * same file again stands for the next run of the program. Damage is made by writing over the file
 * directly, and the tests then look at the values, the log and the files left in the folder.
 */
#include "Engine/Storage/Preferences.h"

#include "Engine/Storage/Settings.h"
#include "Support/Base/ExpectedLog.h"
#include "Support/Base/FileFault.h"
#include "Support/Base/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace Engine::Preferences {
namespace {

class PreferencesTest : public testing::Test {
protected:
    PreferencesTest() { Open(file); }
    // The body of a destructor runs before the members go, so the store is closed while its folder
    // still exists.
    ~PreferencesTest() override { Close(); }

    Testing::TemporaryFolder folder;
    std::filesystem::path file = folder / "preferences.json";
};

TEST_F(PreferencesTest, ValuesKeepTheirKindsFromRunToRun) {
    SetInt("int", -3);
    SetFloat("whole", 2);
    SetFloat("tenth", 0.1f);
    SetString("text", "\"é\"\n");
    SetInt("deleted", 1);
    DeleteKey("deleted");
    Open(file);

    EXPECT_EQ(GetInt("int"), -3);
    EXPECT_EQ(GetFloat("whole"), 2);
    EXPECT_EQ(GetFloat("tenth"), 0.1f);
    EXPECT_EQ(GetString("text"), "\"é\"\n");
    // A whole number set as a float must not come back as an integer, and an integer does not turn
    // into text: a value of another kind gives the default.
    EXPECT_EQ(GetInt("whole", 9), 9);
    EXPECT_EQ(GetString("int", "none"), "none");
    EXPECT_FALSE(HasKey("deleted"));

    DeleteAll();
    Open(file);
    EXPECT_FALSE(HasKey("int"));
}

TEST_F(PreferencesTest, FlushWritesOnlyAfterAChangeAndSaveRetriesAFailure) {
    SetInt("key", 1);
    Flush();
    {
        // From here to the end of the block each file operation fails, and the count tells how
        // many were tried. Setting the value that is already there is no change, so nothing is
        // written.
        const Testing::FileFault fault(0, Testing::FileFault::Lasting::FromThenOn);
        SetInt("key", 1);
        Flush();
        EXPECT_EQ(fault.Operations(), 0);

        SetInt("key", 2);
        // A flush that failed is not tried again until something changes, or a full disk would be
        // hit each time. The change to 3 allows one more try, which makes two.
        Flush();
        Flush();
        EXPECT_EQ(fault.Operations(), 1);
        SetInt("key", 3);
        Flush();
        EXPECT_EQ(fault.Operations(), 2);
        EXPECT_THAT(Testing::Logged(Base::Log::Level::Warning),
                    testing::ElementsAre(testing::StartsWith("Cannot save the preferences")))
            << "a full disk lasts, and is said once";
    }
    // Nothing has changed since the last failed flush, yet an explicit save must still write what
    // is pending.
    Save();
    EXPECT_THAT(Base::Files::Read(file), testing::HasSubstr("3"));
}

// As after a flipped bit that leaves the JSON whole, and a save that wrote the damage over the generation on the disk.
TEST_F(PreferencesTest, AWholeFileFoundWrongTakesItsGenerationAsOpenedAndKeepsWhatTheRunSetSince) {
    SetString("sum", "right");
    SetInt("kept", 1);
    Save();
    Base::Files::WriteAtomically(file, R"({"sum": "wrong", "kept": 1, "extra": "x"})");
    Open(file);
    EXPECT_EQ(GetString("sum"), "wrong");
    EXPECT_EQ(GetGenerationString("sum"), "right");
    EXPECT_EQ(GetGenerationString("kept"), std::nullopt) << "no text";
    // Set after the opening, this 5 must win over the 1 in the generation, while the extra key,
    // which came with the damaged file, must go.
    SetInt("kept", 5);
    Save();

    Testing::ExpectError("[Preferences] The file is damaged (sum is wrong)");
    EXPECT_TRUE(TakeGeneration("sum is wrong"));
    EXPECT_EQ(GetString("sum"), "right");
    EXPECT_EQ(GetInt("kept"), 5);
    EXPECT_FALSE(HasKey("extra"));
    EXPECT_THAT(Base::Files::Read(folder / "preferences.json.damaged-1"), testing::HasSubstr("wrong"));
    EXPECT_FALSE(TakeGeneration("again")) << "once for each opening";
    Open(file);
    EXPECT_EQ(GetString("sum"), "right");
    EXPECT_EQ(GetInt("kept"), 5);
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndItsGenerationLoads) {
    SetInt("key", 1);
    Save();
    // The closing brace is missing, so this cannot be parsed. Its exact bytes are set aside, and
    // the generation becomes the file again.
    Base::Files::WriteAtomically(file, R"({"key": 1)");
    Testing::ExpectError("is damaged");
    Open(file);
    EXPECT_EQ(GetInt("key"), 1);
    EXPECT_EQ(Base::Files::Read(folder / "preferences.json.damaged-1"), R"({"key": 1)");
    EXPECT_EQ(Base::Files::Read(file), Base::Files::Read(Base::Files::GenerationOf(file)));

    // Valid JSON that is not an object counts as damage too. With the generation empty as well,
    // the store starts with nothing. Each of the two is set aside under the next free number of
    // its own name, 2 for the file and 1 for the generation.
    Base::Files::WriteAtomically(file, "[]");
    Base::Files::WriteAtomically(Base::Files::GenerationOf(file), "");
    Open(file);
    EXPECT_FALSE(HasKey("key"));
    EXPECT_EQ(Base::Files::Read(folder / "preferences.json.damaged-2"), "[]");
    EXPECT_EQ(Base::Files::Read(folder / "preferences.jsoncopy.damaged-1"), "");
}

TEST_F(PreferencesTest, ANumberBeyondItsKindIsLeftOutAndTheRestIsRead) {
    // Cut down to 32 bits, 4294967297 would turn into 1 and -2147483649 into 2147483647, so both
    // must be refused and not wrapped. The two ends of the range and a float just under the
    // largest one must still be read.
    Base::Files::WriteAtomically(file, R"({"wide": 4294967297, "low": -2147483649, "huge": 1e300, "edge": 2147483647,
        "small": -2147483648, "float": 3.25e38, "text": "x"})");
    for (const char* key : {"wide", "low", "huge"})
        Testing::ExpectError(fmt::format("The preference {} is out of range: it is left out.", key));
    Open(file);
    EXPECT_EQ(GetInt("wide", 7), 7);
    EXPECT_EQ(GetInt("low", 7), 7);
    EXPECT_EQ(GetFloat("huge", 7), 7);
    EXPECT_EQ(GetInt("edge"), 2147483647);
    EXPECT_EQ(GetInt("small"), -2147483648);
    EXPECT_EQ(GetFloat("float"), 3.25e38f);
    EXPECT_EQ(GetString("text"), "x");
}

TEST(Settings, OverrideTheirDefaultsAndAreNeverQuotedInTheLog) {
    const Testing::TemporaryFolder folder;
    Base::Files::WriteAtomically(folder / "good",
                                 R"({"key": "secret", "port": 80, "flag": true, "list": ["secret"], "unset": null})");
    // The null one is missing from this list because it takes its default without a word in the
    // log.
    for (const char* name : {"port", "flag", "list"})
        Testing::ExpectError(fmt::format("The setting {} is not a text: its default is used.", name));
    Settings::Open(folder / "good");
    EXPECT_EQ(Settings::Get("key", "built in"), "secret");
    for (const char* name : {"port", "flag", "list", "unset", "other"})
        EXPECT_EQ(Settings::Get(name, "built in"), "built in") << name;

    // The text is never closed, so a parser's message could easily quote the secret. After the
    // failure the values of the earlier file are gone too.
    Base::Files::WriteAtomically(folder / "bad", R"({"key": "secret)");
    Testing::ExpectError("Cannot load the settings");
    Settings::Open(folder / "bad");
    EXPECT_EQ(Settings::Get("key", "built in"), "built in");
    EXPECT_THAT(Testing::Logged(Base::Log::Level::Error), testing::Each(testing::Not(testing::HasSubstr("secret"))));
}

}  // namespace
}  // namespace Engine::Preferences
