#pragma once

#include "Base/Curve.h"
#include "Base/Event.h"
#include "Base/Geometry.h"
#include "Engine/Scene/Behaviour.h"

namespace Engine {
class LineRenderer;
}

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

// The dragon king, rising in front of the world and breathing a line of fire at its middle while its power-up runs.
class DragonKing : public Engine::Behaviour {
public:
    static inline Base::Event<Base::Vec3> onDragonKingFireStarted;  // where the fire comes from
    static inline Base::Event<> onDragonKingFireEnded;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnPowerUpStart(PowerUp& started);
    void OnPowerUpInUse(PowerUp& used);
    void OnPowerUpEndUse(PowerUp& ended);
    void OnTimeTravelStarted();
    bool Follows(const PowerUp& other) const;
    float TargetDistance() const;

    Engine::Routine Show();
    Engine::Routine Hide();
    // Blends the flying pose in or out, after `delay`.
    Engine::Routine ChangeAirLayer(float target, float delay);
    void SetAttack(bool attack);
    void Breathe();
    void SetVisible(bool visible);
    void SetHeight(float height);
    void SetOpacity(float value);

    Engine::Ref<Engine::SceneObject> view;
    Engine::Ref<Engine::SceneObject> animAnchor;
    std::vector<Engine::Ref<Engine::MeshRenderer>> meshRenderers;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::SceneObject> fireOrigin;
    Engine::Ref<Engine::LineRenderer> fireVFX;
    Base::Ref<PowerUp> powerUp;
    float yAnimOffset = 16;
    float yHeightOffset = 2;
    float defaultDistance = 6;
    int defaultWorldSize = 3;
    float airLayerTransitionDuration = 0.5f;
    float angle = 0;
    Base::Curve showCurve = Base::Curve::Linear(0, 0, 1, 1);
    Base::Curve hideCurve = Base::Curve::Linear(0, 0, 1, 1);

    bool visibility = false;
    bool attacking = false;
    float targetDistance = 6;
    Engine::RoutineHandle animation;
    Engine::RoutineHandle airLayer;

    DESCRIBE(DragonKing, Engine::Behaviour, view, animAnchor, meshRenderers, animator, fireOrigin, fireVFX, powerUp,
             yAnimOffset, yHeightOffset, defaultDistance, defaultWorldSize, airLayerTransitionDuration, angle,
             showCurve, hideCurve)
};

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
