#pragma once

#include "Hollowpine/Core/EnhancedBehaviour.h"

namespace Hollowpine {

// A particle effect that can be tinted. A looping one is stopped after one round.
class VFX : public EnhancedBehaviour {
public:
    virtual void PlayVFX();
    virtual void PlayVFX(Base::Color color);
    // Its particles vanish at once.
    virtual void StopVFX();

    void SetColor(Base::Color color);

private:
    Engine::Routine StopVFXAtTheEndOFLifeTime();

    Engine::Ref<Engine::ParticleSystem> mainPS;
    std::vector<Engine::Ref<Engine::ParticleSystem>> colorablePS;
    Engine::RoutineHandle waitForEndOfDurationCorout;

    DESCRIBE(VFX, EnhancedBehaviour, mainPS, colorablePS)
};

}  // namespace Hollowpine
