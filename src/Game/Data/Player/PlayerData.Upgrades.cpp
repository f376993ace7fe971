/*
 * Gives access to the player's upgradable stats, the power-ups' saved data and the count of ads
 * watched to skip cooldowns. The level methods forward to a shared stat object, and the power-up
 * versions first pick that object by index. Design values reach the same objects through
 * ApplyGameParametersData, which matches them by stat ID.
 */
#include "Game/Data/Player/PlayerData.h"

#include "Base/Maths.h"
#include "Game/Data/Design/GameParametersData.h"
#include "Game/Data/TimeData.h"
#include "Game/PowerUps/Runes/RunesList.h"

namespace Game {

// The array size must equal the number of stats listed, here 6 swipe and pet stats plus 5 power-up
// values. If a stat were removed without lowering the 11, the last element would be left empty and
// ApplyGameParametersData would dereference it.
std::array<PlayerData::Stat, 11> PlayerData::GetAllPlayerStats() const {
    return {swipePower,         criticalChance,       criticalStrength,   petsDamagesMultiplier,
            petsCriticalChance, petsCriticalStrength, powerUp1PowerValue, powerUp2PowerValue,
            powerUp3PowerValue, powerUp4PowerValue,   powerUp5PowerValue};
}

// A stat missing from the design data throws, at which point the stats ahead of it in the array
// have already taken their new values.
void PlayerData::ApplyGameParametersData(const GameParametersData& gameParametersData) {
    for (const Stat& stat : GetAllPlayerStats()) {
        const PlayerStatData* data = gameParametersData.GetPlayerStatData(stat->ID);
        if (!data)
            throw Base::NullError("The design data has no player stat of ID {}.", stat->ID);
        stat->ApplyPlayerStatData(*data);
    }
}

const std::vector<Base::Ref<RuneStat>>& PlayerData::RuneStats() const {
    return RunesList::Instance()->RuneStats();
}

void PlayerData::SetSwipePowerLevel(int level) {
    swipePower->SetLevel(level);
}

// Raising a level passes a name for the upgrade, which setting or lowering it does not. These
// names are separate from the field names, as with "pet_damage" for petsDamagesMultiplier.
void PlayerData::IncreaseSwipePowerLevel() {
    swipePower->IncreaseLevel("swipe_power");
}

void PlayerData::DecreaseSwipePowerLevel() {
    swipePower->DecreaseLevel();
}

void PlayerData::SetCriticalChanceLevel(int level) {
    criticalChance->SetLevel(level);
}

void PlayerData::IncreaseCriticalChanceLevel() {
    criticalChance->IncreaseLevel("swipe_critical_chance");
}

void PlayerData::DecreaseCriticalChanceLevel() {
    criticalChance->DecreaseLevel();
}

void PlayerData::SetCriticalStrengthLevel(int level) {
    criticalStrength->SetLevel(level);
}

void PlayerData::IncreaseCriticalStrengthLevel() {
    criticalStrength->IncreaseLevel("swipe_critical_strength");
}

void PlayerData::DecreaseCriticalStrengthLevel() {
    criticalStrength->DecreaseLevel();
}

void PlayerData::SetPetsDamagesMultiplierLevel(int level) {
    petsDamagesMultiplier->SetLevel(level);
}

void PlayerData::IncreasePetsDamagesMultiplierLevel() {
    petsDamagesMultiplier->IncreaseLevel("pet_damage");
}

void PlayerData::DecreasePetsDamagesMultiplierLevel() {
    petsDamagesMultiplier->DecreaseLevel();
}

void PlayerData::SetPetsCriticalChanceLevel(int level) {
    petsCriticalChance->SetLevel(level);
}

void PlayerData::IncreasePetsCriticalChanceLevel() {
    petsCriticalChance->IncreaseLevel("pet_critical_chance");
}

void PlayerData::DecreasePetsCriticalChanceLevel() {
    petsCriticalChance->DecreaseLevel();
}

void PlayerData::SetPetsCriticalStrengthLevel(int level) {
    petsCriticalStrength->SetLevel(level);
}

void PlayerData::IncreasePetsCriticalStrengthLevel() {
    petsCriticalStrength->IncreaseLevel("pet_critical_strength");
}

void PlayerData::DecreasePetsCriticalStrengthLevel() {
    petsCriticalStrength->DecreaseLevel();
}

// Takes a 0-based index, so 0 gives powerUp1PowerValue. An index outside 0 to 4 gives null, which
// the three level methods below turn into doing nothing.
PlayerData::Stat PlayerData::GetPowerUpPowerValue(int powerUpIndex) const {
    const std::array stats{powerUp1PowerValue, powerUp2PowerValue, powerUp3PowerValue, powerUp4PowerValue,
                           powerUp5PowerValue};
    return powerUpIndex >= 0 && powerUpIndex < std::ssize(stats) ? stats[powerUpIndex] : nullptr;
}

void PlayerData::SetPowerUpLevel(int powerUpIndex, int level) {
    if (const Stat stat = GetPowerUpPowerValue(powerUpIndex))
        stat->SetLevel(level);
}

void PlayerData::IncreasePowerUpLevel(int powerUpIndex) {
    // The name counts from 1 to match the fields: index 0 becomes "powerup_1_power".
    if (const Stat stat = GetPowerUpPowerValue(powerUpIndex))
        stat->IncreaseLevel(fmt::format("powerup_{}_power", powerUpIndex + 1));
}

void PlayerData::DecreasePowerUpLevel(int powerUpIndex) {
    if (const Stat stat = GetPowerUpPowerValue(powerUpIndex))
        stat->DecreaseLevel();
}

// Returns a copy, or a fresh entry carrying just the ID when none is stored. Neither case changes
// the list, so edits must be handed back through SetPowerUpSavableData.
PowerUpSavableData PlayerData::GetPowerUpSavableData(int powerUpID) const {
    const auto stored = std::ranges::find(powerUpsSavableData, powerUpID, &PowerUpSavableData::ID);
    return stored == powerUpsSavableData.end() ? PowerUpSavableData{.ID = powerUpID} : *stored;
}

// Replaces the entry with the same ID or appends a new one, which keeps one entry per power-up.
void PlayerData::SetPowerUpSavableData(const PowerUpSavableData& savableData) {
    const auto stored = std::ranges::find(powerUpsSavableData, savableData.ID, &PowerUpSavableData::ID);
    if (stored == powerUpsSavableData.end())
        powerUpsSavableData.push_back(savableData);
    else
        *stored = savableData;
}

// Clears the count if the last such ad was not watched today, so a stale number never reaches the
// caller.
int PlayerData::GetPowerUpsAdsWatchedToday() {
    if (!TimeData::Instance()->LastSkipCooldownAdWatchedToday())
        cdSkipAdsWatchedInADay = 0;
    return cdSkipAdsWatchedInADay;
}

void PlayerData::SkippedCooldownWithAd() {
    // Reads today's count before stamping the time: the stamp would make an old count pass for
    // today's, and the daily reset would be missed.
    cdSkipAdsWatchedInADay = Base::SaturatingAdd(GetPowerUpsAdsWatchedToday(), 1);
    TimeData::Instance()->SetLastSkipCooldownAdWatchedNow();
}

}  // namespace Game
