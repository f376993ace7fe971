#pragma once

#include "Base/Event.h"
#include "Base/Geometry.h"
#include "Hollowpine/Core/EnhancedBehaviour.h"

namespace Game {

class TouchManager_Orbix;
class VoxelParameters;

// The stone of a time travel. Once the world has shrunk away it rises in its place, turns and bobs, and takes taps
// anywhere on the screen until it cracks open and explodes; the explosion lets the time travel go on to its reset.
// A game loaded in the middle of a time travel shows it at once, with a fresh crack. A tap that a popup over it
// takes, such as the quit confirmation's, is not one for the stone.
class Greatstone : public Hollowpine::EnhancedBehaviour {
public:
    static inline Base::Event<> onGreastoneHit;
    static inline Base::Event<float> onGreastoneStartsExploding;  // the seconds that it swells
    static inline Base::Event<> onGreastoneExplosion;
    // It stands whole and takes taps: after rising, or at once in a game loaded during a time travel.
    static inline Base::Event<> onGreatstoneReady;

    void Show();
    void EndShow();
    void Hide();

    int CurrentHitCount() const { return currentHitCount; }
    int HitCount() const { return hitCount; }
    bool TouchEnabled() const { return touchEnabled; }
    bool IsShown() const { return view && view->IsActive(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnGameLoaded();
    void CountTap();
    void ResetStone();
    // A weight above 0 shows the cracked outline in place of the whole one.
    void SetCrackWeight(float weight);
    void SetEmission(Base::Color color);
    void Turn();

    Engine::Routine CoShow();
    Engine::Routine CoHit();
    Engine::Routine CoDeath();

    Engine::OptionalRef<TouchManager_Orbix> touchManager;
    int hitCount = 12;
    Engine::Ref<Engine::SceneObject> view;
    Engine::Ref<Engine::MeshRenderer> surface;
    Engine::Ref<Engine::MeshRenderer> outline;
    Engine::Ref<Engine::MeshRenderer> outlineNoCut;
    float floatHeight = 0.2f;
    Base::Curve rotationCurve = Base::Curve::Linear(0, 0, 1, 1);
    float rotationMagnitude = 5;
    float yRotationSpeed = 8;
    Base::Curve showCurve = Base::Curve::Linear(0, 0, 1, 1);
    Engine::Ref<Engine::ParticleSystem> hitVFX;
    Engine::Ref<Engine::ParticleSystem> raysVFX;
    Engine::Ref<Engine::ParticleSystem> glowDotVFX;
    Engine::Ref<Engine::ParticleSystem> autoRaysVFX;
    Engine::Ref<Engine::ParticleSystem> explosionVFX;
    int hitsForBurst = 4;
    int raysPerBurst = 4;
    Base::Curve explosionCurve = Base::Curve::Linear(0, 0, 1, 1);
    Engine::Ref<Engine::AudioSource> loopAudioSource;

    bool touchEnabled = false;
    float yRotationOffset = 0;
    int currentHitCount = 0;
    int burstHitCount = 0;
    int64_t rotationCount = -1;
    Base::Quat startRotation{1, 0, 0, 0};
    Base::Vec3 targetRotation{0};
    Base::Ref<VoxelParameters> voxelParameters;
    Engine::RoutineHandle hitRoutine;
    Engine::RoutineHandle showHideRoutine;
    Engine::RoutineHandle deathRoutine;

    DESCRIBE(Greatstone, EnhancedBehaviour, touchManager, hitCount, view, surface, outline, outlineNoCut, floatHeight,
             rotationCurve, rotationMagnitude, yRotationSpeed, showCurve, hitVFX, raysVFX, glowDotVFX, autoRaysVFX,
             explosionVFX, hitsForBurst, raysPerBurst, explosionCurve, loopAudioSource, CurrentHitCount, TouchEnabled,
             IsShown)
};

}  // namespace Game
