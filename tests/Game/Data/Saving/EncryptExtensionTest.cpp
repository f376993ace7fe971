/*
 * Holds the save encryption to files from another writer and to its own output. Samples are read
 * back into known dictionaries, and fresh writes are compared with them below the encryption,
 * where equal content gives equal bytes. Changed or cut text and a wrong pass phrase must throw.
 * The pass phrase comes from the settings, so a test that opens them closes them again.
 */
#include "Game/Data/Saving/EncryptExtension.h"

#include "Base/Files.h"
#include "Engine/Storage/Settings.h"
#include "Support/Base/ExpectedLog.h"
#include "Support/Base/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace Game::EncryptExtension {
namespace {

// These files were written by another program.
std::string Sample(const std::string& name) {
    return Base::Files::Read(ORBIX_TESTS_DIR "/data/saves/" + name);
}

const Base::VariantDictionary kWorld{{"biomeID", 3}, {"tierCount", 37}, {"worldCount", 6}};

// Must match the content of kinds.dat entry for entry. The digits grow by ten until they number
// exactly 300, and one value equals another entry's key.
Base::VariantDictionary Kinds() {
    std::string digits;
    while (digits.size() < 300)
        digits += "0123456789";
    return {{"nothing", nullptr},   {"negative", INT32_MIN}, {"yes", true},
            {"no", false},          {"blank", ""},           {"blankAgain", ""},
            {"repeatsAKey", "yes"}, {"long", digits},        {"unicode", "héllo 世界 🥚"}};
}

TEST(EncryptExtension, ReadsTheFilesOfAnotherWriter) {
    EXPECT_EQ(BinaryDecompressAndDecrypt(Sample("empty.dat")), Base::VariantDictionary());
    EXPECT_EQ(BinaryDecompressAndDecrypt(Sample("worldData.dat")), kWorld);
    EXPECT_EQ(BinaryDecompressAndDecrypt(Sample("kinds.dat")), Kinds());
}

TEST(EncryptExtension, WritesTheSameObjectStreamAsAnotherWriter) {
    // Undoes the encryption and both layers of compression, because two writes of the same
    // dictionary differ as encrypted text.
    const auto stream = [](const std::string& text) { return Decompress(Decompress(Decrypt(text))); };
    EXPECT_EQ(stream(BinaryCompressAndEncrypt({})), stream(Sample("empty.dat")));
    EXPECT_EQ(stream(BinaryCompressAndEncrypt(kWorld)), stream(Sample("worldData.dat")));
}

TEST(EncryptExtension, EveryWriteDiffersAndReadsBack) {
    const std::string text = BinaryCompressAndEncrypt(Kinds());
    EXPECT_NE(text, BinaryCompressAndEncrypt(Kinds()));
    EXPECT_EQ(BinaryDecompressAndDecrypt(text), Kinds());
}

TEST(EncryptExtension, RefusesDamageAndAnotherPassPhrase) {
    const std::string text = Sample("worldData.dat");
    // Swapping in A or B makes sure that the character really changes. The cut keeps whole groups
    // of four: position 43 leaves 40 characters, and position 0 leaves an empty text, which must
    // throw too.
    for (const size_t at : {size_t{0}, size_t{43}, size_t{200}, text.size() - 5}) {
        std::string changed = text;
        changed[at] = changed[at] == 'A' ? 'B' : 'A';
        EXPECT_THROW(BinaryDecompressAndDecrypt(changed), Base::FormatError) << at;
        EXPECT_THROW(BinaryDecompressAndDecrypt(text.substr(0, at / 4 * 4)), Base::FormatError) << at;
    }

    // The text is unchanged here, so only the pass phrase in the settings can cause the refusal.
    const Testing::TemporaryFolder folder;
    Base::Files::WriteAtomically(folder / "settings.json", R"({"savePassPhrase": "another"})");
    Engine::Settings::Open(folder / "settings.json");
    EXPECT_THROW(BinaryDecompressAndDecrypt(text), Base::FormatError);
    Engine::Settings::Close();
}

// A pass phrase mistyped as a number must not make every save unreadable.
TEST(EncryptExtension, APassPhraseThatIsNoTextLeavesTheDefault) {
    const Testing::TemporaryFolder folder;
    Base::Files::WriteAtomically(folder / "settings.json", R"({"savePassPhrase": 5})");
    Testing::ExpectError("The setting savePassPhrase is not a text");
    Engine::Settings::Open(folder / "settings.json");
    EXPECT_EQ(BinaryDecompressAndDecrypt(Sample("worldData.dat")), kWorld);
    Engine::Settings::Close();
}

TEST(EncryptExtension, HashesFiles) {
    const Testing::TemporaryFolder folder;
    Base::Files::WriteAtomically(folder / "file", "abc");
    // Same digest from both, but in lower case from one and upper case from the other.
    EXPECT_EQ(GetMD5HashFromFile(folder / "file"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(GenerateChecksum(folder / "file"), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_THAT([&] { GetMD5HashFromFile(folder / "missing"); },
                testing::ThrowsMessage<Base::FileError>(testing::StartsWith("GetMD5HashFromFile() fail,error:")));
}

}  // namespace
}  // namespace Game::EncryptExtension
