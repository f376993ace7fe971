#pragma once

#include "Game/Pets/Projectiles/VisualProjectile.h"

namespace Game {

// A shot in its pet's colour and size, which may linger a moment after the logical projectile has ended.
class PetProjectile : public VisualProjectile {
protected:
    void OnInit() override;
    void OnDeath() override;

private:
    void OnLogicDeath();
    Engine::Routine HideAfterWait();

    float timeBeforeHiddingParticle = 0;
    Engine::RoutineHandle hideWait;

    DESCRIBE(PetProjectile, VisualProjectile, timeBeforeHiddingParticle)
};

}  // namespace Game
