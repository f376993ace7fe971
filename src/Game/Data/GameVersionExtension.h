#pragma once

#include <string_view>

// Compares version texts such as "1.7.2".
namespace Game::GameVersionExtension {

// "a.b.c" is a * 10000 + b * 100 + c, and missing parts are 0. A text that is no version is 0.
int GetIntValue(std::string_view version);
bool IsHigherThan(std::string_view firstVersion, std::string_view secondVersion);
bool IsLowerThan(std::string_view firstVersion, std::string_view secondVersion);
// Whether the running application is that recent. An empty or unreadable requirement always passes.
bool IsMinVersionValid(std::string_view requiredMinVersion);

}  // namespace Game::GameVersionExtension
