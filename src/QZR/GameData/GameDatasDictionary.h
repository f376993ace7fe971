#pragma once

#include "Engine/Assets/Asset.h"

namespace QZR::GameData {

// Miscellaneous design values, as texts by key.
struct GameDatasDictionary {
    std::map<std::string, std::string, std::less<>> keyValuePairs;

    bool ContainsKey(std::string_view key) const { return keyValuePairs.contains(key); }
    // Empty for a missing key.
    std::string SafeGetValue(std::string_view key) const;
    // 0 for a missing key, and for a value that is no number.
    int SafeGetValueAsInt(std::string_view key) const;
};

// The data asset in which such values are written.
class GameDatasDictionaryScriptable : public Engine::Asset {
public:
    struct KeyValuePair {
        std::string key;
        std::string value;

        DESCRIBE_RECORD(KeyValuePair, key, value)
    };

    // An empty or a repeated key is logged and skipped.
    GameDatasDictionary GenerateGameDatasDictionary() const;
    // "OK", or the faults of the list in rich text.
    std::string DisplayInfosFunction() const;

    std::vector<KeyValuePair> keyValuePairs;
    std::string infos;

    DESCRIBE(GameDatasDictionaryScriptable, Engine::Asset, keyValuePairs, infos, DisplayInfosFunction)
};

}  // namespace QZR::GameData
