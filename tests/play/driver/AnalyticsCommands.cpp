#include "Base/Errors.h"
#include "Base/Files.h"
#include "Base/Text.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Analytics/AnalyticsWrapper.h"
#include "Game/Analytics/IAnalyticsConnector.h"
#include "Services/AppPlatform/Analytics.h"
#include "play/driver/Driver.h"

#include <nlohmann/json.hpp>

namespace Play {
namespace {

// Hears every event the hub sends, whatever its flag: a connector under no provider's bit is selected by all of them.
class AnalyticsListener : public Game::IAnalyticsConnector {
public:
    static inline Base::Ref<AnalyticsListener> instance;

    Game::AnalyticFlag ThirdPartyIdentifier() const override { return static_cast<Game::AnalyticFlag>(0); }
    void Init() override {}
    void SendCustomEvent(const std::string& eventName, const Parameters& parameters) override {
        nlohmann::ordered_json values = nlohmann::ordered_json::object();
        for (const auto& [key, value] : parameters)
            values[key] = value.ToString();
        heard.push_back({{"event", eventName}, {"parameters", values}});
    }
    // The hooks that are not events reach this key too; they are not what is listed.
    void SendTutorialAdvancement(int) override {}
    void SendHCCurrencyEarnedEvent(const std::string&, int, const std::string&, bool) override {}

    std::vector<nlohmann::ordered_json> heard;
    size_t printed = 0;
    size_t printedOnPlatform = 0;

    DESCRIBE(AnalyticsListener, Game::IAnalyticsConnector)
};

AnalyticsListener& Listener() {
    if (!AnalyticsListener::instance) {
        if (!Game::AnalyticsWrapper::Instance())
            throw Base::InvalidOperationError("The scene has no analytics.");
        AnalyticsListener::instance = &Engine::SceneObject::Create("AnalyticsListener").Add<AnalyticsListener>();
    }
    return *AnalyticsListener::instance;
}

std::vector<nlohmann::ordered_json> PlatformEvents() {
    std::vector<nlohmann::ordered_json> events;
    const auto file = Services::Analytics::EventsFile();
    if (!Base::Files::Exists(file))
        return events;
    for (const std::string& line : Base::Split(Base::Files::Read(file), '\n')) {
        if (!line.empty())
            events.push_back(nlohmann::ordered_json::parse(line));
    }
    return events;
}

std::string Described(const nlohmann::ordered_json& event) {
    std::string line = event.at("event");
    for (const auto& [key, value] : event.at("parameters").items())
        line += fmt::format(" {}={}", key, value.get<std::string>());
    return line;
}

// Every `KEY=VALUE` of the rest of the condition is among the event's parameters.
bool Matches(const nlohmann::ordered_json& event, const std::string& name, Arguments& arguments) {
    if (event.at("event") != name)
        return false;
    for (Arguments pairs(arguments); !pairs.IsEmpty();) {
        const std::string pair = pairs.Word();
        const size_t equals = pair.find('=');
        if (equals == std::string::npos)
            throw Base::ArgumentError("'{}' is not KEY=VALUE.", pair);
        const auto& parameters = event.at("parameters");
        const auto found = parameters.find(pair.substr(0, equals));
        if (found == parameters.end() || *found != pair.substr(equals + 1))
            return false;
    }
    return true;
}

// `analytics`: lists the events sent since the last listing (the first begins the listening), each with all its
// parameters, then those the app platform has received since then (at the first, all in this data folder).
void ListAnalytics(Driver&, Arguments&) {
    AnalyticsListener& listener = Listener();
    for (; listener.printed < listener.heard.size(); ++listener.printed)
        Print("sent " + Described(listener.heard[listener.printed]));
    const auto platform = PlatformEvents();
    for (; listener.printedOnPlatform < platform.size(); ++listener.printedOnPlatform)
        Print("platform " + Described(platform[listener.printedOnPlatform]));
}

// `expect sent prestige world_reached=11 prestige_type=normal`: since the listening began.
bool WasSent(Driver&, Arguments& arguments) {
    const std::string name = arguments.Word();
    return std::ranges::any_of(Listener().heard, [&](const auto& event) { return Matches(event, name, arguments); });
}

// `expect reached ftue_complete is_ftue=False`: the app platform has it.
bool HasReached(Driver&, Arguments& arguments) {
    const std::string name = arguments.Word();
    return std::ranges::any_of(PlatformEvents(), [&](const auto& event) { return Matches(event, name, arguments); });
}

AT_STARTUP(AddCommand("analytics", ListAnalytics));
AT_STARTUP(AddCondition("sent", WasSent));
AT_STARTUP(AddCondition("reached", HasReached));

}  // namespace
}  // namespace Play
