#pragma once

#include "Hollowpine/Core/Singleton.h"

namespace Game {

class DesktopNotificationsManager;
struct GameParametersData;

// Plans, whenever the game loses focus, the notifications that would bring the player back: the offline earnings at
// their cap, the two free egg offers once they are there again, and the start of an announced event. Focus regained
// cancels them all, so none is ever pending while the game is in front.
class BaseNotificationsManager : public Hollowpine::Singleton<BaseNotificationsManager> {
public:
    // Also the notification's id on the desktop.
    enum class NotificationID { OFFLINE_EARNINGS, SHOP_FREE_OFFER_01, SHOP_FREE_OFFER_02, TLE_START_EVENT };

    static constexpr int minNotificationDelay = 10;
    static constexpr const char* notificationIconSmall = "icon_notification_small";
    static constexpr const char* notificationIconGold = "icon_notification_gold";
    static constexpr const char* notificationIconEgg = "icon_notification_egg";
    static constexpr const char* notificationIconTLEEvent = "icon_notification_tle_event";

    // By GameManager::Init. Until then focus changes plan nothing.
    void Init();
    bool Initialized() const { return _initialized; }
    void ForceNotification(NotificationID id, int delay);
    void CancelScheduleNotification();
    void SendNotificationToCorrectOS(const std::string& title, const std::string& text, NotificationID id,
                                     int delayInSec, const std::string& smallIcon, const std::string& bigIcon);
    // Whole seconds, and never below the least delay.
    static int AtLeastMinimumDelay(double seconds);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFocus(bool hasFocus) override;
    void OnGameLoaded();
    void PlanOfflineEarnings(int delay);
    void PlanFreeOffer(NotificationID id, int delay);
    void PlanEventStart(int delay);

    Engine::Ref<DesktopNotificationsManager> _desktopNotificationsManager;
    std::string offlineEarningsNotificationTitleID = "GUI_Notification_Title_Offline_Earning";
    std::string offlineEarningsNotificationBodyID = "GUI_Notification_Body_Offline_Earning";
    std::string shopFreeOfferNotificationTitleID = "GUI_Notification_Title_Free_Offer";
    std::string shopFreeOfferNotificationBodyID = "GUI_Notification_Body_Free_Offer";
    std::string TLEeventStartNotificationTitleID = "GUI_Notification_Title_TLE_Event_Start";
    std::string TLEeventStartNotificationBodyID = "GUI_Notification_Body_TLE_Event_Start";
    Engine::Ref<GameParametersData> _gameParametersData;
    bool _initialized = false;

    DESCRIBE(BaseNotificationsManager, Singleton, _desktopNotificationsManager, offlineEarningsNotificationTitleID,
             offlineEarningsNotificationBodyID, shopFreeOfferNotificationTitleID, shopFreeOfferNotificationBodyID,
             TLEeventStartNotificationTitleID, TLEeventStartNotificationBodyID, Initialized)
};

}  // namespace Game
