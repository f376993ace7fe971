#pragma once

#include "Base/BigInteger.h"
#include "Base/Curve.h"
#include "Engine/Scene/Behaviour.h"

namespace Game {

class Biome;
class WorldCore;

// Pops up the shards that a boss, or a world of a shards biome, has just paid.
class ShardsGathered : public Engine::Behaviour {
public:
    void Init() { Hide(); }
    void Hide();
    // Without showing it.
    void SetShardsGathered(const Base::BigInteger& amount) { shardsGathered = amount; }

    // With the player's bonuses. Both tiers count.
    static Base::BigInteger GetShardsAtTier(int tier);
    static Base::BigInteger GetShardsFromTierToTier(int from, int to);
    static Base::BigInteger GetShardsGatheredFromShardsBiome();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnWorldCreated() { shardsGathered = 0; }
    void OnWorldDestroyed(int world, int tier, bool isBoss, int seconds);
    void OnTierSkipped(int tier) { shardsGathered += GetShardsAtTier(tier); }
    void OnWorldCoreExplosion(WorldCore& core, int tier, Biome& biome);
    void OnTierSkipPopupClosed(int adsNumber, const Base::BigInteger& shards);
    void Display();
    Engine::Routine DisplayAnim();

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::RectTransform> layout;
    Engine::Ref<Engine::Label> shardsCount;
    Base::Curve displayAnim = Base::Curve::Linear(0, 0, 1, 1);  // its size and opacity, over seconds
    Base::BigInteger shardsGathered;
    Engine::RoutineHandle display;

    DESCRIBE(ShardsGathered, Engine::Behaviour, canvasGroup, layout, shardsCount, displayAnim)
};

}  // namespace Game
