/*
 * Turns the application's save record into a dictionary and back, counts and dates the saves, and
 * keeps the cheater flags. GetDictionaryData reads the JSON file, Apply fills the fields from a
 * dictionary, and ApplyNoData sets them when there is none. SaveData updates the counter and time
 * before the base class saves. The flags live in the preferences as well, and nothing here clears
 * them, not even DeleteData.
 */
#include "Game/Data/AppData.h"

#include "Base/Files.h"
#include "Base/Maths.h"
#include "Base/Reflection/Json.h"
#include "Base/Version.h"
#include "Engine/Storage/Preferences.h"
#include "Game/Data/GameVersionExtension.h"
#include "Game/Data/Saving/BaseData.h"

#include <nlohmann/json.hpp>

namespace Game {
namespace {

namespace Preferences = Engine::Preferences;

// Both strings equal pp_IsCheater and pp_IsFileChangerCheater in GameParametersData, so the two
// places must change together.
constexpr std::string_view kCheaterKey = "IsCheater";
constexpr std::string_view kFileChangerKey = "IsFileChangerCheater";

// A flag is kept both in the save and in the preferences, so that putting back an older file does not clear it.
bool LoadFlag(const Base::Variant& saved, std::string_view preferenceKey) {
    // Either source is enough. A save that says true sets the preference to 1, and a preference of
    // 1 gives true even if the save says false. Loading can therefore write to the preferences.
    if (BaseData::TryCastBool(saved))
        Preferences::SetInt(preferenceKey, 1);
    return Preferences::GetInt(preferenceKey) == 1;
}

void StoreFlag(std::string_view preferenceKey) {
    Preferences::SetInt(preferenceKey, 1);
    Preferences::Save();
}

// There are three outcomes: blank text gives nullopt, a JSON object gives its entries, and other
// valid JSON such as [1] throws FormatError.
std::optional<SaveDictionary> ParseJsonDictionary(std::string_view text) {
    if (Base::Trim(text).empty())
        return std::nullopt;
    // The ordered type keeps the keys in the file's order, where plain nlohmann::json would sort
    // them.
    const auto json = Base::ParseJson<nlohmann::ordered_json>(text);
    if (!json.is_object())
        throw Base::FormatError("It holds no JSON object.");
    SaveDictionary data;
    for (const auto& [key, value] : json.items())
        data.Add(key, Base::VariantFromJson(value));
    return data;
}

}  // namespace

REGISTER(AppData)

void AppData::RefreshCurrentAppVersion(std::string_view newVersion) {
    // exchange stores the new version and returns the old one. From "0.3.0" with "0.5.0" passed
    // in, the last version becomes "0.3.0". A second call with "0.5.0" would overwrite that, so
    // refresh once per start.
    lastVersionBeforeRefresh = std::exchange(version, std::string(newVersion));
}

bool AppData::LastSaveBeforeMetagoalUpdate() const {
    // An empty version means that no save was loaded, which does not count as an old save. "0.3.9"
    // gives true and "0.4.0" gives false.
    return !version.empty() && GameVersionExtension::IsLowerThan(version, kMetagoalUpdateVersion);
}

void AppData::SaveData() {
    // The count wraps round at the largest int instead of overflowing, which would be undefined
    // for a signed number.
    saveVersion = Base::WrappingAdd(saveVersion, 1);
    lastSaveTime = Engine::Time::Now();
    IBaseData::SaveData();
}

void AppData::DeleteData(bool /*fireEvent*/) {
    DeleteSaveFile();
    version.clear();
    lastVersionBeforeRefresh.clear();
}

SaveDictionary AppData::GetDictionaryToSerialize() {
    return {
        {"version", version},
        {"lastVersionBeforeRefresh", lastVersionBeforeRefresh},
        {"saveVersion", saveVersion},
        {"firstSaveTime", firstSaveTime.ToString()},
        {"lastSaveTime", lastSaveTime.ToString()},
        {"needsToLoadFromServer", false},
        {"eulaAcceptedDate", eulaAcceptedDate.ToString()},
        {"cheaterFlagged", cheaterFlagged},
        {"fileChangerFlagged", fileChangerFlagged},
    };
}

// Holds the same keys as GetDictionaryToSerialize. A new saved field needs its key in both and a
// line in Apply.
SaveDictionary AppData::DefaultDictionary() const {
    SaveDictionary defaults;
    for (const char* key : {"version", "lastVersionBeforeRefresh", "saveVersion", "firstSaveTime", "lastSaveTime",
                            "needsToLoadFromServer", "eulaAcceptedDate", "cheaterFlagged", "fileChangerFlagged"})
        defaults.Add(key, "");
    return defaults;
}

void AppData::Apply(const SaveDictionary& data) {
    // A date that cannot be parsed falls back to the present time.
    const auto dateOrNow = [&](std::string_view key) {
        return BaseData::TryParseSimpleDateTime(data.At(key).ToString(), Engine::Time::Now());
    };
    // A null version is replaced by Base::Version(), whereas ApplyNoData leaves the version empty.
    version = data.At("version").IsNull() ? std::string(Base::Version()) : data.At("version").ToString();
    lastVersionBeforeRefresh = data.At("lastVersionBeforeRefresh").ToString();
    needsToLoadFromServer = BaseData::TryCastBool(data.At("needsToLoadFromServer"));
    cheaterFlagged = LoadFlag(data.At("cheaterFlagged"), kCheaterKey);
    fileChangerFlagged = LoadFlag(data.At("fileChangerFlagged"), kFileChangerKey);
    saveVersion = BaseData::TryParseInt(data.At("saveVersion").ToString());
    firstSaveTime = dateOrNow("firstSaveTime");
    lastSaveTime = dateOrNow("lastSaveTime");
    eulaAcceptedDate = dateOrNow("eulaAcceptedDate");
}

void AppData::ApplyNoData() {
    version.clear();
    lastVersionBeforeRefresh.clear();
    ResetCloudSaveData();
    eulaAcceptedDate = Engine::Time::Now();
}

std::optional<SaveDictionary> AppData::GetDictionaryData(const std::filesystem::path& path) const {
    const std::filesystem::path file = path.empty() ? SavePath() : path;
    try {
        // A missing file is read as empty text and so gives nullopt. An unreadable or malformed
        // one ends in the catch and gives an empty dictionary, which lets a caller tell the two
        // apart.
        return ParseJsonDictionary(Base::Files::Exists(file) ? Base::Files::Read(file) : "");
    } catch (const std::exception& error) {
        Base::Log::Error("[Appdata] Exception when searching file {}. Exception : {}", file.string(), error.what());
        return SaveDictionary();
    }
}

void AppData::ResetCloudSaveData() {
    saveVersion = 0;
    firstSaveTime = lastSaveTime = Engine::Time::Now();
}

void AppData::CheckCheaters() {
    // Flagging queues a save, which would race with the reading of the file: so the file is checked first.
    const bool wasCheater = cheaterFlagged;
    const bool wasFileChanger = fileChangerFlagged;
    // The file check is skipped once a file change is on record. The flags were copied beforehand
    // so that the steps below repeat only what was already known, not what this check may just
    // have found.
    if (!wasFileChanger)
        IBaseData::CheckCheaters();
    if (wasCheater)
        FlagCheater();
    if (wasFileChanger)
        FlagFileChangerCheater();
}

void AppData::FlagFileChangerCheater() {
    // Must be set before FlagCheater, whose SaveData then writes both flags in one save.
    fileChangerFlagged = true;
    StoreFlag(kFileChangerKey);
    Base::Log::Warning("[AntiCheat] Cheater flagged : Changed their save file!!!!");
    FlagCheater();
}

void AppData::FlagCheater() {
    cheaterFlagged = true;
    StoreFlag(kCheaterKey);
    Base::Log::Warning("[AntiCheat] Global cheater flagged !!!");
    SaveData();
}

}  // namespace Game
