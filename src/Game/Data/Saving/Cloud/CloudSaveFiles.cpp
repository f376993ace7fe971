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

void AppendEscaped(std::string& out, std::string_view text) {
    out += '"';
    // Code points, so that a character beyond the basic plane becomes its two UTF-16 halves.
    for (size_t at = 0; at < text.size();) {
        const auto byte = static_cast<unsigned char>(text[at]);
        uint32_t code = byte;
        size_t length = 1;
        if (byte >= 0xF0 && at + 3 < text.size()) {
            code = ((byte & 0x07u) << 18) | ((text[at + 1] & 0x3Fu) << 12) | ((text[at + 2] & 0x3Fu) << 6) |
                   (text[at + 3] & 0x3Fu);
            length = 4;
        } else if (byte >= 0xE0 && at + 2 < text.size()) {
            code = ((byte & 0x0Fu) << 12) | ((text[at + 1] & 0x3Fu) << 6) | (text[at + 2] & 0x3Fu);
            length = 3;
        } else if (byte >= 0xC0 && at + 1 < text.size()) {
            code = ((byte & 0x1Fu) << 6) | (text[at + 1] & 0x3Fu);
            length = 2;
        }
        at += length;
        switch (code) {
        case '"': out += "\\\""; continue;
        case '\\': out += "\\\\"; continue;
        case '\b': out += "\\b"; continue;
        case '\f': out += "\\f"; continue;
        case '\n': out += "\\n"; continue;
        case '\r': out += "\\r"; continue;
        case '\t': out += "\\t"; continue;
        default: break;
        }
        if (code >= 32 && code <= 126) {
            out += static_cast<char>(code);
        } else if (code > 0xFFFF) {
            const uint32_t rest = code - 0x10000;
            out += fmt::format("\\u{:04x}\\u{:04x}", 0xD800 + (rest >> 10), 0xDC00 + (rest & 0x3FF));
        } else {
            out += fmt::format("\\u{:04x}", code);
        }
    }
    out += '"';
}

void AppendValue(std::string& out, const Base::Variant& value) {
    value.Visit([&]<class T>(const T& held) {
        if constexpr (std::is_same_v<T, std::monostate>)
            out += "null";
        else if constexpr (std::is_same_v<T, bool>)
            out += held ? "true" : "false";
        else if constexpr (std::is_integral_v<T>)
            out += std::to_string(held);
        else if constexpr (std::is_floating_point_v<T>)
            // Infinities and NaN have no JSON form.
            out += std::isfinite(held) ? nlohmann::json(held).dump() : "null";
        else if constexpr (std::is_same_v<T, std::string>)
            AppendEscaped(out, held);
        else
            AppendEscaped(out, value.ToString());
    });
}

}  // namespace

std::string ToJson(const SaveDictionary& data) {
    std::string out = "{";
    bool first = true;
    for (const auto& [key, value] : data) {
        if (!std::exchange(first, false))
            out += ',';
        AppendEscaped(out, key);
        out += ':';
        AppendValue(out, value);
    }
    out += '}';
    return out;
}

std::optional<SaveDictionary> FromJson(std::string_view text) {
    const auto json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object())
        return std::nullopt;
    SaveDictionary data;
    for (const auto& [key, value] : json.items()) {
        if (!data.Contains(key))
            data.Add(key, Base::VariantFromJson(value));
    }
    return data;
}

std::optional<SaveDictionary> Read(const std::filesystem::path& path) {
    try {
        if (!Base::Files::Exists(path))
            return std::nullopt;
        if (auto data = FromJson(Base::Files::Read(path)))
            return data;
        Base::Log::Warning("[SaveManager] {} holds no JSON object", path.filename().string());
    } catch (const Base::FileError& error) {
        Base::Log::Warning("[SaveManager] {}", error.what());
    }
    return std::nullopt;
}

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

bool KeepsLocalSave(const DataInstance& cloud, int localSaveVersion, Base::DateTime localFirstSaveTime,
                    Base::DateTime now) {
    if (!cloud.HasBoth())
        return true;
    const SaveDictionary& app = *cloud.appData;
    if (const Base::Variant* flag = app.Find("needsToLoadFromServer");
        flag && BaseData::TryParseBool(flag->ToString())) {
        Base::Log::Info("[Cloudsave] NeedToLoadFromServer called.");
        return false;
    }
    const Base::Variant* version = app.Find("saveVersion");
    const int cloudVersion = version ? BaseData::TryParseInt(version->ToString()) : 0;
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
    const auto wholeSeconds = [](Base::DateTime time) { return time.Ticks() / Base::TimeSpan::kTicksPerSecond; };
    return wholeSeconds(localFirstSaveTime) == wholeSeconds(cloudFirstSaveTime);
}

}  // namespace Game::CloudSaveFiles
