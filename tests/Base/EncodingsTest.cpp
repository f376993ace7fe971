/*
 * Checks the byte encodings, digests and cipher against known results, and that the decoding side
 * throws FormatError for damaged input instead of returning part of it. Where both directions
 * exist, the tests go there and back, then spoil the encoded form in small ways.
 */
#include "Base/Base64.h"
#include "Base/Compression.h"
#include "Base/Errors.h"
#include "Base/Hashes.h"
#include "Base/Rijndael256.h"

#include <gtest/gtest.h>

namespace Base {
namespace {

using Hashes::ToHex;

TEST(Hashes, MatchThePublishedValues) {
    EXPECT_EQ(ToHex(Hashes::Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(ToHex(Hashes::Sha256("abc"), Hashes::LetterCase::Upper),
              "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");
    EXPECT_EQ(ToHex(Hashes::Pbkdf2(Hashes::Digest::Sha1, "password", "salt", 4096, 20)),
              "4b007901b765489abead49d926f721d065a429c1");
    EXPECT_TRUE(Hashes::SecureEquals("abc", "abc"));
    EXPECT_FALSE(Hashes::SecureEquals("abc", "abd"));
    // Different lengths compare as unequal, even when one text begins with the other.
    EXPECT_FALSE(Hashes::SecureEquals("ab", "abc"));
}

TEST(Base64, EncodesEveryRemainderAndRefusesWhatIsOutOfPlace) {
    // The lengths leave remainders of 0, 1 and 2 bytes after groups of three. The last entry
    // splits into the sextets 62, 63, 63, 62 and so covers both characters that are neither
    // letters nor digits.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff\xfe", "+//+"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(" " + text + "\r\n"), bytes);
    }
    // Missing or misplaced padding, text after the padding and the URL alphabet's dash are all
    // refused.
    for (const char* text : {"Zg", "Zg=", "Z===", "Zg==Zg==", "Zm9-", "gold=12"})
        EXPECT_THROW(Base64::Decode(text), FormatError) << text;
}

TEST(Compression, RefusesDamageTheOtherWrappingAndTooMuchContent) {
    using namespace Compression;
    const std::string content(100'000, 'x');
    for (const auto [format, other] : {std::pair(Format::Gzip, Format::Zlib), std::pair(Format::Zlib, Format::Gzip)}) {
        std::string packed = Compress(format, content);
        EXPECT_EQ(Decompress(format, packed, content.size()), content);
        EXPECT_EQ(Decompress(format, Compress(format, "")), "");
        // The limit is inclusive: 100,000 bytes pass above, and a limit of 99,999 refuses the same
        // data.
        EXPECT_THROW(Decompress(format, packed, content.size() - 1), FormatError);
        EXPECT_THROW(Decompress(other, packed), FormatError);
        EXPECT_THROW(Decompress(format, packed.substr(0, packed.size() - 1)), FormatError);
        // The last byte belongs to the trailer, a length in gzip and a checksum in zlib, so the
        // content itself would still unpack whole.
        packed.back() ^= 1;
        EXPECT_THROW(Decompress(format, packed), FormatError);
    }
}

TEST(Rijndael256, MatchesThePublishedValue) {
    const std::string zeros(32, '\0');
    // A full block of input is followed by a block of padding, so only the first 32 bytes are
    // compared.
    EXPECT_EQ(ToHex(Rijndael256(zeros).Encrypt(zeros, zeros).substr(0, 32)),
              "c6227e7740b7e53b5cb77865278eab0726f62366d9aabad908936123a1fc8af3");
}

TEST(Rijndael256, PadsEveryLengthAndChecksThePadding) {
    const Rijndael256 cipher("0123456789abcdefghijklmnopqrstuv");
    const std::string vector(32, 'v');
    // The sizes cross two block borders: 31 bytes give 32, while 32 give 64. The filling byte
    // looks like padding itself, so Decrypt must strip no more than was added.
    for (size_t size = 0; size <= 65; ++size) {
        const std::string cipherText = cipher.Encrypt(std::string(size, '\x02'), vector);
        EXPECT_EQ(cipherText.size(), (size / 32 + 1) * 32);
        EXPECT_EQ(cipher.Decrypt(cipherText, vector), std::string(size, '\x02'));
    }
    // Without its last block, a cipher text ends in whatever the plain text held there.
    for (const char last : {'\0', '\x02', '\x21'}) {
        // The last byte is read as the padding's length: 0 is too short, 2 does not match the 'a'
        // before it, and 33 is longer than a block.
        const std::string cipherText = cipher.Encrypt(std::string(31, 'a') + last, vector);
        EXPECT_THROW(cipher.Decrypt(cipherText.substr(0, 32), vector), FormatError);
    }
    EXPECT_THROW(cipher.Decrypt("", vector), FormatError);
    EXPECT_THROW(cipher.Decrypt(std::string(33, 'a'), vector), FormatError);
}

}  // namespace
}  // namespace Base
