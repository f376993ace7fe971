/*
 * Turns scheduled contents into checked records and finds them again by id, by name or by whether
 * they run now. A content passes through the record's constructor, which refuses unusable ones,
 * before it enters the list. Ends of phases are not stored: they are summed from the start at each
 * query, and running is judged against the clock at that moment. The lookups go through
 * GetAllEvents(), which throws when the data is not initialized, while the yes-or-no queries
 * answer false.
 */
#include "Game/Events/Backend/EventsData.h"

#include "Base/Errors.h"
#include "Base/Log.h"
#include "Engine/Time.h"
#include "Game/Data/GameVersionExtension.h"
#include "Game/Events/Backend/ICustomTLEContent.h"

#include <algorithm>

namespace Game::Backend {

using TLEData = EventsData::TLEData;

TLEData::TLEData(std::string id, std::string name, TLECategory category, Base::DateTime startTime,
                 std::vector<Phase> phases, std::string minVersionRequired, std::any dataObject)
    : m_Id(std::move(id)),
      m_Name(std::move(name)),
      m_TLECategory(category),
      m_StartTime(startTime),
      m_Phases(std::move(phases)),
      m_MinVersionRequired(std::move(minVersionRequired)),
      m_DataObject(std::move(dataObject)) {
    // These checks read the members, since the parameters have been moved from by now.
    if (m_Id.empty())
        throw Base::ArgumentError("Invalid id given to TLEData.");
    if (m_Phases.empty())
        throw Base::ArgumentError("Invalid Phase array given to TLEData.");
    // A schedule from outside may run past the calendar: refuse it here, or every later query of it would throw.
    for (int phase = 0; phase < static_cast<int>(m_Phases.size()); ++phase)
        GetPhaseEndTime(phase);
}

bool TLEData::IsRunningNow() const {
    // Read once, so that both ends are compared with the same moment. A record whose phases add up
    // to zero seconds never runs.
    const Base::DateTime now = Engine::Time::UtcNow();
    return GetStartTime() < now && now < GetEndTime();
}

Base::DateTime TLEData::GetPhaseEndTime(int index) const {
    // A double, because adding up huge 64-bit durations as integers could overflow, which is
    // undefined. The sum reaches AddSeconds() whatever its size.
    double seconds = 0;
    // With phases of 60, 120 and 30 seconds, index 1 gives the start plus 180 seconds. An index
    // past the last phase gives the end of the whole event.
    for (int phase = 0; phase <= index && phase < static_cast<int>(m_Phases.size()); ++phase)
        seconds += static_cast<double>(m_Phases[phase].m_DurationInSeconds);
    return m_StartTime.AddSeconds(seconds);
}

Base::DateTime TLEData::GetPhaseEndTime(std::string_view name) const {
    const int index = GetPhaseIndex(name);
    if (index < 0)
        throw Base::InvalidOperationError("Phase '{}' not found in TLEData {}", name, m_Id);
    return GetPhaseEndTime(index);
}

int TLEData::GetPhaseIndex(std::string_view name) const {
    // When two phases share a name the first one wins, so the end of the second can be had by its
    // index alone.
    const auto found = std::ranges::find(m_Phases, name, &Phase::m_Name);
    return found == m_Phases.end() ? -1 : static_cast<int>(found - m_Phases.begin());
}

bool TLEData::IsMinimumVersionValid() const {
    return m_MinVersionRequired.empty() || GameVersionExtension::IsMinVersionValid(m_MinVersionRequired);
}

void EventsData::AddOrUpdateTimeLimitedEvent(const ICustomTLEContent& content) {
    Base::Log::Info("[BackendEventsService] AddOrUpdateTimeLimitedEvent called : {}", content.GetTLEName());
    std::vector<TLEData::Phase> phases;
    for (const auto& phase : content.GetEventPhases())
        phases.push_back({phase->GetPhaseName(), phase->GetDurationInSeconds()});
    // The record is complete before the list is searched, so a throw from the content or from the
    // constructor leaves m_TLEDatas untouched.
    TLEData record(content.GetTLEId(), content.GetTLEName(), content.GetTLECategory(), content.GetTLEStartTime(),
                   std::move(phases), content.GetRequiredMinVersion(), content.GetDataObject());

    // An update takes the place of the old record: with ids a and b, a new a stays in front of b.
    // GetFirstEventWithName() depends on that order when names are equal.
    const auto found = std::ranges::find(m_TLEDatas, record.GetId(), &TLEData::GetId);
    if (found != m_TLEDatas.end())
        *found = std::move(record);
    else
        m_TLEDatas.push_back(std::move(record));
}

void EventsData::CheckInitialized() const {
    if (!m_Initialized)
        throw Base::InvalidOperationError("Tried to use non initialized EventsData.");
}

bool EventsData::HasAnyEventRunning() const {
    return m_Initialized && std::ranges::any_of(m_TLEDatas, &TLEData::IsRunningNow);
}

const std::vector<TLEData>& EventsData::GetAllEvents() const {
    CheckInitialized();
    return m_TLEDatas;
}

// The pointers lead into m_TLEDatas. Adding a content may move the records or overwrite one, so
// don't keep them across AddOrUpdateTimeLimitedEvent().
std::vector<const TLEData*> EventsData::GetRunningEvents() const {
    std::vector<const TLEData*> running;
    for (const TLEData& record : GetAllEvents()) {
        if (record.IsRunningNow())
            running.push_back(&record);
    }
    return running;
}

const TLEData* EventsData::GetEventById(std::string_view id) const {
    const auto& all = GetAllEvents();
    const auto found = std::ranges::find(all, id, &TLEData::GetId);
    return found == all.end() ? nullptr : &*found;
}

// The throwing form of GetEventById(), for callers that treat an unknown id as an error, such as
// the service's queries by id.
const TLEData& EventsData::GetExistingEvent(std::string_view id) const {
    const TLEData* record = GetEventById(id);
    if (!record)
        throw Base::InvalidOperationError("Event {} not found.", id);
    return *record;
}

const TLEData* EventsData::GetFirstEventWithName(std::string_view name) const {
    const auto& all = GetAllEvents();
    const auto found = std::ranges::find(all, name, &TLEData::GetName);
    return found == all.end() ? nullptr : &*found;
}

std::string EventsData::ToString() const {
    if (!m_Initialized)
        return "Not Initialized.";
    std::string text;
    for (const TLEData& record : m_TLEDatas) {
        if (!text.empty())
            text += '\n';
        if (!record.IsValid()) {
            text += "{INVALID EVENT}";
            continue;
        }
        text += fmt::format("{{id: {}, name: {}, running: {}, startTime: {} {}, endTime: {} {}}}", record.GetId(),
                            record.GetName(), record.IsRunningNow(), record.GetStartTime().ToString("d"),
                            record.GetStartTime().ToString("t"), record.GetEndTime().ToString("d"),
                            record.GetEndTime().ToString("t"));
    }
    return text;
}

}  // namespace Game::Backend
