#pragma once

#include "Base/DateTime.h"
#include "Hollowpine/Core/Singleton.h"

namespace Services::Http {
struct Response;
}

namespace Game {

// Whether the game's server can be reached, and what time it is there, whatever the machine's clock says.
// It asks the address in the setting "connectivityProbeUrl", by default the game's own service, 20 seconds after each
// answer.
class InternetCheckerManager : public Hollowpine::Singleton<InternetCheckerManager> {
public:
    // After every probe, and before the flags change. True when the probe FAILED.
    static inline Base::Event<bool> onRefreshConnectionStatus;

    // Starts the first probe.
    void Initialize();

    bool Initialized() const { return initialized; }
    bool IsOnline() const { return isOnline; }
    bool OnlineConnectionChecked() const { return onlineConnectionChecked; }
    bool CouldRetrieveOnlineDate() const { return couldRetrieveOnlineDate; }
    // UTC, as of the last answer that had a date: it stands still between probes.
    Base::DateTime DateTimeOnline() const { return dateTimeOnline; }

private:
    void Update() override;
    Engine::Routine RefreshConnectionStatus();
    void OnProbeEnded(const Services::Http::Response& response);

    bool initialized = false;
    bool isOnline = false;
    bool onlineConnectionChecked = false;
    bool couldRetrieveOnlineDate = false;
    bool shouldCheckConnectionStatus = false;
    Base::DateTime dateTimeOnline;
    Base::DateTime refreshConnectionStatusTimer;

    DESCRIBE(InternetCheckerManager, Singleton, IsOnline, OnlineConnectionChecked, CouldRetrieveOnlineDate,
             DateTimeOnline)
};

}  // namespace Game
