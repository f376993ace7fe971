#pragma once

#include "Base/DateTime.h"
#include "Game/Events/Backend/BackendContent.h"

// The two kinds of the backend's content that change the design data without a new version of the game: an override
// of the design-data objects for the versions from a lowest one on ("GamedataOverrideContent.NAME"), and single named,
// typed values ("GameParameterContent.NAME").
namespace Game::Backend {

class GamedataOverrideContentScriptable : public ContentObject {
public:
    static constexpr std::string_view kTypeName = "GamedataOverrideContent";

    GamedataOverrideContentScriptable(std::string content, std::string minVersion)
        : m_GamedataOverrideContent(std::move(content)), m_GamedataOverrideMinVersion(std::move(minVersion)) {}

    const std::string& GetMinVersionRequired() const { return m_GamedataOverrideMinVersion; }
    // The override's JSON; quotes stored escaped as \" come back plain.
    std::string GetContent() const;
    // Whether `appVersion` is at least the lowest version.
    bool IsMinVersionValid(std::string_view appVersion) const;
    bool IsHigherVersionThan(std::string_view version) const;

private:
    std::string m_GamedataOverrideContent;
    std::string m_GamedataOverrideMinVersion;
};

enum class GameParameterType { BOOL, INT, LONG, FLOAT, STRING, DATE_TIME };

// A value kept as its text. A getter of another type than the stored one throws InvalidOperationError; a text that
// does not read as the type gives the default.
class GameParameterScriptable : public ContentObject {
public:
    static constexpr std::string_view kTypeName = "GameParameterContent";
    static constexpr std::string_view kDateTimeFormat = "dd/MM/yyyy HH:mm:ss";

    GameParameterScriptable(std::string name, GameParameterType type, std::string value)
        : m_GameParameterName(std::move(name)), m_GameParameterType(type), m_GameParameterObject(std::move(value)) {}

    const std::string& GetName() const { return m_GameParameterName; }
    GameParameterType GetType() const { return m_GameParameterType; }
    const std::string& GetText() const { return m_GameParameterObject; }

    bool GetBoolValue(bool fallback) const;
    int32_t GetIntValue(int32_t fallback) const;
    int64_t GetLongValue(int64_t fallback) const;
    float GetFloatValue(float fallback) const;
    std::string GetStringValue() const;
    // Throws FormatError for a text of another form.
    Base::DateTime GetDateTimeValue() const;

    // A text that does not read as the stored type is logged and changes nothing.
    void OverrideParameter(const std::string& value);
    bool IsCorrectType(std::string_view value) const;

private:
    void RequireType(GameParameterType type) const;

    std::string m_GameParameterName;
    GameParameterType m_GameParameterType;
    std::string m_GameParameterObject;
};

// The override that fits `appVersion` best: the valid one with the highest lowest version, the first of equals. None
// when none is valid.
std::shared_ptr<GamedataOverrideContentScriptable>
SelectOverride(const std::vector<std::shared_ptr<GamedataOverrideContentScriptable>>& overrides,
               std::string_view appVersion);

}  // namespace Game::Backend
