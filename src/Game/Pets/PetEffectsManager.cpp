/*
 * Records when game events last happened and answers, from those times and the run's counters, how
 * strong or active an effect is. Listeners are added once the game is loaded, and each one stamps
 * its trigger's start time with the game clock. Nothing expires by itself: activity is worked out
 * from the stamp whenever it is asked for. Separately, the update loop rolls at random intervals
 * and raises an event when the roll succeeds.
 */
#include "Game/Pets/PetEffectsManager.h"

#include "Base/Log.h"
#include "Base/Random.h"
#include "Engine/Time.h"
#include "Game/Core/GameManager.h"
#include "Game/Data/Design/GameParametersData.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/Statistics/StatisticsData.h"
#include "Game/Data/WorldData.h"
#include "Game/PowerUps/PowerUpsManager.h"
#include "Game/World/Biomes/Biome.h"
#include "Game/World/Boss/RespawnGauge.h"
#include "Game/World/WorldManager.h"

namespace Game {

REGISTER(PetEffectsManager)

void PetEffectsManager::Initialize() {
    // A duplicate stops here with m_Initialized still false, so it neither listens nor rolls.
    if (instance)
        return Base::Log::Error("Multiple instances of PetEffectsManager");
    instance = this;
    // The load may already be over, in which case waiting for its event would leave the manager
    // idle.
    if (GameManager::Instance()->GameInitialized())
        OnGameLoaded();
    else
        GameManager::onGameLoaded.Add(this, &PetEffectsManager::OnGameLoaded);
}

void PetEffectsManager::OnGameLoaded() {
    m_Initialized = true;
    SetNewPowerUpsSelfTriggerCheckTime();
    // Drops the wait for onGameLoaded, and keeps a repeated load from subscribing everything
    // twice.
    RemoveListeners();
    AddListeners();
}

void PetEffectsManager::AddListeners() {
    using enum PetEffectTriggerTypeEnum;
    WorldManager::onWorldCreated.Add(this, &PetEffectsManager::OnWorldCreated);
    WorldManager::onWorldDestroyed.Add(this, &PetEffectsManager::OnWorldDestroyed);
    RespawnGauge::onStunStarted.Add(this, [this] {
        if (WorldManager::Instance()->IsBoss())
            StartTrigger(BossStunned);
    });
    StatisticsData::onEggsCollectedAdded.Add(this, [this] { StartTrigger(EggCollected); });
    StatisticsData::onGiftBoxesOpenedIncreased.Add(this, [this] { StartTrigger(GiftBoxOpened); });
    PowerUpsManager::onPowerUpInUse.Add(this, [this] { StartTrigger(PowerUpUsed); });
}

// OnDestroy calls this too, since the events are static and outlive the manager. The lambdas go as
// well, being registered under the same owner.
void PetEffectsManager::RemoveListeners() {
    GameManager::onGameLoaded.RemoveAll(this);
    WorldManager::onWorldCreated.RemoveAll(this);
    WorldManager::onWorldDestroyed.RemoveAll(this);
    RespawnGauge::onStunStarted.RemoveAll(this);
    StatisticsData::onEggsCollectedAdded.RemoveAll(this);
    StatisticsData::onGiftBoxesOpenedIncreased.RemoveAll(this);
    PowerUpsManager::onPowerUpInUse.RemoveAll(this);
}

// The two tests are independent: a boss in a special biome starts both triggers.
void PetEffectsManager::OnWorldCreated(const WorldManager& world) {
    if (world.IsBoss())
        StartTrigger(PetEffectTriggerTypeEnum::BossAppeared);
    if (world.CurrentBiome()->IsSpecialBiome())
        StartTrigger(PetEffectTriggerTypeEnum::SpecialBiomeAppeared);
}

void PetEffectsManager::OnWorldDestroyed(int, int, bool isBoss, int) {
    if (isBoss)
        StartTrigger(PetEffectTriggerTypeEnum::BossKilled);
}

int PetEffectsManager::GetStackingFactorValue(PetEffectStackingTypeEnum stacking) const {
    const StatisticsData& statistics = *StatisticsData::Instance();
    switch (stacking) {
        using enum PetEffectStackingTypeEnum;
    case CurrentTierCount: return WorldData::Instance()->TierCount();
    case TotalNbSkillUpgrades: return statistics.UpgradesPurchasedInCurrentRun();
    case NbSpecialBiomeEncountered: return statistics.SpecialBiomeEncounteredInCurrentRun();
    case NbPowerUpUsed: return statistics.PowerUpsUsedInCurrentRun();
    case NbEggsCollected: return statistics.EggsCollectedInCurrentRun();
    case NbGiftBoxOpened: return statistics.GiftBoxesOpenedInCurrentRun();
    case NbTierSkipped: return statistics.TierSkippedInCurrentRun();
    }
    // Reached only by a value outside the cases above; as a factor, 0 cancels the whole effect.
    return 0;
}

double PetEffectsManager::GetCurrentTime() {
    return Engine::Time::Elapsed();
}

void PetEffectsManager::StartTrigger(PetEffectTriggerTypeEnum trigger) {
    // A repeated event overwrites the time, so it restarts the effect's duration instead of adding
    // to it. An index out of range throws here, while GetTriggerStartTime answers 0.
    m_TriggerStartTimes.at(static_cast<size_t>(trigger)) = GetCurrentTime();
}

double PetEffectsManager::GetTriggerStartTime(PetEffectTriggerTypeEnum trigger) const {
    const auto index = static_cast<size_t>(trigger);
    return index < kTriggerCount ? m_TriggerStartTimes[index] : 0;
}

bool PetEffectsManager::IsTriggerEffectActive(PetEffectTriggerTypeEnum trigger, float triggerEffectDuration) const {
    // The end is included: a trigger started at 12 with a duration of 5 is active up to and
    // including 17.
    return triggerEffectDuration >= GetCurrentTime() - GetTriggerStartTime(trigger);
}

void PetEffectsManager::UpdateSystem(float) {
    // Until loading sets the first check time it is 0, and a roll would come as soon as the clock
    // moved.
    if (m_Initialized)
        CheckPowerUpsSelfTrigger();
}

void PetEffectsManager::CheckPowerUpsSelfTrigger() {
    if (GetCurrentTime() <= m_PowerUpsSelfTriggerNextCheckTime)
        return;
    // The next check is set before the roll, so win or lose there is one roll per delay.
    SetNewPowerUpsSelfTriggerCheckTime();
    const auto roll = static_cast<float>(Base::Random::Range(0, 100));
    // Strictly greater, so a chance of 0 never succeeds; a chance of 25 wins on a roll of 24 and
    // loses on 25.
    if (GameManager::Instance()->PowerUpsSelfTriggerChance() > roll)
        onPowerUpSelfTriggered.Raise();
}

void PetEffectsManager::SetNewPowerUpsSelfTriggerCheckTime() {
    m_PowerUpsSelfTriggerNextCheckTime = GetCurrentTime() + GetRandomDelayForPowerUpsSelfTrigger();
}

float PetEffectsManager::GetRandomDelayForPowerUpsSelfTrigger() {
    const auto parameters = DesignData().GetGameParametersData();
    return Base::Random::Range(parameters->powerUpsSelfTriggerMinDelay, parameters->powerUpsSelfTriggerMaxDelay);
}

}  // namespace Game
