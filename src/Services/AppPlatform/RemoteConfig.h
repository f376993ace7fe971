#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

// Settings that the operator can change without a new release. A key has its registered default until a value is
// activated; the defaults are the game's own, registered from the start. Fetched values are kept in the data folder
// ("remote-config.json"), and are active again from the start of the next run until the next fetch. An unknown key, or
// a value that does not convert, reads as empty or 0.
namespace Services::RemoteConfig {

using Values = std::map<std::string, std::string, std::less<>>;

std::string GetString(std::string_view key);
int64_t GetLong(std::string_view key);
bool GetBool(std::string_view key);

// For this run only.
void Activate(std::string key, std::string value);
// A fetch's values, in place of those of the last fetch; they are kept for the runs that follow.
void ActivateFetched(const Values& values);

}  // namespace Services::RemoteConfig
