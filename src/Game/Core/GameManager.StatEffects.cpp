/*
 * Adds up the bonuses of player skills, pets and runes into one total per stat effect, and keeps
 * derived values such as swipe power and tesseract earnings cached. RefreshCachedValues rebuilds
 * everything from zero, and KeepCachedValuesFresh repeats that at a fixed delay. In between, event
 * handlers refresh just the values that a change touches most directly, and the rest catches up at
 * the next pass. The methods at the end switch the timed boosts, setting the state first and then
 * telling the listeners.
 */
#include "Game/Core/GameManager.h"

#include "Base/Log.h"
#include "Game/Data/Design/GameParametersData.h"
#include "Game/Data/Design/GameProgressionData.h"
#include "Game/Data/Design/GemstonesParametersData.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/PlayerStat.h"
#include "Game/Data/Statistics/StatisticsData.h"
#include "Game/Data/WorldData.h"
#include "Game/Pets/PetGameData.h"
#include "Game/Pets/Roster/PetsList.h"
#include "Game/PowerUps/PowerUpID.h"
#include "Game/PowerUps/Runes/RunesList.h"
#include "Hollowpine/Extensions/BigIntegerExtensions.h"

namespace Game {

using Base::BigInteger;
using Hollowpine::PlusPercent;

namespace {

// For the values that are also refreshed on their own, when the cache may be a little behind.
BigInteger SumOfRunesAndPets(StatEffect::Effect effect) {
    const PetsList& roster = *PetsList::Instance();
    return RunesList::Instance()->GetStatEffectBigOverallValue(effect) +
           roster.GetActiveStatEffectOverallValue(effect) + roster.GetPassiveStatEffectOverallValue(effect);
}

// The value is dereferenced without a test, so the player data must hold one for each power-up
// passed in.
int UpgradeValueOf(PowerUpID powerUp) {
    return PlayerData::Instance()->GetPowerUpPowerValue(static_cast<int>(powerUp))->GetIntValueAtCurrentLevel();
}

// Adds on top of what the totals already hold, so they must have been reset first. The effect
// itself decides between the float and the integer sum; AddRuneEffects makes the same choice, and
// the two must agree for one effect to end up in one sum.
void AddEffects(StatEffectTotals& totals, const PetData& pet, const std::vector<PetEffectData>& effects) {
    for (const PetEffectData& effect : effects) {
        auto& total = totals.GetStatEffectValue(effect.m_StatEffect);
        if (StatEffect::StatEffectUsesFloatValue(effect.m_StatEffect))
            total.AddFloatValue(pet.GetEffectDataValueFloat(&effect));
        else
            total.AddIntValue(pet.GetEffectDataValue(&effect));
    }
}

}  // namespace

// Each subscription has its counterpart in RemoveStatEffectListeners. One that is added here alone
// would stay in place after OnDisable.
void GameManager::AddStatEffectListeners() {
    PlayerStat::onPlayerStatUpgraded.Add(this, &GameManager::OnPlayerStatUpgraded);
    RuneStat::onRuneLevelChanged.Add(this, &GameManager::OnRuneLevelChanged);
    PlayerData::onShardsChanged.Add(this, &GameManager::OnShardsChanged);
    PlayerData::onTimeTravelOptionChanged.Add(this, &GameManager::OnTimeTravelOptionChanged);
    PetData::onPetLevelChanged.Add(this, &GameManager::OnPetLevelChanged);
    PetData::onPetAddedToDeck.Add(this, &GameManager::OnPetAddedToDeck);
    PetData::onPetRemovedFromDeck.Add(this, &GameManager::OnPetRemovedFromDeck);
}

void GameManager::RemoveStatEffectListeners() {
    PlayerStat::onPlayerStatUpgraded.Remove(this, &GameManager::OnPlayerStatUpgraded);
    RuneStat::onRuneLevelChanged.Remove(this, &GameManager::OnRuneLevelChanged);
    PlayerData::onShardsChanged.Remove(this, &GameManager::OnShardsChanged);
    PlayerData::onTimeTravelOptionChanged.Remove(this, &GameManager::OnTimeTravelOptionChanged);
    PetData::onPetLevelChanged.Remove(this, &GameManager::OnPetLevelChanged);
    PetData::onPetAddedToDeck.Remove(this, &GameManager::OnPetAddedToDeck);
    PetData::onPetRemovedFromDeck.Remove(this, &GameManager::OnPetRemovedFromDeck);
}

// Shards are the base amount from which the earnings are computed.
void GameManager::OnShardsChanged(const Base::BigInteger&) {
    RefreshOverallTesseractsEarnings();
}

void GameManager::OnTimeTravelOptionChanged() {
    RefreshOverallTesseractsEarnings();
}

// Refreshes the three power-up percentages only. Other skills, and upgrades bought automatically,
// enter the totals at the next full pass.
void GameManager::OnPlayerStatUpgraded(const PlayerStat&, int, bool isAuto, const std::string&) {
    if (!isAuto)
        RefreshPowerUpUpgrades();
}

void GameManager::OnRuneLevelChanged(const RuneStat&, bool isAuto) {
    if (isAuto)
        return;
    // A rune may carry any effect, so the whole set is rebuilt. Automatic level changes skip this
    // and wait for the periodic pass, which spares a rebuild for each of them.
    RefreshCachedValues();
    StatisticsData::Instance()->GetTotalRuneLevels();
    onCompanionsDetailsRefresh.Raise();
}

// The pet's own level values are renewed even outside the deck. Its passive effects count there
// too, but their new strength reaches the totals with the next full pass.
void GameManager::OnPetLevelChanged(PetData& pet) {
    pet.CacheLevelValues();
    if (!pet.IsInDeck())
        return;
    RefreshOverallSwipePower();
    onCompanionsDetailsRefresh.Raise();
}

void GameManager::OnPetAddedToDeck(PetData& pet, int deckIndex) {
    RefreshOverallSwipePower();
    // The deck list changes before the refresh event, so that its listeners read the new line-up.
    PetsList::Instance()->AddInventoryPetToDeck(deckIndex, pet);
    onCompanionsDetailsRefresh.Raise();
}

// Swipe power is refreshed at once, while the pet's active effects stay in the per-effect totals
// until the next rebuild.
void GameManager::OnPetRemovedFromDeck(PetData&, int deckIndex) {
    RefreshOverallSwipePower();
    PetsList::Instance()->RemoveInventoryPetFromDeck(deckIndex);
    onCompanionsDetailsRefresh.Raise();
}

Engine::Routine GameManager::KeepCachedValuesFresh() {
    // Init has just refreshed everything, so the first pass can wait a frame.
    co_await NextFrame{};
    while (true) {
        // A pass that fails is logged and the loop goes on, with another try after the delay.
        Base::Log::Guarded("Refreshing the stat effects", [this] { RefreshCachedValues(); });
        co_await Seconds(m_CachedValuesRefreshDelay);
    }
}

// Order matters: the pets' level values are cached first, then the totals are cleared, then the
// three sources add to them.
void GameManager::RefreshCachedValues() {
    PetsList::Instance()->CacheAllPetsLevelValues();
    // The sources only ever add. Without the reset, a bonus of 10 would read 20 after the second
    // pass and 30 after the third.
    ResetStatEffectValues();
    AddPlayerStatEffects();
    AddPetEffects();
    AddRuneEffects();
    RefreshGemstonesBlockProbability();
    RefreshPowerUpUpgrades();
    RefreshOverallSwipePower();

    // What raises events comes last, so that listeners find every total whole.
    RefreshOverallTesseractsEarnings();
    // Swaps in the current discount and compares the one announced before. A change from 10 to 15
    // raises the event once; the next pass compares 15 with 15 and stays quiet.
    if (std::exchange(announcedUpgradesDiscount, UpgradesDiscount()) != UpgradesDiscount())
        onUpgradesDiscountRefreshed.Raise();
}

void GameManager::AddPlayerStatEffects() {
    using Kind = StatEffect::Effect;
    const PlayerData& player = *PlayerData::Instance();
    // Assigned to a field of its own rather than added to a total, so it needs no reset.
    playerSkillPetsDamagesExtraPercent = player.PetsDamagesMultiplier()->GetIntValueAtCurrentLevel();
    GetStatEffectValue(Kind::AllPetsCriticalChance)
        .AddFloatValue(player.PetsCriticalChance()->GetFloatValueAtCurrentLevel());
    GetStatEffectValue(Kind::PetsCriticalStrength)
        .AddIntValue(player.PetsCriticalStrength()->GetIntValueAtCurrentLevel());
    GetStatEffectValue(Kind::SwipeCriticalChance).AddFloatValue(player.CriticalChance()->GetFloatValueAtCurrentLevel());
    GetStatEffectValue(Kind::SwipeCriticalStrength).AddIntValue(player.CriticalStrength()->GetIntValueAtCurrentLevel());
    // The base stun time goes in times 100, so 5 adds 500. Whatever else feeds this effect is
    // added to the same number and has to use the same scale.
    GetStatEffectValue(Kind::WorldBossStun).AddIntValue(DesignData().GetGameProgression()->respawnGaugeStunTime * 100);
}

// Passive effects count for every unlocked pet, active ones only for pets in the deck. With three
// unlocked pets and one of them equipped, three passive lists and one active list are added.
void GameManager::AddPetEffects() {
    for (const auto& pet : PetsList::Instance()->GetUnlockedPets()) {
        AddEffects(*this, *pet, pet->GetPetGameData().GetPassiveEffects());
        if (pet->IsInDeck())
            AddEffects(*this, *pet, pet->GetPetGameData().GetActiveEffects());
    }
}

void GameManager::AddRuneEffects() {
    for (const auto& rune : RunesList::Instance()->RuneStats()) {
        // A rune without a stat effect has no total to go to.
        if (!rune->GetStatEffect())
            continue;
        auto& total = GetStatEffectValue(rune->GetStatEffect()->GetEffect());
        if (StatEffect::StatEffectUsesFloatValue(total.m_Effect))
            total.AddFloatValue(rune->FloatCurrentValue());
        else
            total.AddIntValue(rune->CurrentValue().ToInt32());
    }
}

// Depends on the tier alone, so OnTierCountChanged calls it as well as the full refresh.
void GameManager::RefreshGemstonesBlockProbability() {
    const int tier = WorldData::Instance()->TierCount();
    gemstonesBlockProbability = DesignData().GetGemstonesParametersData()->GetGemstonesBlockProbability(tier);
}

void GameManager::RefreshPowerUpUpgrades() {
    thunderSwipeExtraDamagePercent = UpgradeValueOf(PowerUpID::ThunderSwipe);
    fireAtWillPetsExtraDamagePercent = UpgradeValueOf(PowerUpID::FireAtWill);
    goldenTouchExtraValuePercent = UpgradeValueOf(PowerUpID::GoldenTouch);
}

// The companions' boost is added before the percentage and so profits from it: 100 of the player's
// own plus 50 from companions, at 20 percent extra, gives 180.
void GameManager::RefreshOverallSwipePower() {
    const BigInteger power =
        PlayerData::Instance()->SwipePower()->GetBigIntegerValueAtCurrentLevel() + GetCompanionsSwipeBoost();
    overallSwipePower = PlusPercent(power, SumOfRunesAndPets(StatEffect::Effect::SwipePowerExtraPercent));
}

// The bonuses multiply one another in turn. With 100 shards, a gain of 50 percent gives 150,
// doubling gives 300, and a time travel bonus of 10 percent gives 330. The event is raised even
// when the result is the same as before. TimeTravel pays out this cached value.
void GameManager::RefreshOverallTesseractsEarnings() {
    const PlayerData& player = *PlayerData::Instance();
    BigInteger earnings = PlusPercent(player.Shards(), SumOfRunesAndPets(StatEffect::Effect::TesseractsGain));
    if (player.TesseractsDoubled())
        earnings *= 2;
    overallTesseractsEarnings = PlusPercent(earnings, GetTimeTravelTesseractBonusPercent(player.TimeTravelOption()));
    onOverallTesseractsEarningsChanged.Raise(overallTesseractsEarnings);
}

// Any option other than 1 or 2 carries no bonus.
int GameManager::GetTimeTravelTesseractBonusPercent(int timeTravelOption) {
    const auto parameters = DesignData().GetGameParametersData();
    switch (timeTravelOption) {
    case 1: return parameters->timeTravelTesseractsBonus01;
    case 2: return parameters->timeTravelTesseractsBonus02;
    default: return 0;
    }
}

// The extra is a percentage of the base, not points on top, and its fraction is dropped: 8 with 50
// percent extra gives 12, while 5 with 10 percent stays 5. The product is taken in 64 bits so that
// it cannot overflow.
int GameManager::OverallGemstoneProbability() const {
    const int64_t extra = int64_t{gemstonesBlockProbability} * GemstonesBlockProbabilityExtraPercent() / 100;
    return gemstonesBlockProbability + static_cast<int>(extra);
}

// The two percentages are summed. The boost's part is set back to zero when the boost ends, so no
// test of the flag is needed.
int GameManager::GetAllPetsExtraAttackSpeedPercentage() const {
    return AllPetsExtraAttackSpeedPercentage() + fireAtWillPetsExtraAttackSpeedPercentage;
}

void GameManager::SetSwipeBoostEnabled(bool value) {
    thunderSwipeEnabled = value;
    onSwipeBoostToggle.Raise(value);
}

void GameManager::ActivatePetsFireBoost(int extraAttackSpeedPercentage) {
    // A negative bonus is treated as none, so the boost cannot slow the pets down.
    fireAtWillPetsExtraAttackSpeedPercentage = std::max(extraAttackSpeedPercentage, 0);
    petsFireAtWillEnabled = true;
    onFireAtWillToggle.Raise(true);
}

void GameManager::DeactivatePetsFireBoost() {
    fireAtWillPetsExtraAttackSpeedPercentage = 0;
    petsFireAtWillEnabled = false;
    onFireAtWillToggle.Raise(false);
}

void GameManager::ActivateINeedARaiseBoost() {
    goldenTouchEnabled = true;
    onINeedARaiseToggle.Raise(true);
}

void GameManager::DeactivateINeedARaiseBoost() {
    goldenTouchEnabled = false;
    onINeedARaiseToggle.Raise(false);
}

}  // namespace Game
