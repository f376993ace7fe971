#pragma once

#include "Base/Variant.h"

#include <filesystem>
#include <optional>

// The codec between a save dictionary and the text of its file (see docs/saves.md). Any thread may use it.
// Whatever decodes throws FormatError for damaged input, and gives nothing for an object that is no dictionary.
namespace Game::EncryptExtension {

// The setting "savePassPhrase". A file can be read only with the phrase that it was written with.
std::string PassPhrase();

std::string BinaryCompressAndEncrypt(const Base::VariantDictionary& dictionary);
std::optional<Base::VariantDictionary> BinaryDecompressAndDecrypt(std::string_view text);

// The three layers, from the inside out. Serialize has a gzip layer of its own.
std::string Serialize(const Base::VariantDictionary& dictionary);
std::optional<Base::VariantDictionary> DeSerialize(std::string_view bytes);
std::string Compress(std::string_view bytes);
std::string Decompress(std::string_view bytes);
std::string Encrypt(std::string_view bytes);
std::string Decrypt(std::string_view text);

std::string Generate256BitsOfRandomEntropy();

// A file's MD5: in lower case for the edited-file check, in upper case for the cloud. Both throw FileError.
std::string GetMD5HashFromFile(const std::filesystem::path& path);
std::string GenerateChecksum(const std::filesystem::path& path);
// What GetMD5HashFromFile gives for a file of these bytes.
std::string GetMD5Hash(std::string_view bytes);
// Whether the text could be one that GetMD5Hash gives: 32 lower-case hexadecimal digits.
bool IsMD5Hash(std::string_view text);

}  // namespace Game::EncryptExtension
