#pragma once

#include "Base/Curve.h"
#include "Base/Event.h"
#include "Base/Geometry.h"
#include "Engine/Scene/Behaviour.h"

namespace Game {

class PowerUp;
class WorldManager;

// The comet, falling onto the world while its power-up is in use. It only shows: the damage is the power-up's.
class Meteor : public Engine::Behaviour {
public:
    static inline Base::Event<Base::Vec3> onMeteorSpawn;  // where the fall starts
    static inline Base::Event<float> onMeteorAnimLerp;    // the fall's progress; 0 once it is hidden
    static inline Base::Event<> onMeteorImpact;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnGameLoaded();
    void OnWorldCreated(WorldManager& world);
    void OnTimeTravelStarted();
    void OnPowerUpInUse(PowerUp& powerUp);
    void OnSoundsEnabledToggle(bool isOn);
    Engine::Routine Fall();
    void SetOpacity(float value);
    void Hide();

    std::vector<Engine::Ref<Engine::MeshRenderer>> meshRenderers;
    std::vector<Engine::Ref<Engine::ParticleSystem>> trails;  // burn only while it falls
    Engine::Ref<Engine::SceneObject> anchor;
    Engine::Ref<Engine::SceneObject> meteor;
    Engine::OptionalRef<Engine::AudioSource> audioSource;  // its rush, louder as it nears
    Base::Vec3 startPosition{6, 14, 4};
    Base::Vec3 rotation{0, 0, 0};  // degrees a second
    float opacity = 1;
    float opacityStartRevealTime = 2;
    float opacityRevealDuration = 0.25f;
    Base::Curve animCurve = Base::Curve::Linear(0, 0, 1, 1);
    float defaultScale = 3;
    bool useWorldScale = true;
    int worldSize = 3;
    Engine::RoutineHandle fall;

    DESCRIBE(Meteor, Engine::Behaviour, meshRenderers, trails, anchor, meteor, audioSource, startPosition, rotation,
             opacity, opacityStartRevealTime, opacityRevealDuration, animCurve, defaultScale, useWorldScale)
};

}  // namespace Game
