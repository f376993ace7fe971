#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Engine {
class Sky;
}

namespace Game {

class Biome;
class SkyboxParameters;

// Glides the sky to the colours of each biome that is set.
class Skybox : public Engine::Behaviour {
public:
    enum class ApplyMode { None, Lerp, Direct };

    void SetSkyboxParameters(Engine::Ref<SkyboxParameters> parameters, ApplyMode mode);
    // Ends a glide under way.
    void ApplySkyboxParameters();
    // As it is on screen.
    Base::Color HorizonColor() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override { ApplySkyboxParameters(); }
    void OnBiomeSet(Biome& biome, bool load);
    Engine::Routine LerpSkyboxColors();

    Engine::Ref<Engine::Sky> meshRenderer;
    Engine::OptionalRef<SkyboxParameters> skyboxParameters;
    float transitionDuration = 1;
    Engine::RoutineHandle lerp;

    DESCRIBE(Skybox, Engine::Behaviour, meshRenderer, skyboxParameters, transitionDuration, HorizonColor)
};

}  // namespace Game
