#include "Services/AppPlatform/Analytics.h"

#include "Base/Files.h"
#include "Base/Log.h"
#include "Engine/Application.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace Services::Analytics {

std::filesystem::path EventsFile() {
    return Engine::Application::StateFolder() / "analytics.jsonl";
}

void LogEvent(const std::string& name, const Parameters& parameters) {
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const auto& [key, value] : parameters)
        values[key] = value;
    const nlohmann::ordered_json line = {{"event", name}, {"parameters", values}};
    // A full disk lasts, and would otherwise be said, and stop the caller, at every event.
    static bool isOutOfRoom = false;
    try {
        // Text from outside (a promo code) may hold broken UTF-8; it is replaced, not refused.
        Base::Files::Append(EventsFile(), line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
        isOutOfRoom = false;
    } catch (const Base::Files::DiskFullError& error) {
        if (!std::exchange(isOutOfRoom, true))
            Base::Log::Warning("[Analytics] Events are lost until there is room: {}", error.what());
    }
}

}  // namespace Services::Analytics
