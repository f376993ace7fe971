#pragma once

#include "QZR/Pools/BehaviourPool.h"

namespace QZR {

class AutoDespawnPool;

// A poolable object that goes back to its pool by itself after a time of game time.
class AutoDespawnPoolableBehaviour : public PoolableBehaviour {
public:
    // For one spawned by other means than the pool's Spawn.
    void PlanDespawn(Base::Ref<AutoDespawnPool> pool);
    // Its pool despawned it by hand before the time was up.
    void CancelPlannedDespawn() { despawn.Stop(); }

    int timeToLive = 1000;  // milliseconds

private:
    friend class AutoDespawnPool;
    Engine::Routine DespawnAfterTTL(Base::Ref<AutoDespawnPool> pool);

    Engine::RoutineHandle despawn;

    DESCRIBE(AutoDespawnPoolableBehaviour, PoolableBehaviour, timeToLive)
};

// Each object it spawns comes back after its time to live, unless it was despawned before.
class AutoDespawnPool : public AbstractPoolableBehaviourPool<AutoDespawnPoolableBehaviour> {
public:
    Base::Ref<AutoDespawnPoolableBehaviour> Spawn() override;
    void Despawn(Base::Ref<AutoDespawnPoolableBehaviour> object) override;
};

}  // namespace QZR
