/*
 * Keeps the dates of the game's timers in one singleton that is also a save record. Methods
 * grouped by subject (session, connection day, shop offers, ads, boosts, purchases) work on
 * private Timer fields, one for each date, while plain getters and setters expose the same fields
 * as Base::DateTime. Two static events carry a boost's new end and a third tells of deletion, so
 * listeners subscribe to the class rather than to an instance. SavedTimers is the table form of
 * the fields, for code that has to walk them by name.
 */
#pragma once

#include "Base/Event.h"
#include "Game/Data/Saving/IBaseData.h"
#include "Hollowpine/Core/SimpleDateTime.h"
#include "Hollowpine/Core/SingletonScriptableObject.h"

namespace Game {

// Declared without its body, as the header names it only inside a Base::Ref return type. Code that
// reads its fields has to include the full definition.
struct GameParametersData;

// The game's saved timers, in the device's local time and to the second. The earliest date stands for "never".
// Nothing here saves by itself. A delay is never negative; asking for one that is longer than the design allows, as
// after the clock was put back, shortens the timer.
class TimeData : public Hollowpine::SingletonScriptableObject<TimeData>, public IBaseData {
public:
    using DateTime = Base::DateTime;
    using TimeSpan = Base::TimeSpan;

    // Being inline, the event is one object shared by every file that includes this header.
    // Listeners receive the instance itself by reference, not a snapshot of its dates.
    static inline Base::Event<TimeData&> onTimeDataDeleted;
    // The boost's end, and whether it was started rather than extended.
    static inline Base::Event<DateTime, bool> onTempBoostGoldDateSet;
    // Carries the same argument types as the gold event, so the compiler cannot tell a handler
    // that was added to the wrong one of the two.
    static inline Base::Event<DateTime, bool> onTempBoostDamageDateSet;

    TimeData() : IBaseData("TimeData") {}

    // Raises its event whatever `fireEvent` says.
    void DeleteData(bool fireEvent) override;
    SaveDictionary GetDictionaryToSerialize() override;

    static DateTime GetDateTimeNow();
    static DateTime GetDateTimeToday();
    // The count has 64 bits because the date may stand for "never": 32 bits end at 2,147,483,647
    // seconds, about 68 years, and the earliest date can lie much further back.
    static int64_t GetSecondsSinceDateTime(DateTime date);
    static Base::Ref<GameParametersData> GetGameParametersData();

    void RefreshSessionStartTime();
    void RefreshFocusLostDateTime();
    int64_t GetSecondsSinceFocusLost() const;

    void RefreshLastConnectionDayDateTime();
    // Returns the same field as LastConnectionDay() further down, so a change to what one of them
    // reports has to be made in both.
    DateTime GetLastConnectionDayDateTime() const { return lastConnectionDay; }
    DateTime GetNextConnectionDayDateTime() const;
    TimeSpan GetTimeRemainingUntilNextConnectionDay() const;
    int64_t GetSecondsSinceLastConnectionDay() const;

    // Refresh makes an offer available at once; RefreshNext is for when it has been taken.
    void RefreshShopFreeEggsOfferDateTime();
    void RefreshNextShopFreeEggsOfferDateTime();
    // Not const, because the question itself can write: a date further off than the design allows
    // is pulled in. It therefore cannot be asked through a const TimeData, and a caller that only
    // wants to read the stored date takes ShopFreeEggsOfferDateTime().
    TimeSpan GetDelayUntilNextFreeEggsOffer();
    void RefreshShopFreeRareEggsOfferDateTime();
    void RefreshNextShopFreeRareEggsOfferDateTime();
    TimeSpan GetDelayUntilNextFreeRareEggsOffer();

    void SetFreeDiamondsOfferAdWatchedNow();
    bool FreeDiamondsOfferAdWatchedToday() const;
    // Const, unlike the delays of the egg offers and the boosts, so asking leaves the stored date
    // as it is.
    TimeSpan GetDelayUntilNextFreeDiamondsOfferAd() const;
    void SetLastSkipCooldownAdWatchedNow();
    bool LastSkipCooldownAdWatchedToday() const;

    // Refresh is for a boost that was earned: it extends one that runs, and otherwise starts it.
    void RefreshTempBoostGoldEndTime();
    void StartTempBoostGoldTime();
    void ExtendTempBoostGoldEndTime();
    TimeSpan GetDelayUntilTempBoostGoldEnd();
    // Also not const, so the check needs a mutable TimeData just as GetDelayUntilTempBoostGoldEnd
    // does. TempBoostGoldLimit() reads the bare end from a const one.
    bool TempBoostGoldIsEnabled();
    // Takes fractions of a minute: 0.5 is thirty seconds. Parts below a second are lost, since the
    // timers count whole seconds.
    void Cheat_SetTempBoostGoldRemainingTime(double minutes);

    void RefreshTempBoostDamageEndTime();
    void StartTempBoostDamageTime();
    void ExtendTempBoostDamageEndTime();
    TimeSpan GetDelayUntilTempBoostDamageEnd();
    bool TempBoostDamageIsEnabled();
    void Cheat_SetTempBoostDamageRemainingTime(double minutes);

    void CatchPiggyBankTimeLimit();
    void CatchRatingDateTime();
    bool RatingDayOK() const;
    void PurchaseMade();
    void ResetPurchaseMadeTime();
    void CustomEggsPromoPackDisplayed();
    void ResetCustomEggsPromoPackDisplayed();

