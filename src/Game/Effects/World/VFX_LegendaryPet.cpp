/*
 * Starts and stops one particle system; a stop without `autoClear` lets particles already in the
 * air live out their time.
 */
#include "Game/Effects/World/VFX_LegendaryPet.h"

#include "Engine/Particles/ParticleSystem.h"

namespace Game {

REGISTER(VFX_LegendaryPet)

void VFX_LegendaryPet::Play() {
    particleSystem->Play();
}

void VFX_LegendaryPet::Stop(bool autoClear) {
    particleSystem->Stop();
    if (autoClear)
        particleSystem->Clear();
}

}  // namespace Game
