/*
 * Keeps a pet's progress: lock state, level, temporary boost, eggs and deck slot. Changes go
 * through setters that check the lock and raise events, and most refusals are logged and leave the
 * state as it was. Design values such as rarity and max level are looked up by ID, egg prices come
 * from PetsList, and deck slots live in PlayerData. ToPetInfo and InitializeFromPetInfo convert
 * the progress to and from the save record.
 */
#include "Game/Pets/PetData.h"

#include "Base/Errors.h"
#include "Base/Log.h"
#include "Base/Maths.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Sprite.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/Saving/SaveRecords.h"
#include "Game/Data/Statistics/StatisticsData.h"
#include "Game/Events/TLEManager.h"
#include "Game/Pets/PetDeck.h"
#include "Game/Pets/PetGameDataContainer.h"
#include "Game/Pets/Roster/PetsList.h"

namespace Game {

namespace Log = Base::Log;

REGISTER(PetData)

int PetData::Snapshot::Price() const {
    return PetsList::Instance()->GetPriceAtCurrentBaseLevel(*this);
}

const PetGameData& PetData::GetPetGameData() const {
    const PetGameData* record = GetPetGameDataContainer()->GetPetGameData(_ID);
    // Callers use the returned reference unchecked, so a missing record has to stop here.
    if (!record)
        throw Base::NullError("Pet {} has no design data.", _ID);
    return *record;
}

Base::Ref<PetGameDataContainer> PetData::GetPetGameDataContainer() {
    return DesignData().GetPetGameDataContainer();
}

PetRarity PetData::GetRarity() const {
    return GetPetGameData().rarity;
}

void PetData::Unlock() {
    if (unlocked)
        return Log::Error("Pet {} is already unlocked.", _ID);
    // The flag must be set first, because SetLevel refuses a locked pet. Listeners of
    // onPetUnlocked run before the level becomes 1.
    unlocked = true;
    onPetUnlocked.Raise(*this);
    SetLevel(1);
}

void PetData::Lock() {
    // Comes before the reset for the same reason: once the pet is locked, SetLevel would refuse
    // and no level event would be raised.
    SetLevel(0);
    ResetPetData();
    onPetLocked.Raise(*this);
}

void PetData::ResetPetData() {
    eggCount = 0;
    level = 0;
    check = false;
    unlocked = false;
}

void PetData::SetCheck(bool value) {
    check = value;
    onCheckStatusChanged.Raise(*this);
}

int PetData::MaxLevel() const {
    return GetPetGameData().maxLevel;
}

int PetData::EffectiveLevel() const {
    // A boost below the base level has no effect, so boosting never weakens a pet.
    return boosted ? std::max(level, boostedLevel) : level;
}

void PetData::SetLevel(int levelToSet) {
    if (!unlocked)
        return Log::Error("Pet level cannot be set on locked Pet ({}).", _ID);
    if (levelToSet > MaxLevel())
        return Log::Error("Pet level cannot be set higher than max level {} for Pet ({}).", MaxLevel(), _ID);
    level = levelToSet;
    // Boosts raise this event as well, while the base level event is raised only here.
    onPetLevelChanged.Raise(*this);
    onPetBaseLevelChanged.Raise(*this);
}

bool PetData::CanLevelUp() const {
    return unlocked && !IsMaxLevel() && eggCount >= GetEggPriceToLevelUp();
}

void PetData::LevelUp() {
    if (!unlocked)
        return Log::Error("Pet level cannot be increased on locked Pet ({}).", _ID);
    if (IsMaxLevel())
        return Log::Error("Pet level cannot be increased on already max level Pet ({}).", _ID);
    // Read before the level rises, since the price depends on the current level.
    const int price = GetEggPriceToLevelUp();
    if (eggCount < price)
        return Log::Error("Not enough eggs to level up Pet {}.", _ID);
    SetEggCount(eggCount - price);
    SetLevel(level + 1);
    onPetLevelUpgraded.Raise(*this, level);
}

void PetData::EnableLevelBoost(int levelToSet) {
    boosted = true;
    // The base level stays untouched, so ending the boost needs no restoring.
    boostedLevel = std::min(levelToSet, MaxLevel());
    onPetBoostedLevelToggled.Raise(*this, true);
    onPetLevelChanged.Raise(*this);
}

void PetData::DisableLevelBoost() {
    boosted = false;
    boostedLevel = 0;
    onPetBoostedLevelToggled.Raise(*this, false);
    onPetLevelChanged.Raise(*this);
}

void PetData::Cheat_IncreaseLevel() {
    Log::Info("Cheat_IncreaseLevel Pet ({}).", _ID);
    if (!unlocked)
        return Log::Error("Pet level cannot be increased on locked Pet ({}).", _ID);
    SetLevel(level + 1);
    onPetLevelUpgraded.Raise(*this, level);
}

void PetData::Cheat_DecreaseLevel() {
    Log::Info("Cheat_DecreaseLevel Pet ({}).", _ID);
    // Stops at 1, as level 0 belongs to locked pets.
    if (level > 1)
        SetLevel(level - 1);
}

void PetData::SetEggCount(int newEggCount) {
    if (newEggCount < 0)
        throw Base::RangeError("Pet {} cannot hold {} eggs.", _ID, newEggCount);
    if (!unlocked)
        return Log::Error("Pet egg count cannot be set on locked Pet ({}).", _ID);

    const int cap = GetTotalEggsRequiredToReachMaxLevelFromCurrentLevel();
    // A falling count is accepted even above the cap, so spending eggs is never converted.
    // Otherwise the pet keeps at most what it needs to reach max level.
    if (newEggCount < eggCount || newEggCount < cap) {
        eggCount = newEggCount;
    } else {
        eggCount = cap;
        // With a cap of 50, a count of 60 leaves 50 eggs, and the surplus of 10 at highest tier 3
        // pays 30 Tesseracts. At max level the cap is 0, so all added eggs are converted.
        const Base::BigInteger surplus = newEggCount - cap;
        PlayerData::Instance()->AddTesseracts(surplus * StatisticsData::Instance()->HighestTierReached());
    }
    onEggCountChanged.Raise(*this);
}

void PetData::AddEggs(int count, const std::string& context) {
    if (count < 0)
        throw Base::RangeError("{} eggs cannot be added to Pet {}.", count, _ID);
    // If the sum overflows it wraps to a negative number, which SetEggCount rejects by throwing.
    SetEggCount(Base::WrappingAdd(eggCount, count));
    // Analytics and statistics get the full count, including eggs that were turned into
    // Tesseracts.
    onEggCountChangedAnalytics.Raise(*this, count, context);
    StatisticsData::Instance()->AddEggsCollected(count);
}

int PetData::GetEggPriceToLevelUp() const {
    return PetsList::Instance()->GetPriceAtCurrentBaseLevel(*this);
}

int PetData::GetTotalEggsRequiredToReachMaxLevelFromCurrentLevel() const {
    const PetsList& roster = *PetsList::Instance();
    int total = 0;
    // From level 3 with max level 6, this adds the prices at 3, 4 and 5. At max level the total is
    // 0.
    for (int from = level, last = MaxLevel(); from < last; ++from)
        total += roster.GetEggPriceToLevelUpFromLevel(*this, from);
    return total;
}

bool PetData::HasEnoughEggsToReachMaxLevel() const {
    return eggCount >= GetTotalEggsRequiredToReachMaxLevelFromCurrentLevel();
}

void PetData::AddToDeck(int deckIndex) {
    if (!unlocked)
        return Log::Error("Pet {} cannot be added to deck because it is not unlocked.", _ID);
    PlayerData& player = *PlayerData::Instance();
    // An index of -1 asks for the first empty slot. If there is none, nothing changes.
    const int slot = deckIndex == -1 ? player.GetFirstEmptySlotInPetDeck() : deckIndex;
    if (slot == -1)
        return;
    player.SetPetDataInDeck(this, slot);
    player.SaveData();
    onPetAddedToDeck.Raise(*this, slot);
}

// A locked pet is logged but still removed, so a leftover deck entry can be cleared.
void PetData::RemoveFromDeck() {
    if (!unlocked)
        Log::Error("Pet {} should not be removed from deck because it is not unlocked.", _ID);
    PlayerData& player = *PlayerData::Instance();
    const int slot = player.GetSlotIndexOfPetID(_ID);
    if (slot == -1)
        return;
    player.SetPetIDInDeckSlot(kNoPet, slot);
    player.SaveData();
    onPetRemovedFromDeck.Raise(*this, slot);
}

bool PetData::IsInDeck() const {
    return PlayerData::Instance()->GetSlotIndexOfPetID(_ID) != -1;
}

bool PetData::IsTLEPet() const {
    const auto events = TLEManager::Instance();
    // Without an event manager, no pet counts as an event pet.
    return events && events->IsTLEPet(this);
}

bool PetData::IsComingSoon() const {
    const auto events = TLEManager::Instance();
    return events && events->TLEisAnnoucementActive() && events->PetIsUnlockableDuringTLE(*this);
}

PetData::Snapshot PetData::GetSnapshot() {
    return {this, level, EffectiveLevel(), eggCount, unlocked, check};
}

BaseData::PetInfo PetData::ToPetInfo() const {
    // The boost is left out, so it doesn't survive a save and load.
    return {.ID = _ID, .level = level, .eggs = eggCount, .check = check, .unlocked = unlocked};
}

void PetData::InitializeFromPetInfo(const BaseData::PetInfo& info) {
    // Negative numbers, from a damaged save, would make every later grant of eggs throw.
    eggCount = std::max(info.eggs, 0);
    level = std::max(info.level, 0);
    check = info.check;
    // A positive level is enough to count as unlocked, even if the flag was not saved. No events
    // are raised while loading.
    unlocked = info.level > 0 || info.unlocked;
}

}  // namespace Game
