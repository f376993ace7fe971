#include "Game/Online/Notifications/DesktopNotificationsManager.h"

#include "Base/Log.h"
#include "Services/Notifications/LocalNotifications.h"

namespace Game {

namespace Notifications = Services::LocalNotifications;

REGISTER(DesktopNotificationsManager)

// A desktop without a notification service is no fault of the game's: it plans nothing there, and says so in an
// info line, since warnings reach standard error in every session.
void DesktopNotificationsManager::InitializeNotifications() {
    notificationsInitialized = Notifications::Initialize();
    if (!notificationsInitialized) {
        Base::Log::Info("[Notifications] No notification service on this desktop: none will be planned.");
        return;
    }
    Notifications::RemoveAllDisplayed();
    Notifications::CancelAllScheduled();
    SetupDefaultChannel();
}

// The desktop knows no channels: every notification goes out at normal urgency, with the game's name.
void DesktopNotificationsManager::SetupDefaultChannel() {
    Base::Log::Info("[NOTIFICATION PLANNER] Channel '{}' ({}): {}", defaultChannelID, defaultChannelName,
                    defaultChannelDescription);
}

void DesktopNotificationsManager::SendNotification(const std::string& title, const std::string& text,
                                                   const std::string& smallIcon, const std::string& largeIcon, int id,
                                                   int delayInSeconds) {
    if (!notificationsInitialized)
        return;
    Notifications::Schedule({.id = id,
                             .title = title,
                             .text = text,
                             .smallIcon = smallIcon,
                             .largeIcon = largeIcon,
                             .delaySeconds = static_cast<double>(delayInSeconds)});
}

void DesktopNotificationsManager::CancelAllScheduledNotifications() {
    Notifications::CancelAllScheduled();
}

}  // namespace Game
