#pragma once

#include "Base/Geometry.h"
#include "Engine/Scene/Behaviour.h"

namespace Game {

class WorldManager;

// A glowing shell round the world while the comet falls or the dragon breathes.
class FireCube : public Engine::Behaviour {
protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnWorldCreated(WorldManager& world);
    void OnWorldDisplayed(WorldManager&);
    void Toggle(bool value);
    void Apply();
    // It stands in the world's turning group, so it only has to be as large as the world.
    void Follow();

    Engine::Ref<Engine::MeshRenderer> meshRenderer;
    Base::Vec3 direction{0, 1, 0};
    float opacity = 1;
    int worldSize = 3;
    bool isShown = false;

    DESCRIBE(FireCube, Engine::Behaviour, meshRenderer)
};

class FireCube_Meteor : public FireCube {
private:
    void OnEnable() override;
    void OnDisable() override;
    void OnMeteorSpawn(Base::Vec3 start);
    void OnMeteorAnimLerp(float progress);

    DESCRIBE(FireCube_Meteor, FireCube)
};

class FireCube_DragonKing : public FireCube {
private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFireStarted(Base::Vec3 point);
    void OnFireEnded();
    void OnTimeTravelStarted();
    void OnSoundsEnabledToggle(bool isOn);
    void PlayAudio();
    void StopAudio();
    Engine::Routine Fade(float target);

    float fadeDuration = 0.5f;
    Engine::OptionalRef<Engine::AudioSource> audioSource;  // the roar of the flame, as loud as the shell is bright
    float volume = 0.75f;
    bool firePlaying = false;
    Engine::RoutineHandle fade;

    DESCRIBE(FireCube_DragonKing, FireCube, fadeDuration, audioSource, volume)
};

}  // namespace Game
