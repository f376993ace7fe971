/*
 * Runs a timer for each spawned object that hands it back to its pool, and stops that timer when
 * the object is despawned earlier.
 */
#include "QZR/Pools/AutoDespawnPool.h"

namespace QZR {

REGISTER(PoolableBehaviour)
REGISTER(AutoDespawnPoolableBehaviour)

Engine::Routine PoolableBehaviour::PoolUpdate() {
    co_return;
}

void AutoDespawnPoolableBehaviour::PlanDespawn(Base::Ref<AutoDespawnPool> pool) {
    RestartRoutine(despawn, DespawnAfterTTL(pool));
}

Engine::Routine AutoDespawnPoolableBehaviour::DespawnAfterTTL(Base::Ref<AutoDespawnPool> pool) {
    // The .0 keeps fractions: 1500 milliseconds wait 1.5 seconds, not 1.
    co_await Seconds(timeToLive / 1000.0);
    // Cleared first: the despawn stops the timer that is running it.
    despawn = {};
    if (pool)
        pool->Despawn(this);
}

Base::Ref<AutoDespawnPoolableBehaviour> AutoDespawnPool::Spawn() {
    Base::Ref<AutoDespawnPoolableBehaviour> object = AbstractPoolableBehaviourPool::Spawn();
    // Null when the pool was not initialised.
    if (object)
        object->PlanDespawn(this);
    return object;
}

void AutoDespawnPool::Despawn(Base::Ref<AutoDespawnPoolableBehaviour> object) {
    // Stopped first, so no timer runs on for an object back in the stack.
    if (object)
        object->CancelPlannedDespawn();
    AbstractPoolableBehaviourPool::Despawn(object);
}

}  // namespace QZR
