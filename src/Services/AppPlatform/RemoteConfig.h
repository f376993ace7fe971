#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Settings that the operator can change without a new release. A key has its default until a value is activated, and
// again after the runtime shuts down. An unknown key, or a value that does not convert, reads as empty or 0.
namespace Services::RemoteConfig {

std::string GetString(std::string_view key);
int64_t GetLong(std::string_view key);
bool GetBool(std::string_view key);

void Activate(std::string key, std::string value);

}  // namespace Services::RemoteConfig
