/*
 * Probes an address over HTTP, one request at a time, and keeps what the answers said about the
 * connection and the time. Initialize starts the first probe, and each answer sets the timer and
 * the flag by which Update starts the next. The routine only sends and waits; OnProbeEnded records
 * the result.
 */
#include "Game/Core/InternetCheckerManager.h"

#include "Base/Log.h"
#include "Engine/Storage/Settings.h"
#include "Engine/Time.h"
#include "Services/Backend/ServiceHost.h"
#include "Services/Http/Http.h"

namespace Game {

namespace Http = Services::Http;

namespace {

constexpr double kSecondsBetweenProbes = 20;
// The boot waits for the first probe.
constexpr float kProbeTimeoutSeconds = 5;

}  // namespace

REGISTER(InternetCheckerManager)

void InternetCheckerManager::Initialize() {
    refreshConnectionStatusTimer = Engine::Time::UtcNow();
    shouldCheckConnectionStatus = isOnline = couldRetrieveOnlineDate = onlineConnectionChecked = false;
    StartRoutine(RefreshConnectionStatus());
    initialized = true;
}

void InternetCheckerManager::Update() {
    if (shouldCheckConnectionStatus && refreshConnectionStatusTimer < Engine::Time::UtcNow()) {
        // Stays false until the answer arrives, or each frame of the wait would start another
        // probe.
        shouldCheckConnectionStatus = false;
        StartRoutine(RefreshConnectionStatus());
    }
}

Engine::Routine InternetCheckerManager::RefreshConnectionStatus() {
    // Owned by both the callback and the waiting routine, so it outlives whichever ends first.
    const auto answer = std::make_shared<std::optional<Http::Response>>();
    std::string url = Engine::Settings::Get("connectivityProbeUrl");
    if (url.empty())
        url = Services::ServiceHost::Url() + "/probe";
    Http::Send({.url = std::move(url), .timeoutSeconds = kProbeTimeoutSeconds},
               [answer](const Http::Response& response) { *answer = response; });
    co_await Until([answer] { return answer->has_value(); });
    OnProbeEnded(**answer);
}

void InternetCheckerManager::OnProbeEnded(const Http::Response& response) {
    // Without the guard, a listener that throws would skip the lines below, and with the flag
    // still false no further probe would start.
    Base::Log::Guarded("Announcing the connection status", [&] { onRefreshConnectionStatus.Raise(response.Failed()); });
    refreshConnectionStatusTimer = Engine::Time::UtcNow().AddSeconds(kSecondsBetweenProbes);
    shouldCheckConnectionStatus = true;
    isOnline = !response.Failed();

    const auto date = Base::DateTime::TryParseExact(response.Header("date"), "ddd, dd MMM yyyy HH:mm:ss 'GMT'");
    // A failed probe, or one without a readable date, leaves the earlier date and its flag as they
    // were.
    if (isOnline && date) {
        dateTimeOnline = *date;
        couldRetrieveOnlineDate = true;
    }
    onlineConnectionChecked = true;
}

}  // namespace Game
