#pragma once

#include "Services/Notifications/LocalNotifications.h"

#include <filesystem>

namespace Services {

// Hands notifications to the desktop's notification service over the session bus. With no bus, or nobody on it who
// shows notifications, Connect fails and the game plans nothing.
std::unique_ptr<LocalNotifications::Presenter> DesktopNotifications(std::filesystem::path iconFolder);

}  // namespace Services
