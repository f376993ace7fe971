/*
 * Turns a save dictionary into text and back, and computes the MD5 checksums of files. Writing
 * runs Serialize, Compress and Encrypt, and reading undoes them in reverse order. The key comes
 * from the pass phrase and a random salt that travels with the text, so the phrase is all that a
 * reader has to know beforehand.
 */
#include "Game/Data/Saving/EncryptExtension.h"

#include "Base/Base64.h"
#include "Base/Compression.h"
#include "Base/Files.h"
#include "Base/Hashes.h"
#include "Base/Nrbf.h"
#include "Base/Rijndael256.h"
#include "Engine/Storage/Settings.h"

namespace Game::EncryptExtension {
namespace {

namespace Hashes = Base::Hashes;

constexpr size_t kBlockSize = Base::Rijndael256::kBlockSize;
// Part of the file format: with another count the derived key differs, and files already written
// can't be decrypted.
constexpr int kKeyIterations = 1000;

Base::Rijndael256 CipherFor(std::string_view salt) {
    return Base::Rijndael256(Hashes::Pbkdf2(Hashes::Digest::Sha1, PassPhrase(), salt, kKeyIterations, kBlockSize));
}

}  // namespace

std::string PassPhrase() {
    return Engine::Settings::Get("savePassPhrase", "kelpRunsDeep");
}

std::string BinaryCompressAndEncrypt(const Base::VariantDictionary& dictionary) {
    // Serialize has already compressed once, so the data passes through gzip twice, and reading
    // has to unpack it twice.
    return Encrypt(Compress(Serialize(dictionary)));
}

std::optional<Base::VariantDictionary> BinaryDecompressAndDecrypt(std::string_view text) {
    return DeSerialize(Decompress(Decrypt(text)));
}

std::string Serialize(const Base::VariantDictionary& dictionary) {
    return Compress(Base::Nrbf::Write(dictionary));
}

std::optional<Base::VariantDictionary> DeSerialize(std::string_view bytes) {
    return Base::Nrbf::Read(Decompress(bytes));
}

std::string Compress(std::string_view bytes) {
    return Base::Compression::Compress(Base::Compression::Format::Gzip, bytes);
}

std::string Decompress(std::string_view bytes) {
    return Base::Compression::Decompress(Base::Compression::Format::Gzip, bytes);
}

std::string Encrypt(std::string_view bytes) {
    const std::string salt = Generate256BitsOfRandomEntropy();
    const std::string vector = Generate256BitsOfRandomEntropy();
    // The salt and the vector go unencrypted in front, where Decrypt finds them by position. Both
    // are new for each call, so the same dictionary gives a different text each time.
    return Base::Base64::Encode(salt + vector + CipherFor(salt).Encrypt(bytes, vector));
}

std::string Decrypt(std::string_view text) {
    const std::string bytes = Base::Base64::Decode(text);
    // Keeps the cuts below within the bytes. If kBlockSize is 32, the salt is bytes 0 to 31, the
    // vector 32 to 63, and the encrypted data starts at 64.
    if (bytes.size() < 2 * kBlockSize)
        throw Base::FormatError("The text is too short for a salt and a vector.");
    const std::string_view salt = std::string_view(bytes).substr(0, kBlockSize);
    const std::string_view vector = std::string_view(bytes).substr(kBlockSize, kBlockSize);
    return CipherFor(salt).Decrypt(std::string_view(bytes).substr(2 * kBlockSize), vector);
}

std::string Generate256BitsOfRandomEntropy() {
    return Hashes::SecureRandom(kBlockSize);
}

std::string GetMD5HashFromFile(const std::filesystem::path& path) {
    try {
        return GetMD5Hash(Base::Files::Read(path));
    } catch (const Base::Error& error) {
        // Turns whatever Base error the read gives into a FileError that carries its message.
        throw Base::FileError("GetMD5HashFromFile() fail,error:{}", error.what());
    }
}

std::string GenerateChecksum(const std::filesystem::path& path) {
    return Hashes::ToHex(Hashes::Md5(Base::Files::Read(path)), Hashes::LetterCase::Upper);
}

std::string GetMD5Hash(std::string_view bytes) {
    return Hashes::ToHex(Hashes::Md5(bytes));
}

bool IsMD5Hash(std::string_view text) {
    // Upper-case letters are refused, so a result of GenerateChecksum that contains a letter does
    // not pass.
    return text.size() == 32 &&
           std::ranges::all_of(text, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

}  // namespace Game::EncryptExtension
