// The timers that run down to a moment: the shop's free eggs and the temporary boosts.
#include "Game/Data/TimeData.h"

#include "Game/Data/Design/GameParametersData.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Shop/ShopParameters.h"

namespace Game {
namespace {

using Base::DateTime;
using Base::TimeSpan;
using Hollowpine::SimpleDateTime;

// Keeps the wait between zero and `longest`, and may rewrite `end`, so asking for a delay can
// change the timer. With a longest wait of 60 minutes, an end 10 minutes ago gives zero and is
// left as it is; an end 90 minutes ahead, as after the clock was turned back, is moved to 60
// minutes from now.
TimeSpan DelayUntil(SimpleDateTime& end, TimeSpan longest) {
    const DateTime now = TimeData::GetDateTimeNow();
    const TimeSpan delay = std::max(end.ToDateTime() - now, TimeSpan::Zero());
    if (delay <= longest)
        return delay;
    // Without moving the end, the 90 minute case would keep answering 60 for half an hour before
    // starting to count down.
    end = now + longest;
    return longest;
}

TimeSpan BoostDuration() {
    return TimeSpan::FromSeconds(TimeData::GetGameParametersData()->TempBoostExtendDuration());
}

TimeSpan LongestBoost() {
    return TimeSpan::FromSeconds(TimeData::GetGameParametersData()->tempBoostMaxDuration);
}

// The rules that the two boosts share.
struct Boost {
    // Refers to the timer inside TimeData, so a temporary Boost changes the real end time and can
    // be dropped right after the call.
    SimpleDateTime& end;
    const Base::Event<DateTime, bool>& onDateSet;

    // Counts from now, so any time left is lost. The duration is not capped here; the next
    // DelayUntil cuts a longer one down to LongestBoost. The flag true tells listeners of a fresh
    // start, false of an extension.
    void Start(TimeSpan duration) const {
        end = TimeData::GetDateTimeNow() + duration;
        onDateSet.Raise(end, true);
    }

    void Extend() const {
        // With 20 minutes left, 30 to add and a limit of 45, the sum of 50 is cut to 45. The time
        // is added to the old end, not to now, so a boost that ran out earlier may still be over
        // afterwards; Refresh checks for that first.
        end = std::min(end.ToDateTime() + BoostDuration(), TimeData::GetDateTimeNow() + LongestBoost());
        onDateSet.Raise(end, false);
    }

    void Refresh() const {
        // This check also pulls an end that lies too far ahead back to the limit before it is
        // extended.
        if (DelayUntil(end, LongestBoost()) > TimeSpan::Zero())
            Extend();
        else
            Start(BoostDuration());
    }
};

}  // namespace

Base::Ref<GameParametersData> TimeData::GetGameParametersData() {
    return DesignData().GetGameParametersData();
}

void TimeData::RefreshShopFreeEggsOfferDateTime() {
    // An end of now leaves no delay, so the offer is open at once.
    shopFreeEggsOfferDateTime = GetDateTimeNow();
}

void TimeData::RefreshNextShopFreeEggsOfferDateTime() {
    shopFreeEggsOfferDateTime = GetDateTimeNow() + ShopParameters::Instance()->GetShopFreeEggsOfferDelay();
}

Base::TimeSpan TimeData::GetDelayUntilNextFreeEggsOffer() {
    // The limit is the same delay that starts the wait, so if the configured delay becomes
    // shorter, a wait already running is shortened too.
    return DelayUntil(shopFreeEggsOfferDateTime, ShopParameters::Instance()->GetShopFreeEggsOfferDelay());
}

void TimeData::RefreshShopFreeRareEggsOfferDateTime() {
    shopFreeRareEggsOfferDateTime = GetDateTimeNow();
}

void TimeData::RefreshNextShopFreeRareEggsOfferDateTime() {
    shopFreeRareEggsOfferDateTime = GetDateTimeNow() + ShopParameters::Instance()->GetShopFreeRareEggsOfferDelay();
}

Base::TimeSpan TimeData::GetDelayUntilNextFreeRareEggsOffer() {
    return DelayUntil(shopFreeRareEggsOfferDateTime, ShopParameters::Instance()->GetShopFreeRareEggsOfferDelay());
}

void TimeData::RefreshTempBoostGoldEndTime() {
    Boost{tempBoostGoldLimit, onTempBoostGoldDateSet}.Refresh();
}

void TimeData::StartTempBoostGoldTime() {
    Boost{tempBoostGoldLimit, onTempBoostGoldDateSet}.Start(BoostDuration());
}

void TimeData::ExtendTempBoostGoldEndTime() {
    Boost{tempBoostGoldLimit, onTempBoostGoldDateSet}.Extend();
}

Base::TimeSpan TimeData::GetDelayUntilTempBoostGoldEnd() {
    return DelayUntil(tempBoostGoldLimit, LongestBoost());
}

bool TimeData::TempBoostGoldIsEnabled() {
    // Goes through DelayUntil, so even this question may correct the stored limit.
    return GetDelayUntilTempBoostGoldEnd() > TimeSpan::Zero();
}

void TimeData::Cheat_SetTempBoostGoldRemainingTime(double minutes) {
    // Zero or negative minutes put the end at or before now, which switches the boost off, yet the
    // event is still raised with true.
    Boost{tempBoostGoldLimit, onTempBoostGoldDateSet}.Start(TimeSpan::FromMinutes(minutes));
}

void TimeData::RefreshTempBoostDamageEndTime() {
    // Shares its durations with the gold boost but has its own end and event, so the two run
    // independently.
    Boost{tempBoostDamageLimit, onTempBoostDamageDateSet}.Refresh();
}

void TimeData::StartTempBoostDamageTime() {
    Boost{tempBoostDamageLimit, onTempBoostDamageDateSet}.Start(BoostDuration());
}

void TimeData::ExtendTempBoostDamageEndTime() {
    Boost{tempBoostDamageLimit, onTempBoostDamageDateSet}.Extend();
}

Base::TimeSpan TimeData::GetDelayUntilTempBoostDamageEnd() {
    return DelayUntil(tempBoostDamageLimit, LongestBoost());
}

bool TimeData::TempBoostDamageIsEnabled() {
    return GetDelayUntilTempBoostDamageEnd() > TimeSpan::Zero();
}

void TimeData::Cheat_SetTempBoostDamageRemainingTime(double minutes) {
    Boost{tempBoostDamageLimit, onTempBoostDamageDateSet}.Start(TimeSpan::FromMinutes(minutes));
}

}  // namespace Game
