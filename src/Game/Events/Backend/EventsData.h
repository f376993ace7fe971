#pragma once

#include "Base/DateTime.h"
#include "Game/Events/Backend/TLECategory.h"

#include <any>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Game::Backend {

class ICustomTLEContent;

// The scheduled contents as the game keeps them: one record an id, in the order the ids first came. Records are
// replaced, never removed; one whose window has passed simply stops running.
class EventsData {
public:
    // One content, read once. The phases follow each other from the start, without gaps. Times are UTC.
    class TLEData {
    public:
        struct Phase {
            std::string m_Name;
            int64_t m_DurationInSeconds = 0;
        };

        // Throws ArgumentError for an empty id or no phases, and RangeError for a phase that ends outside the calendar.
        TLEData(std::string id, std::string name, TLECategory category, Base::DateTime startTime,
                std::vector<Phase> phases, std::string minVersionRequired, std::any dataObject);

        bool IsValid() const { return !m_Id.empty() && !m_Phases.empty(); }
        // By the machine's clock; both ends are outside.
        bool IsRunningNow() const;
        const std::string& GetId() const { return m_Id; }
        const std::string& GetName() const { return m_Name; }
        TLECategory GetTLECategory() const { return m_TLECategory; }
        const std::any& GetDataObject() const { return m_DataObject; }
        const std::string& GetMinRequiredVersion() const { return m_MinVersionRequired; }
        Base::DateTime GetStartTime() const { return m_StartTime; }
        Base::DateTime GetEndTime() const { return GetPhaseEndTime(static_cast<int>(m_Phases.size()) - 1); }
        // A negative index gives the start.
        Base::DateTime GetPhaseEndTime(int index) const;
        // Throws InvalidOperationError when no phase has that name.
        Base::DateTime GetPhaseEndTime(std::string_view name) const;
        // -1 when none has it.
        int GetPhaseIndex(std::string_view name) const;
        bool IsMinimumVersionValid() const;
        const std::vector<Phase>& GetPhases() const { return m_Phases; }

    private:
        std::string m_Id;
        std::string m_Name;
        TLECategory m_TLECategory;
        Base::DateTime m_StartTime;
        std::vector<Phase> m_Phases;
        std::string m_MinVersionRequired;
        std::any m_DataObject;
    };

    EventsData() : m_Initialized(true) {}

    // Throws what reading the content throws, and keeps what it had.
    void AddOrUpdateTimeLimitedEvent(const ICustomTLEContent& content);

    bool HasAnyEvent() const { return m_Initialized && !m_TLEDatas.empty(); }
    bool HasAnyEventRunning() const;
    const std::vector<TLEData>& GetAllEvents() const;
    std::vector<const TLEData*> GetRunningEvents() const;
    // Null when there is none.
    const TLEData* GetEventById(std::string_view id) const;
    // Throws InvalidOperationError "Event ID not found." when there is none.
    const TLEData& GetExistingEvent(std::string_view id) const;
    // Null when there is none.
    const TLEData* GetFirstEventWithName(std::string_view name) const;

    // One line a record, for the log.
    std::string ToString() const;

private:
    void CheckInitialized() const;

    bool m_Initialized = false;
    std::vector<TLEData> m_TLEDatas;
};

}  // namespace Game::Backend
