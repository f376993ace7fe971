#pragma once

#include "Base/Event.h"
#include "Hollowpine/Core/EnhancedBehaviour.h"

namespace Game {

class WorldManager;

// The bubble around a boss. It is only for show: it bumps as the gauge drains, shatters on a stun and grows back.
class BossShield : public Hollowpine::EnhancedBehaviour {
public:
    static inline Base::Event<> onHit;
    static inline Base::Event<> onShatter;
    static inline Base::Event<> onRespawn;

    bool IsShown() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnWorldDisplayed(const WorldManager& world);
    void OnWorldDestroyed();
    void OnGaugeHit();
    void OnStunStarted();
    void OnStunEnded();

    void Show();
    void Hide();
    Engine::Routine Bump();
    Engine::Routine Shatter();
    Engine::Routine Respawn();
    Engine::Routine RespawnShine();
    // Hands the curve's value to `apply` once a frame, until its last key.
    Engine::Routine Follow(Base::Curve curve, void (BossShield::*apply)(float));

    void SetBump(float amount);
    void SetShattered(float amount);
    void SetAlpha(float alpha);

    Engine::Ref<Engine::MeshRenderer> mesh;
    float blendshapeIntensity = 0.5f;
    float defaultScale = 1;
    float bumpScaleIntensity = 1;
    Base::Color defaultColor{1, 0, 1, 1};
    Base::Color bumpColor{1, 0.92f, 0.016f, 1};
    Base::Curve bumpCurve = Base::Curve::Linear(0, 0, 1, 1);
    Base::Curve shatterCurve = Base::Curve::Linear(0, 0, 1, 1);
    Base::Curve respawnCurve = Base::Curve::Linear(0, 1, 1, 0);
    Base::Curve respawnShineCurve = Base::Curve::Linear(0, 1, 1, 0);

    bool isRespawning = false;
    bool isShattered = false;
    Engine::RoutineHandle animation;

    DESCRIBE(BossShield, EnhancedBehaviour, mesh, blendshapeIntensity, defaultScale, bumpScaleIntensity, defaultColor,
             bumpColor, bumpCurve, shatterCurve, respawnCurve, respawnShineCurve, IsShown)
};

}  // namespace Game
