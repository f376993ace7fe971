// A scheduled event's content as the backend or the offline copy gives it. Only a refusal may be thrown; a record once
// accepted answers every query, and its copy reads back the same.
#include "Base/Errors.h"
#include "Game/Events/Backend/DirtyTLEOfflineDataFix.h"
#include "Game/Events/Backend/EventsData.h"

#include <nlohmann/json.hpp>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Game::Backend;
    EventsData events;
    std::unique_ptr<DirtyTLEOfflineDataFix> content;
    try {
        content = DirtyTLEOfflineDataFix::FromJson({reinterpret_cast<const char*>(data), size});
        events.AddOrUpdateTimeLimitedEvent(*content);
    } catch (const Base::Error&) {
        return 0;
    } catch (const nlohmann::json::exception&) {
        return 0;
    }
    const auto& record = events.GetAllEvents().at(0);
    (void)events.ToString();
    (void)record.IsRunningNow();
    for (const auto& phase : record.GetPhases())
        (void)record.GetPhaseEndTime(phase.m_Name);
    if (DirtyTLEOfflineDataFix::FromJson(content->ToJson())->ToJson() != content->ToJson())
        std::abort();
    return 0;
}
