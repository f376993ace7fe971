/*
 * Manages the runes as a group: finds them by ID, adds up their bonuses, loads and resets their
 * levels, and picks which to unlock or upgrade next. Normal and special-biome runes sit in
 * separate lists that AllRunes joins into a copy; effect totals, random unlocks and milestone
 * unlocks look at the normal list alone. runeData is a second record of names, IDs and levels,
 * which follows the rune events subscribed to in OnLoaded. IDs double as indexes into level
 * arrays, so they must run from 0 without gaps, as Check demands.
 */
#include "Game/PowerUps/Runes/RunesList.h"

#include "Base/Errors.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Meta/Metagoals/MetagoalRewardDataContainer.h"
#include "Game/PowerUps/Runes/RuneStatVariants.h"
#include "Game/PowerUps/Runes/RuneStatsEnum.h"
#include "Hollowpine/Extensions/ListExtensions.h"

#include <algorithm>

namespace Game {

using Base::BigInteger;
using Base::Ref;
using RuneStatsEnum::RUNE;

namespace {

bool BelongsToPowerUp(const Ref<RuneStat>& rune) {
    return static_cast<bool>(rune.As<RuneStat_PowerUp>());
}

bool AwaitsRandomUnlock(const Ref<RuneStat>& rune) {
    return !rune->IsUnlocked() && !BelongsToPowerUp(rune);
}

// Takes `best` as the price to beat, so passing the same variable through both public versions
// finds the cheapest rune of both lists. On a tie the earlier one stays.
void FindCheapest(const RunesList::Runes& runes, Ref<RuneStat>& best) {
    for (const auto& rune : runes) {
        if (rune->IsUpgradable() && (!best || rune->CurrentPrice() < best->CurrentPrice()))
            best = rune;
    }
}

}  // namespace

REGISTER(RunesList)

void RunesList::OnLoaded() {
    RuneStat::onRuneUnlocked.Add(this, &RunesList::UpdateRuneData);
    RuneStat::onRuneUpgraded.Add(this, &RunesList::OnRuneUpgraded);
}

// It tests as many IDs as there are runes, so passing also means that no two runes share an ID.
void RunesList::Check() const {
    for (int ID = 0; ID < TotalRunesCount(); ++ID) {
        if (!GetRuneByID(ID))
            throw Base::Error("No rune has the ID {}.", ID);
    }
}

void RunesList::Init() {
    for (const auto& rune : AllRunes())
        rune->Init();
}

RunesList::Runes RunesList::AllRunes() const {
    Runes runes = _runeStats;
    runes.insert(runes.end(), _specialBiomeRuneStats.begin(), _specialBiomeRuneStats.end());
    return runes;
}

int RunesList::TotalRunesCount() const {
    return static_cast<int>(_runeStats.size() + _specialBiomeRuneStats.size());
}

Ref<RuneStat> RunesList::GetRuneByID(int ID) const {
    for (const auto& rune : AllRunes()) {
        if (rune->ID() == ID)
            return rune;
    }
    return nullptr;
}

int RunesList::GetStatEffectOverallValue(StatEffect::Effect effect) const {
    return GetStatEffectBigOverallValue(effect).ToInt32();
}

// Adds floats that each rune has already divided by its own divisor, so the result can't be had
// from the big total: 50 over 100 and 3 over 10 give 0.8.
float RunesList::GetStatEffectOverallFloatValue(StatEffect::Effect effect) const {
    float sum = 0;
    for (const auto& rune : _runeStats) {
        if (rune->Grants(effect))
            sum += rune->FloatCurrentValue();
    }
    return sum;
}

// Sums the cached values, in which a locked rune counts 0. Special-biome runes are left out;
// SetLevel passes their value to the biome instead.
BigInteger RunesList::GetStatEffectBigOverallValue(StatEffect::Effect effect) const {
    BigInteger sum;
    for (const auto& rune : _runeStats) {
        if (rune->Grants(effect))
            sum += rune->CurrentValue();
    }
    return sum;
}

std::vector<int> RunesList::GetRuneLevelsByID() const {
    std::vector<int> levels(TotalRunesCount());
    // The ID is the index, and at() throws if one falls outside the array.
    for (const auto& rune : AllRunes())
        levels.at(rune->ID()) = rune->Level();
    return levels;
}

// The position in the span is the rune's ID. Surplus entries are ignored, and runes beyond the end
// of a shorter span keep their level.
void RunesList::ApplyRuneLevels(std::span<const int> runeLevels) {
    for (int ID = 0; ID < std::ssize(runeLevels); ++ID) {
        if (const auto rune = GetRuneByID(ID))
            rune->SetLevel(runeLevels[ID]);
    }
}

// Leaves runeData alone; ResetRuneData clears that.
void RunesList::ResetRuneLevels() {
    for (const auto& rune : AllRunes())
        rune->SetLevel(0);
}

int RunesList::TotalRuneLevels() const {
    int total = 0;
    for (const auto& rune : AllRunes())
        total += rune->Level();
    return total;
}

void RunesList::InitRuneData() {
    if (RuneDataInitialized())
        return;
    for (const auto& rune : AllRunes())
        runeData.push_back({rune->DataRuneName(), rune->ID(), rune->Level()});
}

void RunesList::UpdateRuneData(const RuneStat& rune) {
    // An event may arrive before the records exist, so they are created first, with the levels the
    // runes have now.
    InitRuneData();
    const auto record = std::ranges::find(runeData, rune.ID(), &RuneData::rune_data_id);
    if (record != runeData.end())
        record->rune_data_level = rune.Level();
}

void RunesList::ResetRuneData() {
    InitRuneData();
    for (RuneData& record : runeData)
        record.rune_data_level = 0;
}

void RunesList::OnRuneUpgraded(const RuneStat& rune, int, bool isAuto, const std::string&) {
    if (!isAuto)
        UpdateRuneData(rune);
}

void RunesList::GetCheapestRune(Ref<RuneStat>& best) const {
    FindCheapest(_runeStats, best);
}

void RunesList::GetCheapestSpecialBiomeRune(Ref<RuneStat>& best) const {
    FindCheapest(_specialBiomeRuneStats, best);
}

bool RunesList::AnyRuneUpgradable() const {
    return std::ranges::any_of(AllRunes(), [](const auto& rune) { return rune->IsUpgradable(); });
}

bool RunesList::CanUnlockNewRune() const {
    const BigInteger& tesseracts = PlayerData::Instance()->Tesseracts();
    // The test against 0 keeps a free unlock from being offered to a player without tesseracts.
    return !AllRunesUnlocked() && tesseracts > 0 && tesseracts >= UnlockNewRunePrice();
}

// Can be true while power-up runes are still locked, since the random unlock leaves those out.
bool RunesList::AllRunesUnlocked() const {
    return std::ranges::none_of(_runeStats, AwaitsRandomUnlock);
}

int RunesList::UnlockedRunesCount() const {
    const auto counts = [](const auto& rune) { return rune->IsUnlocked() && !BelongsToPowerUp(rune); };
    return static_cast<int>(std::ranges::count_if(_runeStats, counts));
}

// Promised runes that are due come before the random draw. With 4 runes unlocked, nextCount is 5,
// so a locked one with maxUnlockCount 5 is returned now and one with 6 has to wait. If several are
// due, the order of autoUnlockRunes decides.
Ref<RuneStat> RunesList::ChooseNewRune() const {
    const int nextCount = UnlockedRunesCount() + 1;
    for (const AutoUnlockRune& promised : autoUnlockRunes) {
        if (!promised.runeStat->IsUnlocked() && promised.maxUnlockCount <= nextCount)
            return promised.runeStat;
    }
    Runes locked;
    std::ranges::copy_if(_runeStats, std::back_inserter(locked), AwaitsRandomUnlock);
    return Hollowpine::GetRandomElement(locked);
}

void RunesList::UnlockNewRune() {
    const Ref<RuneStat> rune = ChooseNewRune();
    if (!rune)
        return;
    rune->IncreaseLevel();
    PlayerData::Instance()->SpendTesseracts(UnlockNewRunePrice(), false);
    PlayerData::Instance()->SaveData();
}

// Includes power-up and special-biome runes and spends nothing. Each unlock raises onRuneUnlocked,
// through which runeData follows.
void RunesList::UnlockAllRunes() {
    for (const auto& rune : AllRunes()) {
        if (!rune->IsUnlocked())
            rune->IncreaseLevel();
    }
}

// Catches up normal runes that are still locked although their milestone has been unlocked.
// Unlocked runes are skipped, so a second call doesn't raise them further.
void RunesList::CheckUnlockedMetagoalRunes() {
    const auto milestones = DesignData().GetMetagoalRewardDataContainer();
    for (const auto& rune : _runeStats) {
        if (rune->IsUnlocked())
            continue;
        if (milestones->RewardUnlocked(milestones->GetRuneStatMetagoalRewardData(static_cast<RUNE>(rune->ID()))))
            rune->IncreaseLevel();
    }
}

void RunesList::GrantMetagoalUpdateCompensation() {
    using enum RUNE;
    for (const RUNE rune : {RuneStat_00_Titan, RuneStat_02_Gold, RuneStat_06_Master, RuneStat_07_Fire})
        GetRuneByID(static_cast<int>(rune))->ResetCompensate();
}

}  // namespace Game
