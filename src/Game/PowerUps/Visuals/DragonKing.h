/*
 * Links a dragon king's scene objects to one power-up and announces its fire through two static
 * events. FireCube_DragonKing listens to both: the start gives its shell a direction and fades it
 * in, the end fades it out. Because the events are static, a listener needs no reference to a
 * particular dragon. Show, Hide and ChangeAirLayer are routines, so their work can spread over
 * several frames.
 */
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

// The dragon king, rising in front of the world and breathing a line of fire at its middle while its power-up runs.
class DragonKing : public Engine::Behaviour {
public:
    // FireCube_DragonKing normalises this point, so its bearing from the origin counts there and
    // its distance does not: (0, 4, 3) becomes (0, 0.8, 0.6). A zero vector is taken as straight
    // up.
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

    // From here down the fields are left out of DESCRIBE, unlike the settings above.
    bool visibility = false;
    bool attacking = false;
    float targetDistance = 6;
    Engine::RoutineHandle animation;
    Engine::RoutineHandle airLayer;

    DESCRIBE(DragonKing, Engine::Behaviour, view, animAnchor, meshRenderers, animator, fireOrigin, fireVFX, powerUp,
             yAnimOffset, yHeightOffset, defaultDistance, defaultWorldSize, airLayerTransitionDuration, angle,
             showCurve, hideCurve)
};

}  // namespace Game
