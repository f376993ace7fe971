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

namespace {

// A link in the stream's place, which could lead out of its folder, is never written through (Base::Files refuses it):
// it is moved aside, as the log moves aside whatever stands in its run's place, and the stream begins anew beside it.
void Append(const std::string& line) {
    const std::filesystem::path file = EventsFile();
    try {
        Base::Files::Append(file, line);
    } catch (const Base::FileError&) {
        std::error_code ignored;
        if (!std::filesystem::is_symlink(file, ignored))
            throw;
        const std::filesystem::path aside = Base::Files::KeepAside(file);
        Base::Log::Warning("[Analytics] {} is a link, and is not written through. It is kept as {}, and the events "
                           "go to a new file.",
                           file.string(), aside.string());
        Base::Files::Append(file, line);
    }
}

}  // namespace

void LogEvent(const std::string& name, const Parameters& parameters) {
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const auto& [key, value] : parameters)
        values[key] = value;
    const nlohmann::ordered_json line = {{"event", name}, {"parameters", values}};
    // A full disk lasts, and would otherwise be said, and stop the caller, at every event.
    static bool isOutOfRoom = false;
    try {
        // Text from outside (a promo code) may hold broken UTF-8; it is replaced, not refused.
        Append(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
        isOutOfRoom = false;
    } catch (const Base::Files::DiskFullError& error) {
        if (!std::exchange(isOutOfRoom, true))
            Base::Log::Warning("[Analytics] Events are lost until there is room: {}", error.what());
    }
}

}  // namespace Services::Analytics
