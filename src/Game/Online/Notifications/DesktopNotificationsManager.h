#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Game {

// Carries the planner's notifications to the machine's notification service, on one channel.
class DesktopNotificationsManager : public Engine::Behaviour {
public:
    static constexpr const char* defaultChannelID = "channel_default";
    static constexpr const char* defaultChannelName = "Default Channel";
    static constexpr const char* defaultChannelDescription = "Generic notifications";

    // Once the game has loaded: clears what an earlier run left on screen.
    void InitializeNotifications();
    void SetupDefaultChannel();
    // Planning an id again replaces the earlier notification of that id.
    void SendNotification(const std::string& title, const std::string& text, const std::string& smallIcon,
                          const std::string& largeIcon, int id, int delayInSeconds);
    void CancelAllScheduledNotifications();

    bool Initialized() const { return notificationsInitialized; }

private:
    bool notificationsInitialized = false;

    DESCRIBE(DesktopNotificationsManager, Engine::Behaviour, Initialized)
};

}  // namespace Game
