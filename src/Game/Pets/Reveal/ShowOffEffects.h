#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Hollowpine/Effects/RingPool.h"

#include <map>

namespace Hollowpine {
class VFX;
class VFXList;
}  // namespace Hollowpine

namespace Game {

class PetProjectileList;
class PetView;
class VisualProjectile;

// The shots, flashes and hits of a pet that shows off in a menu. A Stage draws only what is below it, so each has pools
// of its own, filled as they are needed. The object's scale stands for one unit of the world.
class ShowOffEffects : public Engine::Behaviour {
public:
    // None for a view that is not on a Stage.
    static Base::Ref<ShowOffEffects> Of(const PetView& view);

    // A scale of 0 is the pet's own. Without `withParticles` there is only the projectile.
    void Fire(PetView& view, Base::Vec3 target, int currentProj, float scale, bool withParticles);
    // Stops the flashes and hits of the view's latest shots; if `isInstantlyHidden`, the projectiles too.
    void Cancel(const PetView& view, bool isInstantlyHidden, int shotCount);

private:
    struct Pools {
        Hollowpine::RingPool<VisualProjectile> projectiles;
        Hollowpine::RingPool<Hollowpine::VFX> muzzles;
        Hollowpine::RingPool<Hollowpine::VFX> hits;
    };

    Pools& PoolsOf(const PetView& view);
    void OnProjectileArrived(PetView& view, Base::Vec3 target);

    Engine::Ref<PetProjectileList> petUIProjectileList;
    Engine::Ref<Hollowpine::VFXList> petUIMuzzleList;
    Engine::Ref<Hollowpine::VFXList> petUIHitList;

    std::map<int, Pools> poolsByFamily;
    bool showsParticles = true;

    DESCRIBE(ShowOffEffects, Engine::Behaviour, petUIProjectileList, petUIMuzzleList, petUIHitList)
};

}  // namespace Game
