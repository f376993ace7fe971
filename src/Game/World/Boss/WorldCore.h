#pragma once

#include "Base/Event.h"
#include "Hollowpine/Core/EnhancedBehaviour.h"

namespace Game {

class Biome;

// The glowing heart of a boss world. Its explosion is what pays the tier's reward and moves on to the next tier.
class WorldCore : public Hollowpine::EnhancedBehaviour {
public:
    static inline Base::Event<float> onWorldCoreStartsExploding;              // the seconds that it swells
    static inline Base::Event<WorldCore&, int, Biome&> onWorldCoreExplosion;  // the boss's tier and biome

    void Show();
    // An explosion under way is dropped, and pays nothing.
    void Hide();
    void Explode(Biome& biome);
    // Ends an explosion under way at once. It still pays.
    void CancelExplosation();
    bool IsExploding() const { return explosion.IsRunning(); }

private:
    Engine::Routine CoExplode(Base::Ref<Biome> biome);
    void EndExplosion(Biome& biome);

    Engine::Ref<Engine::SceneObject> view;
    Engine::Ref<Engine::MeshRenderer> meshRenderer;
    Engine::Ref<Engine::ParticleSystem> moonRaysVFX;
    Engine::Ref<Engine::ParticleSystem> glowVFX;
    Engine::Ref<Engine::Material> transparentMaterial;  // while the boss stands
    Engine::Ref<Engine::Material> defaultMaterial;      // while it explodes
    Engine::Ref<Engine::AudioSource> loopAudioSource;
    float delayBeforeExplosion = 0.5f;
    float explosionDuration = 2;

    Engine::RoutineHandle explosion;
    Base::Ref<Biome> currentBiome;

    DESCRIBE(WorldCore, EnhancedBehaviour, view, meshRenderer, moonRaysVFX, glowVFX, transparentMaterial,
             defaultMaterial, loopAudioSource, delayBeforeExplosion, explosionDuration, IsExploding)
};

}  // namespace Game
