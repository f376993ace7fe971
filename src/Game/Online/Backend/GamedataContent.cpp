/*
 * Registers builders for two kinds of backend content at startup, turning their JSON properties
 * into objects, and implements what those objects do. Overrides carry a lowest game version, by
 * which one of them is selected for the running version. Parameters keep their value as text
 * beside a type; getters parse it on each call, and a replacement is tested with the matching
 * parsers before it is stored.
 */
#include "Game/Online/Backend/GamedataContent.h"

#include "Base/Errors.h"
#include "Base/Log.h"
#include "Base/Parse.h"
#include "Base/Reflection/Describe.h"
#include "Base/Reflection/Enum.h"
#include "Base/Text.h"
#include "Game/Data/GameVersionExtension.h"

#include <nlohmann/json.hpp>

namespace Game::Backend {

namespace {

// Throws for a missing key as well as for a value that is no string, so no content object is built
// from incomplete properties. An empty string is accepted.
std::string Text(const nlohmann::json& properties, const char* key) {
    const auto member = properties.find(key);
    if (member == properties.end() || !member->is_string())
        throw Base::FormatError("The content lacks the text {}.", key);
    return member->get<std::string>();
}

AT_STARTUP(ContentTypes::Register(std::string(GamedataOverrideContentScriptable::kTypeName),
                                  [](const nlohmann::json& properties) {
                                      return std::make_unique<GamedataOverrideContentScriptable>(
                                          Text(properties, "m_GamedataOverrideContent"),
                                          Text(properties, "m_GamedataOverrideMinVersion"));
                                  }));

AT_STARTUP(
    ContentTypes::Register(std::string(GameParameterScriptable::kTypeName), [](const nlohmann::json& properties) {
        const auto type = properties.find("m_GameParameterType");
        // Checked before the cast, since the type arrives as a plain number: the enumerators run
        // from BOOL as 0 to DATE_TIME as 5. Their order is thus part of the stored format, and a
        // type added after DATE_TIME needs this bound moved.
        if (type == properties.end() || !type->is_number_integer() || type->get<int>() < 0 ||
            type->get<int>() > static_cast<int>(GameParameterType::DATE_TIME))
            throw Base::FormatError("The parameter's type is none of the six.");
        return std::make_unique<GameParameterScriptable>(Text(properties, "m_GameParameterName"),
                                                         static_cast<GameParameterType>(type->get<int>()),
                                                         Text(properties, "m_GameParameterObject"));
    }));

}  // namespace

// Works on a copy at each call: {\"a\":1} comes back as {"a":1}, the stored text stays as it was
// received, and a text without escaped quotes is returned unchanged.
std::string GamedataOverrideContentScriptable::GetContent() const {
    return Base::Replace(m_GamedataOverrideContent, "\\\"", "\"");
}

bool GamedataOverrideContentScriptable::IsMinVersionValid(std::string_view appVersion) const {
    // Written as "not lower", so a game at exactly the lowest version qualifies.
    return !GameVersionExtension::IsLowerThan(appVersion, m_GamedataOverrideMinVersion);
}

bool GamedataOverrideContentScriptable::IsHigherVersionThan(std::string_view version) const {
    // The override's own version is the first argument here, whereas in IsMinVersionValid it is
    // the second.
    return GameVersionExtension::IsHigherThan(m_GamedataOverrideMinVersion, version);
}

std::shared_ptr<GamedataOverrideContentScriptable>
SelectOverride(const std::vector<std::shared_ptr<GamedataOverrideContentScriptable>>& overrides,
               std::string_view appVersion) {
    std::shared_ptr<GamedataOverrideContentScriptable> selection;
    // The starting point of the search: an override is chosen only if its lowest version is above
    // this.
    std::string best = "0.0.0";
    for (const auto& content : overrides) {
        // For a game at 2.0.0 and overrides from 1.0.0, 1.5.0 and 3.0.0, the first is taken, the
        // second replaces it, and the third is not valid yet. The comparison is strict, so a later
        // override with an equal version does not replace the earlier one.
        if (content->IsMinVersionValid(appVersion) && content->IsHigherVersionThan(best)) {
            selection = content;
            best = content->GetMinVersionRequired();
        }
    }
    return selection;
}

// Every typed getter calls this before it parses. The types must match exactly: GetIntValue on a
// LONG throws even if the number would fit. The message names the stored type, which is the one
// the caller should have asked for.
void GameParameterScriptable::RequireType(GameParameterType type) const {
    if (type != m_GameParameterType)
        throw Base::InvalidOperationError("[GameParameter] Invalid type called for parameter '{}'. Should be : '{}'",
                                          m_GameParameterName, Base::EnumName(m_GameParameterType));
}

bool GameParameterScriptable::GetBoolValue(bool fallback) const {
    RequireType(GameParameterType::BOOL);
    // The fallback covers only a text that cannot be read; a wrong type has already thrown. The
    // constructor does not check its text, so this can happen without any override.
    return Base::TryParseBool(m_GameParameterObject).value_or(fallback);
}

int32_t GameParameterScriptable::GetIntValue(int32_t fallback) const {
    RequireType(GameParameterType::INT);
    return Base::TryParseInt(m_GameParameterObject).value_or(fallback);
}

int64_t GameParameterScriptable::GetLongValue(int64_t fallback) const {
    RequireType(GameParameterType::LONG);
    return Base::TryParseLong(m_GameParameterObject).value_or(fallback);
}

float GameParameterScriptable::GetFloatValue(float fallback) const {
    RequireType(GameParameterType::FLOAT);
    return Base::TryParseFloat(m_GameParameterObject).value_or(fallback);
}

// Takes no fallback, as any text is a valid string.
std::string GameParameterScriptable::GetStringValue() const {
    RequireType(GameParameterType::STRING);
    return m_GameParameterObject;
}

Base::DateTime GameParameterScriptable::GetDateTimeValue() const {
    RequireType(GameParameterType::DATE_TIME);
    Base::Log::Info("[GameParameter] GetDatetime value called");
    // Unlike the getters with a fallback, this throws for an unreadable text. One that
    // OverrideParameter accepted has already been read with the same format.
    const Base::DateTime date = Base::DateTime::ParseExact(m_GameParameterObject, kDateTimeFormat);
    Base::Log::Info("[GameParameter] Got result : {}", date.ToString());
    return date;
}

// Uses the same parsers as the getters, so an accepted text does not end in a getter's fallback.
// "42" passes for INT and STRING, "abc" for STRING but not for INT. A new type needs a case here
// as well as a getter.
bool GameParameterScriptable::IsCorrectType(std::string_view value) const {
    switch (m_GameParameterType) {
    case GameParameterType::BOOL: return Base::TryParseBool(value).has_value();
    case GameParameterType::INT: return Base::TryParseInt(value).has_value();
    case GameParameterType::LONG: return Base::TryParseLong(value).has_value();
    case GameParameterType::FLOAT: return Base::TryParseFloat(value).has_value();
    case GameParameterType::STRING: return true;
    case GameParameterType::DATE_TIME: return Base::DateTime::TryParseExact(value, kDateTimeFormat).has_value();
    }
    // Reached only by a value outside the enumerators, which then accepts no text.
    return false;
}

// Replaces the text alone; the name and the type stay as they were built, so callers can go on
// using the same getter.
void GameParameterScriptable::OverrideParameter(const std::string& value) {
    if (IsCorrectType(value))
        m_GameParameterObject = value;
    else
        Base::Log::Warning("Couldn't override parameter '{}' : Type cannot be casted to specified type. Type : '{}' ",
                           m_GameParameterName, Base::EnumName(m_GameParameterType));
}

}  // namespace Game::Backend
