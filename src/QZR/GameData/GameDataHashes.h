#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The checksums by which design data is compared: MD5 as 32 upper-case hexadecimal digits.
namespace QZR::GameData {

std::string GetMD5Hash(std::string_view bytes);
// Of a file, or of the joined checksums of the files directly in a folder. Empty when there is neither.
std::string GetHashVersion(const std::filesystem::path& path);

}  // namespace QZR::GameData
