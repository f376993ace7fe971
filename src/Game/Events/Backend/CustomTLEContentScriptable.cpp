#include "Game/Events/Backend/CustomTLEContentScriptable.h"

#include "Base/Errors.h"
#include "Base/Reflection/Json.h"
#include "Engine/Time.h"
#include "Game/Events/Backend/DirtyTLEOfflineDataFix.h"

#include <nlohmann/json.hpp>

#include <regex>

namespace Game::Backend {

namespace {

class Phase : public ICustomTLEPhase {
public:
    Phase(std::string name, int64_t seconds) : name(std::move(name)), seconds(seconds) {}
    std::string GetPhaseName() const override { return name; }
    int64_t GetDurationInSeconds() const override { return seconds; }

private:
    std::string name;
    int64_t seconds;
};

// A zone follows a time: "10:00Z", "10:00 GMT", "10:00:30+02:00". A bare date's "-04" is its day.
bool NamesZone(const std::string& text) {
    static const std::regex zone(R"(\d:\d\d(:\d\d(\.\d+)?)?\s*([AaPp][Mm])?\s*(Z|GMT|UTC|[+-]\d{1,2}(:?\d\d)?)\s*$)");
    return std::regex_search(text, zone);
}

AT_STARTUP(ContentTypes::Register(std::string(CustomTLEContentScriptable::kTypeName), [](const nlohmann::json& json) {
    TLEContentFields fields;
    Base::ReadJson(Base::PlaceOfValue(fields), json);
    return std::make_unique<CustomTLEContentScriptable>(std::move(fields));
}));

}  // namespace

Base::DateTime ParseContentStartTime(const std::string& text) {
    const std::optional<Base::DateTime> parsed = Base::DateTime::TryParse(text);
    if (!parsed)
        throw Base::FormatError("Unable to parse DateTime '{}'.", text);
    if (NamesZone(text))
        return *parsed;
    // The zone's offset on that date, not today's: a summer start read in winter is still summer time. The first
    // guess is at most a few hours out, which moves the answer only within a change of the clocks.
    const Base::DateTime guess = *parsed - Engine::Time::OffsetAt(*parsed);
    return *parsed - Engine::Time::OffsetAt(guess);
}

std::vector<std::unique_ptr<ICustomTLEPhase>> TLEContentOverFields::GetEventPhases() const {
    std::vector<std::unique_ptr<ICustomTLEPhase>> phases;
    for (const auto& phase : fields.m_EventPhases)
        phases.push_back(std::make_unique<Phase>(phase.m_PhaseName, phase.m_DurationInSeconds));
    return phases;
}

std::unique_ptr<DirtyTLEOfflineDataFix> DirtyTLEOfflineDataFix::Create(const CustomTLEContentScriptable* content) {
    if (!content)
        return nullptr;
    return std::make_unique<DirtyTLEOfflineDataFix>(content->Fields());
}

std::unique_ptr<DirtyTLEOfflineDataFix> DirtyTLEOfflineDataFix::FromJson(std::string_view text) {
    return std::make_unique<DirtyTLEOfflineDataFix>(Base::FromJson<TLEContentFields>(text));
}

std::string DirtyTLEOfflineDataFix::ToJson() const {
    return Base::ToJson(Fields());
}

}  // namespace Game::Backend
