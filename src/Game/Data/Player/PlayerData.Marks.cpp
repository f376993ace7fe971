/*
 * Stores tutorial and unlock marks and tells listeners about them. Each setter that raises an
 * event writes its field first, so a handler that reads the player data sees the new value.
 */
#include "Game/Data/Player/PlayerData.h"

namespace Game {

void PlayerData::ApplyFTUEState(int state) {
    ftueState = state;
    OnUpdateFTUEState.Raise(state);
}

void PlayerData::SetFTUETempBoostDamageCheck(bool check) {
    tempBoostDamageCheck = check;
    if (check)
        onFTUETempBoostCheck.Raise(BoostType::Damage);
}

// Clearing the check is silent; setting it raises the event even if it was already set.
void PlayerData::SetFTUETempBoostGoldCheck(bool check) {
    tempBoostGoldCheck = check;
    if (check)
        onFTUETempBoostCheck.Raise(BoostType::Gold);
}

void PlayerData::SetPageShopUnlocked(bool unlocked) {
    pageShopUnlocked = unlocked;
    if (unlocked)
        onPageShopUnlocked.Raise();
}

void PlayerData::SetTimeJumpUnlocked(bool unlocked) {
    timeJumpUnlocked = unlocked;
    onTimeJumpUnlockedSet.Raise(unlocked);
}

// Indices count from 0, so 2 sets pageShopCheck03, while 3 or -1 changes nothing.
void PlayerData::SetPageShopCheck(int index, bool check) {
    const std::array marks{&pageShopCheck01, &pageShopCheck02, &pageShopCheck03};
    if (index >= 0 && index < std::ssize(marks))
        *marks[index] = check;
}

void PlayerData::SetTimeTravelOption(int option) {
    timeTravelOption = option;
    onTimeTravelOptionChanged.Raise();
}

}  // namespace Game