    // Each of these getters turns a Timer into a Base::DateTime and returns it by value, so
    // changing the result does not move the timer. To move it, pass a date to the matching setter.
    DateTime LastSessionStart() const { return lastSessionStart; }
    DateTime FocusLostDateTime() const { return focusLostDateTime; }
    DateTime ShopFreeEggsOfferDateTime() const { return shopFreeEggsOfferDateTime; }
    DateTime ShopFreeRareEggsOfferDateTime() const { return shopFreeRareEggsOfferDateTime; }
    DateTime LastFreeDiamondsOfferAdWatchedTime() const { return lastFreeDiamondsOfferAdWatchedTime; }
    DateTime LastConnectionDay() const { return lastConnectionDay; }
    DateTime TempBoostGoldLimit() const { return tempBoostGoldLimit; }
    DateTime TempBoostDamageLimit() const { return tempBoostDamageLimit; }
    DateTime PiggyBankTimeLimit() const { return piggyBankTimeLimit; }
    DateTime RatingDateTime() const { return ratingDateTime; }
    DateTime LastSkipCooldownAdWatchedTime() const { return lastSkipCooldownAdWatchedTime; }
    DateTime LastPurchaseTime() const { return lastPurchaseTime; }
    DateTime LastCustomEggPromoPackDisplayTime() const { return lastCustomEggPromoPackDisplayTime; }

    // These setters store the date they are given and do nothing more: no comparison with the
    // clock, no limit and no event. Moving a boost's end through SetTempBoostGoldLimit, for
    // instance, does not raise onTempBoostGoldDateSet.
    void SetLastSessionStart(DateTime time) { lastSessionStart = time; }
    void SetFocusLostDateTime(DateTime time) { focusLostDateTime = time; }
    void SetShopFreeEggsOfferDateTime(DateTime time) { shopFreeEggsOfferDateTime = time; }
    void SetShopFreeRareEggsOfferDateTime(DateTime time) { shopFreeRareEggsOfferDateTime = time; }
    void SetLastFreeDiamondsOfferAdWatchedTime(DateTime time) { lastFreeDiamondsOfferAdWatchedTime = time; }
    void SetLastConnectionDay(DateTime time) { lastConnectionDay = time; }
    void SetTempBoostGoldLimit(DateTime time) { tempBoostGoldLimit = time; }
    void SetTempBoostDamageLimit(DateTime time) { tempBoostDamageLimit = time; }
    void SetPiggyBankTimeLimit(DateTime time) { piggyBankTimeLimit = time; }
    void SetRatingDateTime(DateTime time) { ratingDateTime = time; }
    void SetLastSkipCooldownAdWatchedTime(DateTime time) { lastSkipCooldownAdWatchedTime = time; }
    void SetLastPurchaseTime(DateTime time) { lastPurchaseTime = time; }
    void SetLastCustomEggPromoPackDisplayTime(DateTime time) { lastCustomEggPromoPackDisplayTime = time; }

private:
    using Timer = Hollowpine::SimpleDateTime;
    using SavedTimer = std::pair<std::string_view, Timer TimeData::*>;

    // Each entry pairs a text with a pointer to a member, so for an instance `t` the field is
    // `t.*entry.second`. The table is static and holds no dates itself. A span and a string_view
    // own nothing, so the array and the texts behind them must outlive every use of the result.
    static std::span<const SavedTimer> SavedTimers();
    SaveDictionary DefaultDictionary() const override;
    // Private here, yet a virtual call made by IBaseData still arrives at it.
    void Apply(const SaveDictionary& data) override;

    // Every timer starts from Timer::reset, so an object that has loaded nothing yet still holds
    // defined dates.
    Timer lastSessionStart = Timer::reset;
    Timer focusLostDateTime = Timer::reset;
    Timer shopFreeEggsOfferDateTime = Timer::reset;
    Timer shopFreeRareEggsOfferDateTime = Timer::reset;
    Timer lastFreeDiamondsOfferAdWatchedTime = Timer::reset;
    Timer lastConnectionDay = Timer::reset;
    Timer tempBoostGoldLimit = Timer::reset;
    Timer tempBoostDamageLimit = Timer::reset;
    Timer piggyBankTimeLimit = Timer::reset;
    Timer ratingDateTime = Timer::reset;
    Timer lastSkipCooldownAdWatchedTime = Timer::reset;
    Timer lastPurchaseTime = Timer::reset;
    Timer lastCustomEggPromoPackDisplayTime = Timer::reset;

    // Names accessors in pairs, a getter followed by its setter, so the described values are
    // DateTime and the Timer fields stay hidden. A new timer's two accessors belong side by side
    // in the same order.
    DESCRIBE(TimeData, Engine::Asset, LastSessionStart, SetLastSessionStart, FocusLostDateTime, SetFocusLostDateTime,
             ShopFreeEggsOfferDateTime, SetShopFreeEggsOfferDateTime, ShopFreeRareEggsOfferDateTime,
             SetShopFreeRareEggsOfferDateTime, LastFreeDiamondsOfferAdWatchedTime,
             SetLastFreeDiamondsOfferAdWatchedTime, LastConnectionDay, SetLastConnectionDay, TempBoostGoldLimit,
             SetTempBoostGoldLimit, TempBoostDamageLimit, SetTempBoostDamageLimit, PiggyBankTimeLimit,
             SetPiggyBankTimeLimit, RatingDateTime, SetRatingDateTime, LastSkipCooldownAdWatchedTime,
             SetLastSkipCooldownAdWatchedTime, LastPurchaseTime, SetLastPurchaseTime, LastCustomEggPromoPackDisplayTime,
             SetLastCustomEggPromoPackDisplayTime)
};

}  // namespace Game
