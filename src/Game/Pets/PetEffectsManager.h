#pragma once

#include "Base/Event.h"
#include "Game/Core/GameplaySystem.h"
#include "Game/Pets/PetTypes.h"

#include <array>

namespace Game {

class WorldManager;

// What the pets' stacking and trigger effects need from the running game: counters, and when things last happened.
// It also rolls, now and then, for the pets to set off a power-up.
class PetEffectsManager : public GameplaySystem {
public:
    // The roll has succeeded: one usable power-up is to start, free of its cooldown.
    static inline Base::Event<> onPowerUpSelfTriggered;

    static Base::Ref<PetEffectsManager> Instance() { return instance; }

    void Initialize() override;
    void UpdateSystem(float deltaTime) override;

    int GetStackingFactorValue(PetEffectStackingTypeEnum stacking) const;

    // Times are game time. They all begin at 0, so every trigger effect is active just after the start.
    static double GetCurrentTime();
    void StartTrigger(PetEffectTriggerTypeEnum trigger);
    double GetTriggerStartTime(PetEffectTriggerTypeEnum trigger) const;
    bool IsTriggerEffectActive(PetEffectTriggerTypeEnum trigger, float triggerEffectDuration) const;

private:
    static constexpr size_t kTriggerCount = static_cast<size_t>(PetEffectTriggerTypeEnum::GiftBoxOpened) + 1;
    static inline Base::Ref<PetEffectsManager> instance;

    void OnDestroy() override { RemoveListeners(); }
    void OnGameLoaded();
    void AddListeners();
    void RemoveListeners();
    void OnWorldCreated(const WorldManager& world);
    void OnWorldDestroyed(int world, int tier, bool isBoss, int seconds);

    void CheckPowerUpsSelfTrigger();
    void SetNewPowerUpsSelfTriggerCheckTime();
    static float GetRandomDelayForPowerUpsSelfTrigger();

    bool m_Initialized = false;
    std::array<double, kTriggerCount> m_TriggerStartTimes{};
    double m_PowerUpsSelfTriggerNextCheckTime = 0;

    DESCRIBE(PetEffectsManager, GameplaySystem)
};

}  // namespace Game
