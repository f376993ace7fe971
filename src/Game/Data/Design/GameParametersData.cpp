/*
 * Answers for the player's settings and for the tunable numbers that need some working out. The
 * settings are static and read the preferences afresh with a default, so a change shows at the
 * next call. The rest combine the record's fields with the highest tier from StatisticsData, or
 * look up prices and stat entries.
 */
#include "Game/Data/Design/GameParametersData.h"

#include "Base/Errors.h"
#include "Base/Maths.h"
#include "Engine/Storage/Preferences.h"
#include "Game/Data/Statistics/StatisticsData.h"
#include "Services/AppPlatform/RemoteConfig.h"

#include <algorithm>

namespace Game {
namespace {

using Engine::Preferences::GetInt;

constexpr int kEnglish = 10;

bool IsOn(std::string_view key, bool byDefault) {
    // The bool default becomes 1 or 0 when the key is unset. A stored value other than 1 counts as
    // off.
    return GetInt(key, byDefault) == 1;
}

template <class Entry>
const Entry* FindByID(const std::vector<Entry>& entries, int Entry::* field, int id) {
    // Searches in order, so the first of two entries with the same ID wins. The result points into
    // the vector and dangles once that is reallocated.
    const auto found = std::ranges::find(entries, id, field);
    return found == entries.end() ? nullptr : &*found;
}

}  // namespace

REGISTER(GameParametersData)

bool GameParametersData::MusicEnabled() {
    return IsOn(pp_music, true);
}

bool GameParametersData::SoundsEnabled() {
    return IsOn(pp_sounds, true);
}

bool GameParametersData::GiftBoxSoundEnabled() {
    return IsOn(pp_giftBoxSound, true);
}

bool GameParametersData::NotificationsEnabled() {
    return IsOn(pp_notifications, true);
}

bool GameParametersData::BatterySavingEnabled() {
    return IsOn(pp_batterySaving, false);
}

bool GameParametersData::CloudSavingEnabled() {
    return IsOn(pp_cloudSaving, false);
}

int GameParametersData::Quality() {
    return GetInt(pp_quality, 2);
}

int GameParametersData::ScreenBrightness() {
    return GetInt(pp_screenBrightness, 10);
}

int GameParametersData::TierSkipAdsNumber() {
    return GetInt(pp_tierSkipAdsNumber, -1);
}

int GameParametersData::GetUserLanguage() {
    return GetInt(pp_language, kEnglish);
}

int GameParametersData::TempBoostExtendDuration() {
    // The remote value is also written to the field, so code that reads the field directly sees it
    // only after this call.
    tempBoostExtendDuration = static_cast<int>(Services::RemoteConfig::GetLong("boost_time_seconds"));
    return tempBoostExtendDuration;
}

int GameParametersData::GetTierByPercent(int percent) {
    // Multiplies before dividing, since integer division first would turn 10 percent into 0. With
    // a highest tier of 57, 10 percent is 570 / 100, cut to 5.
    return Base::WrappingMultiply(percent, StatisticsData::Instance()->HighestTierReached()) / 100;
}

int GameParametersData::GetTierByAdsNumber(int adNumber) const {
    // Each advert adds one share: three adverts at the default 10 make 30 percent, which is 75
    // tiers for a highest tier of 250.
    return GetTierByPercent(Base::WrappingMultiply(adNumber, tierSkipPercentageBonus));
}

int GameParametersData::GetPetSlotPrice(int slotIndex) const {
    // With three prices, slots 0 to 2 are valid and 3 throws. With an empty list each slot throws.
    if (slotIndex < 0 || slotIndex >= std::ssize(companionSlotPrices))
        throw Base::RangeError("Pet slot {} has no price.", slotIndex);
    return companionSlotPrices[slotIndex];
}

const RuneStatData* GameParametersData::GetRuneStatData(int runeID) const {
    return FindByID(runeStatDatas, &RuneStatData::_ID, runeID);
}

const PlayerStatData* GameParametersData::GetPlayerStatData(int playerStatDataID) const {
    return FindByID(playerStatDatas, &PlayerStatData::ID, playerStatDataID);
}

}  // namespace Game
