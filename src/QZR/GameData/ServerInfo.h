#pragma once

#include "Base/Reflection/Describe.h"

namespace QZR::GameData {

struct ServerInfoPair {
    std::string Key;
    std::string Value;

    DESCRIBE_RECORD(ServerInfoPair, Key, Value)
};

// An ordered table of texts in which a key may occur twice. Reading and writing see its first pair.
class ServerInfo {
public:
    ServerInfo() = default;
    ServerInfo(std::initializer_list<ServerInfoPair> pairs) : ServerInfoPairs(pairs) {}

    void Add(std::string key, std::string value) { ServerInfoPairs.push_back({std::move(key), std::move(value)}); }
    std::optional<std::string> Get(std::string_view key) const;
    void Set(std::string_view key, std::string value);

    auto begin() const { return ServerInfoPairs.begin(); }
    auto end() const { return ServerInfoPairs.end(); }

    std::vector<ServerInfoPair> ServerInfoPairs;

    DESCRIBE_RECORD(ServerInfo, ServerInfoPairs)
};

using SerializableStringStringDictionary = ServerInfo;

}  // namespace QZR::GameData
