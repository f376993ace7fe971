/*
 * Declares the finger trail, whose swipe state is static so that other code can ask for it without
 * an instance, while the trail's references and tuning belong to each object.
 */
#pragma once

#include "Base/Curve.h"
#include "Engine/Scene/Behaviour.h"
#include "Game/PowerUps/PowerUpID.h"

namespace Engine {
class TrailRenderer;
}

namespace Game {

class TouchManager_Orbix;

// The streak under a lone finger, which turns to lightning while the thunder swipe runs, and the hand that may go
// with it.
class TouchTrail : public Engine::Behaviour {
public:
    static bool IsSwiping() { return swipe; }

    void Swipe();
    void StopSwipe();
    // The two trails exclude each other: true shows the thunder group and disables the plain
    // renderer, false does the reverse.
    void ShowThunderSwipe(bool visible);

    void OnPowerUpInUse(PowerUpID powerUp);
    void OnPowerUpEndUse(PowerUpID powerUp);

private:
    static inline bool swipe = false;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    // The static flag outlives the object, so a trail destroyed in mid-swipe would otherwise leave
    // IsSwiping true.
    void OnDestroy() override { swipe = false; }
    void LateUpdate() override;

    void HideThunderSwipe() { ShowThunderSwipe(false); }
    void RestoreThunderSwipe();
    Engine::Routine AnimateHand(bool show);
    void SetHandLook(float alpha, float scale);

    Engine::Ref<Engine::RectTransform> rectTransform;
    Engine::Ref<Engine::Canvas> rootCanvas;
    Engine::Ref<TouchManager_Orbix> touchManager;
    Engine::Ref<Engine::TrailRenderer> trailRenderer;
    Engine::Ref<Engine::SceneObject> thunderTrailGroup;
    Engine::Ref<Engine::RectTransform> handRectTransform;
    Engine::Ref<Engine::Image> handImage;
    // The two curves run in opposite directions, and AnimateHand inverts the hiding one. A
    // replacement for either must keep its direction.
    Base::Curve showHandCurve = Base::Curve::Linear(0, 0, 1, 1);
    Base::Curve hideHandCurve = Base::Curve::Linear(0, 1, 1, 0);
    // Scales of the hand: by default it shrinks from 3 to 2 as it appears and grows back to 3 as
    // it fades.
    float handSize = 2;
    float handOutSize = 3;
    bool displayHandIcon = false;
    bool thunderSwipeEnabled = false;
    // Kept so that a new hand animation replaces the running one, as both write the same alpha and
    // scale.
    Engine::RoutineHandle handRoutine;

    DESCRIBE(TouchTrail, Engine::Behaviour, rectTransform, rootCanvas, touchManager, trailRenderer, thunderTrailGroup,
             handRectTransform, handImage, showHandCurve, hideHandCurve, handSize, handOutSize, displayHandIcon)
};

}  // namespace Game
