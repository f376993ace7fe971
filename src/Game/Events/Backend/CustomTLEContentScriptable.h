/*
 * Answers the ICustomTLEContent queries from one plain set of described fields. The content type
 * that the backend publishes and the copy kept for offline play share this base, so both give the
 * same phases and start for the same fields. The fields arrive through the constructor and are not
 * changed afterwards. Nothing is checked on the way in: a bad value shows when it is read.
 */
#pragma once

#include "Base/Reflection/Describe.h"
#include "Game/Events/Backend/BackendContent.h"
#include "Game/Events/Backend/ICustomTLEContent.h"

namespace Game::Backend {

// The fields of the event as the backend publishes them, and as the offline copy keeps them.
struct TLEContentFields {
    struct EventPhase {
        std::string m_PhaseName;
        // Counted from the end of the phase before, or from the event's start for the first: 3600
        // and then 7200 end one and three hours after the start.
        int64_t m_DurationInSeconds = 0;

        DESCRIBE_RECORD(EventPhase, m_PhaseName, m_DurationInSeconds)
    };

    std::string m_TLEId;
    std::string m_TLEName;
    TLECategory m_TLECategory = TLECategory::TLE;
    std::string m_RequiredMinVersion;
    std::string m_StartTime;
    std::vector<EventPhase> m_EventPhases;

    DESCRIBE_RECORD(TLEContentFields, m_TLEId, m_TLEName, m_TLECategory, m_RequiredMinVersion, m_StartTime,
                    m_EventPhases)
};

// The operations of the event's content, over its fields.
class TLEContentOverFields : public ICustomTLEContent {
public:
    explicit TLEContentOverFields(TLEContentFields fields) : fields(std::move(fields)) {}

    std::string GetTLEId() const override { return fields.m_TLEId; }
    std::string GetTLEName() const override { return fields.m_TLEName; }
    TLECategory GetTLECategory() const override { return fields.m_TLECategory; }
    // Parses the text anew on each call, so a malformed start throws here and not when the content
    // is built.
    Base::DateTime GetTLEStartTime() const override { return ParseContentStartTime(fields.m_StartTime); }
    std::vector<std::unique_ptr<ICustomTLEPhase>> GetEventPhases() const override;
    std::string GetRequiredMinVersion() const override { return fields.m_RequiredMinVersion; }
    std::any GetDataObject() const override { return {}; }

    const std::string& GetStartTimeString() const { return fields.m_StartTime; }
    const TLEContentFields& Fields() const { return fields; }

private:
    TLEContentFields fields;
};

// The time-limited event, published as the content type "CustomTLEContent".
class CustomTLEContentScriptable : public ContentObject, public TLEContentOverFields {
public:
    static constexpr std::string_view kTypeName = "CustomTLEContent";

    using TLEContentOverFields::TLEContentOverFields;
};

}  // namespace Game::Backend
