#include "QZR/GameData/GameDatasDictionary.h"

#include "Base/Log.h"
#include "Base/Parse.h"
#include "QZR/Reflection/InspectorAttributes.h"

#include <set>

namespace QZR::GameData {

REGISTER(GameDatasDictionaryScriptable)
MARK_FIELD(GameDatasDictionaryScriptable, infos, DisplayInfosAttribute("DisplayInfosFunction"))

std::string GameDatasDictionary::SafeGetValue(std::string_view key) const {
    const auto found = keyValuePairs.find(key);
    return found == keyValuePairs.end() ? "" : found->second;
}

int GameDatasDictionary::SafeGetValueAsInt(std::string_view key) const {
    return Base::TryParseInt(SafeGetValue(key)).value_or(0);
}

GameDatasDictionary GameDatasDictionaryScriptable::GenerateGameDatasDictionary() const {
    GameDatasDictionary dictionary;
    for (const auto& [key, value] : keyValuePairs) {
        if (key.empty())
            Base::Log::Error("MiscGameDatasDictionary cannot conatin a null or empty key!");
        else if (!dictionary.keyValuePairs.emplace(key, value).second)
            Base::Log::Error("Key '{}' appears multiple times in the MiscGameDatasDictionary.", key);
    }
    return dictionary;
}

std::string GameDatasDictionaryScriptable::DisplayInfosFunction() const {
    std::string faults;
    std::set<std::string_view> seen;
    for (size_t i = 0; i < keyValuePairs.size(); ++i) {
        const std::string& key = keyValuePairs[i].key;
        if (key.empty())
            faults += fmt::format("<color=red>\nKey [{}] cannot be null or empty!</color>", i);
        else if (!seen.insert(key).second)
            faults += fmt::format("<color=red>\nKey '{}' appears multiple times in the dictionary.</color>", key);
    }
    return faults.empty() ? DisplayInfosAttribute::OKMessage : DisplayInfosAttribute::redSigns + faults;
}

}  // namespace QZR::GameData
