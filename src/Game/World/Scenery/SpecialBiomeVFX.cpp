/*
 * Plays the particles while a special biome is set and stops them for an ordinary one or when time
 * travel starts. After time travel they stay off until the next biome is set.
 */
#include "Game/World/Scenery/SpecialBiomeVFX.h"

#include "Engine/Particles/ParticleSystem.h"
#include "Game/Core/GameManager.h"
#include "Game/World/Biomes/BiomesList.h"
#include "Game/World/WorldManager.h"

namespace Game {

REGISTER(SpecialBiomeVFX)

void SpecialBiomeVFX::OnEnable() {
    WorldManager::onBiomeSet.Add(this, &SpecialBiomeVFX::OnBiomeSet);
    GameManager::onTimeTravelStarted.Add(this, &SpecialBiomeVFX::OnTimeTravelStarted);
}

void SpecialBiomeVFX::OnDisable() {
    WorldManager::onBiomeSet.RemoveAll(this);
    GameManager::onTimeTravelStarted.RemoveAll(this);
}

// Whether the biome was loaded makes no difference, so the sparks also appear when a saved special
// biome returns.
void SpecialBiomeVFX::OnBiomeSet(Biome& biome, bool /*load*/) {
    if (BiomesList::Instance()->IsSpecialBiome(&biome))
        particleSystem->Play();
    else
        particleSystem->Stop();
}

void SpecialBiomeVFX::OnTimeTravelStarted() {
    particleSystem->Stop();
}

}  // namespace Game
