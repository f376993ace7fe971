#pragma once

#include <memory>
#include <string>
#include <vector>

// Notifications that the game plans while it is out of sight: each is shown after its delay in wall-clock time,
// whether or not the game draws frames by then, and a later one of the same id takes the place of an earlier one.
//
// Without a presenter they are only kept and logged, so tests and play scripts show nothing on the desktop. The
// window's program gives the desktop's notification service (DesktopNotifications.h).
namespace Services::LocalNotifications {

struct Notification {
    int id = 0;
    std::string title;
    std::string text;
    std::string smallIcon;  // names of icons in the notification art
    std::string largeIcon;
    double delaySeconds = 0;
};

// Shows notifications. Its calls come from a thread of the planner's own.
class Presenter {
public:
    virtual ~Presenter() = default;
    // Whether a service answers.
    virtual bool Connect() = 0;
    virtual void Show(const Notification& notification) = 0;
    virtual void CloseAll() = 0;
};

// Before Initialize.
void UsePresenter(std::unique_ptr<Presenter> presenter);
// False when there is a presenter and no service answers it; every later Schedule is then dropped.
bool Initialize();
void Schedule(Notification notification);
void CancelAllScheduled();
void RemoveAllDisplayed();
// Those still to come, soonest first.
std::vector<Notification> Scheduled();

}  // namespace Services::LocalNotifications
