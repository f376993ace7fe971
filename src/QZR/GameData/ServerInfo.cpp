/*
 * Looks up and replaces texts by a linear search for the key's first pair.
 */
#include "QZR/GameData/ServerInfo.h"

#include <algorithm>

namespace QZR::GameData {

std::optional<std::string> ServerInfo::Get(std::string_view key) const {
    const auto pair = std::ranges::find(ServerInfoPairs, key, &ServerInfoPair::Key);
    return pair == end() ? std::nullopt : std::optional(pair->Value);
}

void ServerInfo::Set(std::string_view key, std::string value) {
    const auto pair = std::ranges::find(ServerInfoPairs, key, &ServerInfoPair::Key);
    // A missing key is appended at the end; later duplicates of a found key keep their values.
    if (pair == end())
        Add(std::string(key), std::move(value));
    else
        pair->Value = std::move(value);
}

}  // namespace QZR::GameData
