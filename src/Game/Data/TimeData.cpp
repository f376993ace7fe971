/*
 * Keeps the moments that the game's timers and once-a-day offers are measured from. One table
 * pairs each saved moment with its key, and deleting, saving and loading all walk it. Every
 * reading of the clock goes through GetDateTimeNow. Some questions compare calendar days, others
 * measure elapsed time, so it matters whether a timer stores the exact moment or just the day.
 */
#include "Game/Data/TimeData.h"

#include "Engine/Time.h"
#include "Game/Data/Saving/BaseData.h"

namespace Game {
namespace {

// Compares calendar days, not 24 hours: at 00:05, a moment at 23:55 the evening before is no
// longer today. A later day does not count either.
bool IsToday(Base::DateTime time) {
    return time.Date() == TimeData::GetDateTimeToday();
}

}  // namespace

REGISTER(TimeData)

std::span<const TimeData::SavedTimer> TimeData::SavedTimers() {
    // A timer left out of this table is neither saved, loaded nor reset. The array is static
    // because the returned span only points into it.
    static constexpr SavedTimer kTimers[] = {
        {"lastSessionStart", &TimeData::lastSessionStart},
        {"focusLostDateTime", &TimeData::focusLostDateTime},
        {"shopFreeEggsOfferDateTime", &TimeData::shopFreeEggsOfferDateTime},
        {"shopFreeRareEggsOfferDateTime", &TimeData::shopFreeRareEggsOfferDateTime},
        {"lastFreeDiamondsOfferAdWatchedTime", &TimeData::lastFreeDiamondsOfferAdWatchedTime},
        {"lastConnectionDay", &TimeData::lastConnectionDay},
        {"tempBoostGoldLimit", &TimeData::tempBoostGoldLimit},
        {"tempBoostDamageLimit", &TimeData::tempBoostDamageLimit},
        {"piggyBankTimeLimit", &TimeData::piggyBankTimeLimit},
        {"ratingDateTime", &TimeData::ratingDateTime},
        {"lastSkipCooldownAdWatchedTime", &TimeData::lastSkipCooldownAdWatchedTime},
        {"lastPurchaseTime", &TimeData::lastPurchaseTime},
        {"lastCustomEggPromoPackDisplayTime", &TimeData::lastCustomEggPromoPackDisplayTime},
    };
    return kTimers;
}

// Raises its event whatever the argument says, and does so last, when the timers already hold
// their new values.
void TimeData::DeleteData(bool /*fireEvent*/) {
    DeleteSaveFile();
    for (const auto& [key, timer] : SavedTimers())
        this->*timer = Timer::reset;
    // Has to follow the loop, which would otherwise overwrite it. Set to now, both free egg offers
    // are open at once.
    shopFreeEggsOfferDateTime = shopFreeRareEggsOfferDateTime = GetDateTimeNow();
    onTimeDataDeleted.Raise(*this);
}

SaveDictionary TimeData::GetDictionaryToSerialize() {
    SaveDictionary data;
    // Written as text that Apply must be able to parse again, so the two have to change together.
    for (const auto& [key, timer] : SavedTimers())
        data.Add(key, (this->*timer).ToDateTime().ToString());
    return data;
}

SaveDictionary TimeData::DefaultDictionary() const {
    SaveDictionary defaults;
    for (const auto& [key, timer] : SavedTimers())
        defaults.Add(key, "");
    return defaults;
}

void TimeData::Apply(const SaveDictionary& data) {
    for (const auto& [key, timer] : SavedTimers())
        this->*timer = BaseData::TryParseSimpleDateTime(data.At(key).ToString());
}

Base::DateTime TimeData::GetDateTimeNow() {
    return Engine::Time::Now();
}

Base::DateTime TimeData::GetDateTimeToday() {
    return GetDateTimeNow().Date();
}

int64_t TimeData::GetSecondsSinceDateTime(DateTime date) {
    // Whole seconds, rounded towards zero: 1.9 seconds give 1. A date in the future gives a
    // negative number.
    return (GetDateTimeNow() - date).Ticks() / TimeSpan::kTicksPerSecond;
}

void TimeData::RefreshSessionStartTime() {
    lastSessionStart = GetDateTimeNow();
}

void TimeData::RefreshFocusLostDateTime() {
    focusLostDateTime = GetDateTimeNow();
}

int64_t TimeData::GetSecondsSinceFocusLost() const {
    return GetSecondsSinceDateTime(focusLostDateTime);
}

void TimeData::RefreshLastConnectionDayDateTime() {
    // Stores midnight rather than the moment, so adding one day lands exactly on the next
    // midnight.
    lastConnectionDay = GetDateTimeToday();
}

Base::DateTime TimeData::GetNextConnectionDayDateTime() const {
    return LastConnectionDay().AddDays(1);
}

Base::TimeSpan TimeData::GetTimeRemainingUntilNextConnectionDay() const {
    // On the connection day at 18:00 this gives six hours; once the next day has begun it stays at
    // zero.
    return std::max(GetNextConnectionDayDateTime() - GetDateTimeNow(), TimeSpan::Zero());
}

int64_t TimeData::GetSecondsSinceLastConnectionDay() const {
    // Counts from midnight of that day, not from the connection itself: at 06:00 the same day it
    // is already 21600.
    return GetSecondsSinceDateTime(lastConnectionDay);
}

void TimeData::SetFreeDiamondsOfferAdWatchedNow() {
    lastFreeDiamondsOfferAdWatchedTime = GetDateTimeNow();
}

bool TimeData::FreeDiamondsOfferAdWatchedToday() const {
    return IsToday(lastFreeDiamondsOfferAdWatchedTime);
}

Base::TimeSpan TimeData::GetDelayUntilNextFreeDiamondsOfferAd() const {
    // The wait ends at midnight, however late the ad was watched: seen at 09:00 and asked at
    // 21:00, three hours remain.
    return FreeDiamondsOfferAdWatchedToday() ? GetDateTimeToday().AddDays(1) - GetDateTimeNow() : TimeSpan::Zero();
}

void TimeData::SetLastSkipCooldownAdWatchedNow() {
    lastSkipCooldownAdWatchedTime = GetDateTimeNow();
}

bool TimeData::LastSkipCooldownAdWatchedToday() const {
    return IsToday(lastSkipCooldownAdWatchedTime);
}

void TimeData::CatchPiggyBankTimeLimit() {
    // Runs a full day from this very moment, unlike the offers that renew at midnight.
    piggyBankTimeLimit = GetDateTimeNow().AddDays(1);
}

void TimeData::CatchRatingDateTime() {
    // The day is enough, since RatingDayOK compares dates only.
    ratingDateTime = GetDateTimeToday();
}

bool TimeData::RatingDayOK() const {
    // False for the rest of the day on which CatchRatingDateTime was called, and true again from
    // midnight.
    return !IsToday(ratingDateTime);
}

void TimeData::PurchaseMade() {
    lastPurchaseTime = GetDateTimeNow();
}

void TimeData::ResetPurchaseMadeTime() {
    // The same value that DeleteData gives the timer, so the two leave it in the same state.
    lastPurchaseTime = Timer::reset;
}

void TimeData::CustomEggsPromoPackDisplayed() {
    lastCustomEggPromoPackDisplayTime = GetDateTimeNow();
}

void TimeData::ResetCustomEggsPromoPackDisplayed() {
    lastCustomEggPromoPackDisplayTime = Timer::reset;
}

}  // namespace Game
