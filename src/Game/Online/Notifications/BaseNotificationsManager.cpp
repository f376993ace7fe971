/*
 * Turns a loss of focus into scheduled desktop notifications and takes them back at the next focus
 * change. OnFocus reads the player, the shop timers and the event state, chooses the delays and
 * calls the Plan methods, which localize the texts and pass them to SendNotificationToCorrectOS.
 * Init fetches the game parameters, while the game-loaded event starts the desktop side; planning
 * on focus loss takes effect only after both.
 */
#include "Game/Online/Notifications/BaseNotificationsManager.h"

#include "Base/Log.h"
#include "Engine/Time.h"
#include "Game/Core/GameManager.h"
#include "Game/Data/Design/GameParametersData.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/TimeData.h"
#include "Game/Events/TLEManager.h"
#include "Game/Events/TLEParametersData.h"
#include "Game/Online/Notifications/DesktopNotificationsManager.h"
#include "QZR/Localization/Localization.h"

namespace Game {

using QZR::Localization;

REGISTER(BaseNotificationsManager)

void BaseNotificationsManager::OnEnable() {
    GameManager::onGameLoaded.Add(this, &BaseNotificationsManager::OnGameLoaded);
}

void BaseNotificationsManager::OnDisable() {
    GameManager::onGameLoaded.Remove(this, &BaseNotificationsManager::OnGameLoaded);
}

void BaseNotificationsManager::Init() {
    _gameParametersData = DesignData().GetGameParametersData();
    _initialized = true;
}

void BaseNotificationsManager::OnGameLoaded() {
    // Until this has run, the desktop manager drops whatever it is asked to send.
    _desktopNotificationsManager->InitializeNotifications();
}

int BaseNotificationsManager::AtLeastMinimumDelay(double seconds) {
    // The clamp comes before the cast because converting a double beyond int's range is undefined.
    // The fraction is cut off and the minimum applied last: 75.9 gives 75, 2.5 gives 10, and 1e12
    // gives 2,000,000,000, which still fits an int.
    return std::max(static_cast<int>(std::clamp(seconds, -1.0, 2e9)), minNotificationDelay);
}

void BaseNotificationsManager::OnFocus(bool hasFocus) {
    // _gameParametersData is fetched by Init and dereferenced below, so nothing may be planned
    // earlier.
    if (!_initialized)
        return;
    // Cancelling comes before both tests, so pending notifications also go when focus returns or
    // when the player has turned notifications off. On a further loss of focus it clears the old
    // plan before a new one is made.
    CancelScheduleNotification();
    if (hasFocus || !GameParametersData::NotificationsEnabled())
        return;
    const PlayerData& player = *PlayerData::Instance();
    if (player.HasAnyPetEquipped())
        PlanOfflineEarnings(_gameParametersData->maxOfflineTime);
    if (player.PageShopUnlocked()) {
        TimeData& time = *TimeData::Instance();
        // A delay of 0 or less means there is no wait left, so that offer gets no notification.
        // The test has to use the raw delay, since AtLeastMinimumDelay would raise it to 10.
        if (const double eggs = time.GetDelayUntilNextFreeEggsOffer().TotalSeconds(); eggs > 0)
            PlanFreeOffer(NotificationID::SHOP_FREE_OFFER_01, AtLeastMinimumDelay(eggs));
        if (const double rareEggs = time.GetDelayUntilNextFreeRareEggsOffer().TotalSeconds(); rareEggs > 0)
            PlanFreeOffer(NotificationID::SHOP_FREE_OFFER_02, AtLeastMinimumDelay(rareEggs));
    }
    if (const auto events = TLEManager::Instance(); events && events->TLEisAnnoucementActive()) {
        // The event is taken to start when its announcement ends. Unlike the offers, there is no
        // test for a positive delay: an end date 5 seconds ahead, or just past, plans the
        // notification in 10 seconds.
        const Base::DateTime start = events->GetTLEParametersData().TLEAnnoucementEndDate;
        PlanEventStart(AtLeastMinimumDelay((start - Engine::Time::UtcNow()).TotalSeconds()));
    }
}

// Plans one notification directly, without OnFocus's conditions and with the delay exactly as
// given, so the minimum is not applied here.
void BaseNotificationsManager::ForceNotification(NotificationID id, int delay) {
    switch (id) {
    case NotificationID::OFFLINE_EARNINGS: PlanOfflineEarnings(delay); break;
    case NotificationID::SHOP_FREE_OFFER_01:
    case NotificationID::SHOP_FREE_OFFER_02: PlanFreeOffer(id, delay); break;
    case NotificationID::TLE_START_EVENT: PlanEventStart(delay); break;
    }
}

// The texts follow the language of the moment they are planned in.
void BaseNotificationsManager::PlanOfflineEarnings(int delay) {
    SendNotificationToCorrectOS(Localization::Localize(offlineEarningsNotificationTitleID),
                                Localization::Localize(offlineEarningsNotificationBodyID),
                                NotificationID::OFFLINE_EARNINGS, delay, notificationIconSmall, notificationIconGold);
}

void BaseNotificationsManager::PlanFreeOffer(NotificationID id, int delay) {
    SendNotificationToCorrectOS(Localization::Localize(shopFreeOfferNotificationTitleID),
                                Localization::Localize(shopFreeOfferNotificationBodyID), id, delay,
                                notificationIconSmall, notificationIconEgg);
}

void BaseNotificationsManager::PlanEventStart(int delay) {
    SendNotificationToCorrectOS(Localization::Localize(TLEeventStartNotificationTitleID),
                                Localization::Localize(TLEeventStartNotificationBodyID),
                                NotificationID::TLE_START_EVENT, delay, notificationIconSmall,
                                notificationIconTLEEvent);
}

void BaseNotificationsManager::CancelScheduleNotification() {
    Base::Log::Info("[NOTIFICATION PLANNER] Cancelled all notifications!");
    _desktopNotificationsManager->CancelAllScheduledNotifications();
}

void BaseNotificationsManager::SendNotificationToCorrectOS(const std::string& title, const std::string& text,
                                                           NotificationID id, int delayInSec,
                                                           const std::string& smallIcon, const std::string& bigIcon) {
    Base::Log::Info("[NOTIFICATION PLANNER] Notification '{}' Planned ! Title : '{}' \n Text : '{}' \n delayInSec : {}",
                    Base::EnumName(id), title, text, delayInSec);
    // The enum's value serves as the desktop id, and planning an id again replaces its earlier
    // notification. The two shop offers share their texts but have separate ids, so both can be
    // pending together.
    _desktopNotificationsManager->SendNotification(title, text, smallIcon, bigIcon, static_cast<int>(id), delayInSec);
}

}  // namespace Game
