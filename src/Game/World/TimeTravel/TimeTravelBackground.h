#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Game {

// The backdrop of a time travel: a quad with light rays that fills the view behind the stone, and fades in once the
// world has shrunk away.
class TimeTravelBackground : public Engine::Behaviour {
public:
    void Show();
    void Hide();
    void EndShow();
    void EndHide();

    float Alpha() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnGameLoaded();

    void SetAlpha(float alpha);
    Engine::Routine CoShow();
    Engine::Routine CoHide();

    Engine::OptionalRef<Engine::Camera> gameCamera;
    float cameraDistance = 64;
    Engine::Ref<Engine::MeshRenderer> backgroundMeshRenderer;
    Engine::Ref<Engine::ParticleSystem> raysVFX;
    Engine::RoutineHandle showHide;

    DESCRIBE(TimeTravelBackground, Engine::Behaviour, gameCamera, cameraDistance, backgroundMeshRenderer, raysVFX,
             Alpha)
};

}  // namespace Game
