/*
 * Plays a main particle system and, if it loops, starts a timed routine that ends it through
 * StopVFX.
 */
#include "Hollowpine/Effects/VFX.h"

#include "Engine/Particles/ParticleSystem.h"
#include "Hollowpine/Extensions/BehaviourExtensions.h"

namespace Hollowpine {

REGISTER(VFX)

void VFX::PlayVFX() {
    mainPS->Play();
    // Playing again before the duration is over restarts the wait, so the stop is counted from the
    // latest play.
    if (mainPS->loop)
        StopAndStartCoroutine(this, waitForEndOfDurationCorout, StopVFXAtTheEndOFLifeTime());
}

void VFX::PlayVFX(Base::Color color) {
    SetColor(color);
    PlayVFX();
}

void VFX::StopVFX() {
    // The timed routine also comes through here, and then stops its own handle.
    DestroyCoroutine(this, waitForEndOfDurationCorout);
    mainPS->StopAndClear();
}

void VFX::SetColor(Base::Color color) {
    mainPS->startColor = color;
    for (const auto& system : colorablePS)
        system->startColor = color;
}

Engine::Routine VFX::StopVFXAtTheEndOFLifeTime() {
    co_await Seconds(mainPS->duration);
    StopVFX();
}

}  // namespace Hollowpine
