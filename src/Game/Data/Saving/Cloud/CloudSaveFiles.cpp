/*
 * Converts save dictionaries to JSON text and back, merges the game's data into one dictionary,
 * and decides whether a local save stands against a cloud copy. Read and FromJson both go through
 * Dictionary, so a file and a text are held to the same rules.
 */
#include "Game/Data/Saving/Cloud/CloudSaveFiles.h"

#include "Base/Errors.h"
#include "Base/Files.h"
#include "Base/Reflection/Json.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/Saving/BaseData.h"
#include "Game/Data/Statistics/StatisticsData.h"
#include "Game/Data/TimeData.h"
#include "Game/Data/WorldData.h"

#include <nlohmann/json.hpp>

namespace Game::CloudSaveFiles {
namespace {

// The type is kept where JSON has one, so that a number does not come back as text. Kinds without
// a JSON counterpart are written as their text.
nlohmann::ordered_json ToJsonValue(const Base::Variant& value) {
    return value.Visit([&]<class T>(const T& held) -> nlohmann::ordered_json {
        if constexpr (std::is_same_v<T, std::monostate>)
            return nullptr;
        else if constexpr (std::is_same_v<T, bool> || std::is_integral_v<T> || std::is_same_v<T, std::string>)
            return held;
        else if constexpr (std::is_floating_point_v<T>)
            // Infinities and NaN have no JSON form.
            return std::isfinite(held) ? nlohmann::ordered_json(held) : nullptr;
        else
            return value.ToString();
    });
}

// An empty object gives an empty dictionary, which differs from the nullopt for an array, a number
// or a refused text.
std::optional<SaveDictionary> Dictionary(const nlohmann::ordered_json& json) {
    if (!json.is_object())
        return std::nullopt;
    SaveDictionary data;
    for (const auto& [key, value] : json.items()) {
        if (!data.Contains(key))
            data.Add(key, Base::VariantFromJson(value));
    }
    return data;
}

}  // namespace

std::string ToJson(const SaveDictionary& data) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [key, value] : data)
        object.emplace(key, ToJsonValue(value));
    // A character beyond the basic plane becomes its two UTF-16 halves; broken UTF-8 becomes U+FFFD.
    return object.dump(-1, ' ', true, nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<SaveDictionary> FromJson(std::string_view text) {
    return Dictionary(Base::ParseJsonQuietly<nlohmann::ordered_json>(text).value);
}

std::optional<SaveDictionary> Read(const std::filesystem::path& path) {
    try {
        if (!Base::Files::Exists(path))
            return std::nullopt;
        const auto parsed = Base::ParseJsonQuietly<nlohmann::ordered_json>(Base::Files::Read(path));
        if (auto data = Dictionary(parsed.value))
            return data;
        Base::Log::Warning("[SaveManager] {} holds no JSON object{}", path.filename().string(),
                           parsed.IsRefused() ? ": " + parsed.refusal : "");
    } catch (const Base::FileError& error) {
        Base::Log::Warning("[SaveManager] {}", error.what());
    }
    return std::nullopt;
}

// The order of the list decides: a key held by both PlayerData and WorldData keeps the value from
// PlayerData.
SaveDictionary AllPlayerData() {
    SaveDictionary merged;
    for (IBaseData* data : std::initializer_list<IBaseData*>{&*PlayerData::Instance(), &*StatisticsData::Instance(),
                                                             &*WorldData::Instance(), &*TimeData::Instance()}) {
        for (auto& [key, value] : data->GetDictionaryToSerialize()) {
            if (!merged.Contains(key))
                merged.Add(key, std::move(value));
        }
    }
    return merged;
}

// With equal first saves, local version 15 against cloud 12 gives true, and 12 against 15 gives
// false. Different first saves give false even when the local version is higher, as the two are
// then separate games.
bool KeepsLocalSave(const DataInstance& cloud, int localSaveVersion, Base::DateTime localFirstSaveTime,
                    Base::DateTime now) {
    if (!cloud.HasBoth())
        return true;
    const SaveDictionary& app = *cloud.appData;
    // Going through text accepts the flag both as a boolean and as a string. It outranks the
    // comparisons below.
    if (const Base::Variant* flag = app.Find("needsToLoadFromServer");
        flag && BaseData::TryParseBool(flag->ToString())) {
        Base::Log::Info("[Cloudsave] NeedToLoadFromServer called.");
        return false;
    }
    const Base::Variant* version = app.Find("saveVersion");
    const int cloudVersion = version ? BaseData::TryParseInt(version->ToString()) : 0;
    // A missing or unreadable date counts as `now`, which an older local first save will not
    // match, so the result is then false.
    Base::DateTime cloudFirstSaveTime = now;
    if (const Base::Variant* first = app.Find("firstSaveTime")) {
        if (const auto parsed = Base::DateTime::TryParse(first->ToString()))
            cloudFirstSaveTime = *parsed;
        else
            Base::Log::Info("[Cloudsave] Error parsing firstSaveTime : taking current time");
    }
    Base::Log::Info("[Cloudsave] Local version : {}; Cloud version : {}", localSaveVersion, cloudVersion);
    Base::Log::Info("[Cloudsave] Local saveDate : {}; Cloud saveDate : {}", localFirstSaveTime.ToString(),
                    cloudFirstSaveTime.ToString());
    if (localSaveVersion < cloudVersion)
        return false;
    // Division cuts off the fraction: 10:00:05.9 and 10:00:05.1 are equal, while 10:00:05.9 and
    // 10:00:06.0 are not.
    const auto wholeSeconds = [](Base::DateTime time) { return time.Ticks() / Base::TimeSpan::kTicksPerSecond; };
    return wholeSeconds(localFirstSaveTime) == wholeSeconds(cloudFirstSaveTime);
}

}  // namespace Game::CloudSaveFiles
