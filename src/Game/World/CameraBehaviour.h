#pragma once

#include "Hollowpine/Core/EnhancedBehaviour.h"

namespace Engine {
class SpriteRenderer;
}

namespace Game {

class Popup;
class WorldManager;
struct AttackHit;

// The rig that orbits the world. It turns about its own position, and the camera stands back along its depth axis, far
// enough to fit the width of the world and of the outermost pet's orbit. Two fingers turn it, and so does the right
// mouse button.
class CameraBehaviour : public Hollowpine::EnhancedBehaviour {
public:
    const Engine::Ref<Engine::Camera>& GameCamera() const { return gameCamera; }
    float CameraDistance() const { return cameraDistance; }
    // Pitch and yaw in degrees. These setters do not turn the rig.
    float XRotation() const { return xRotation; }
    float YRotation() const { return yRotation; }
    void SetXRotation(float degrees);
    void SetYRotation(float degrees);

    void SetRotation(float x, float y);
    void RotationOffset(float dx, float dy);
    void UpdateMinMaxDistance(float worldRadius);

    // Eases back to the default view; for a time travel, to the world's centre.
    void Reset(bool timeTravel);
    void CancelReset(bool forceResetDefaultValues);

    // Ignored while a shake of a higher priority runs. The intensity is in degrees.
    void ShakeCam(int priority, float intensity, float duration);
    void CancelShakeCam();

    void OnMeteorImpact();
    void OnMeteorAnimLerp(float progress);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void DragWithMouse();
    void DragWithTwoFingers();
    float RigHeight(bool timeTravel) const { return timeTravel ? 0 : defaultHeight; }
    Engine::Routine CoReset(bool timeTravel);
    Engine::Routine CoShakeCam(float intensity, float duration);

    void OnGameLoaded();
    void OnWorldDisplayed(const WorldManager& world);
    void OnTerrainVoxelDeath();
    void OnHit(const AttackHit& hit);
    void OnTimeTravelStarted();
    void OnPlayerDataDeleted();
    void OnPopupOpened(const Popup& popup);
    void OnPopupClosing(const Popup& popup);
    void OnPetSwitchStatusChanged(bool switching);
    void FitFramedRadius();

    Engine::Ref<Engine::Camera> gameCamera;
    // Degrees for each centimetre of a drag.
    int touchHorizontalSensivity = 60;
    int touchVerticalSensivity = 30;
    int mouseHorizontalSensivity = 20;
    int mouseVerticalSensivity = 10;
    int defaultXRotation = 30;
    int maxXRotation = 60;
    float defaultYRotation = -44.9f;
    float defaultHeight = 0;
    float worldRadiusFrustumOffset = 1;
    Base::Curve resetCurve = Base::Curve::Linear(0, 0, 1, 1);
    float shakeCamLerpRate = 8;
    float voxelDeathShakeCamIntensity = 0.5f;
    Engine::Ref<Engine::SpriteRenderer> meteorFilter;
    Base::Color meteorFilterColor{1, 0.92f, 0.016f, 1};
    float meteorShakeCamIntensity = 2;
    float meteorShakeCamDuration = 2;

    bool inputsEnabled = true;
    Base::Vec2 previousMousePosition{0};
    float xRotation = 0;
    float yRotation = 0;
    float cameraDistance = 32;
    float framedRadius = 0;  // of the world, or of the time travel's view
    Base::Vec3 shakeTargetRotation{0};
    bool isShaking = false;
    int shakeCamPriority = -1;
    Engine::RoutineHandle reset;
    Engine::RoutineHandle shake;

    DESCRIBE(CameraBehaviour, EnhancedBehaviour, gameCamera, touchHorizontalSensivity, touchVerticalSensivity,
             mouseHorizontalSensivity, mouseVerticalSensivity, defaultXRotation, maxXRotation, defaultYRotation,
             defaultHeight, worldRadiusFrustumOffset, resetCurve, shakeCamLerpRate, voxelDeathShakeCamIntensity,
             meteorFilter, meteorFilterColor, meteorShakeCamIntensity, meteorShakeCamDuration, XRotation, YRotation,
             CameraDistance)
};

}  // namespace Game
