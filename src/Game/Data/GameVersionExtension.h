#pragma once

#include <cstdint>
#include <string_view>

// Compares version texts such as "1.7.2".
namespace Game::GameVersionExtension {

// "a.b.c" is a * 10000 + b * 100 + c, and missing parts are 0. A text that is no version is 0.
int GetIntValue(std::string_view version);
bool IsHigherThan(std::string_view firstVersion, std::string_view secondVersion);
bool IsLowerThan(std::string_view firstVersion, std::string_view secondVersion);
// Whether the running application is that recent. An empty or unreadable requirement always passes.
bool IsMinVersionValid(std::string_view requiredMinVersion);
// A wider score of the first three parts: a * 1,000,000,000 + b * 1,000,000 + c * 1,000. A part that is not a number,
// or is missing, counts 0, and the parts after the third are passed over.
int64_t GetVersionScore(std::string_view version);

}  // namespace Game::GameVersionExtension
