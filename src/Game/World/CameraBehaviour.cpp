/*
 * Moves a rig of two parts: this object turns and sits at a height on the vertical axis, while the
 * camera object below it carries the distance and the shake. Handlers and routines set targets
 * such as cameraDistance and shakeTargetRotation, and Update eases the camera towards them every
 * frame. Turning comes from drags or from the reset routine, and a drag ends a reset. Popups that
 * cover the world switch the camera off, and time travel blocks the drags.
 */
#include "Game/World/CameraBehaviour.h"

#include "Base/Maths.h"
#include "Base/Random.h"
#include "Engine/Input/Input.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Time.h"
#include "Game/Core/GameManager.h"
#include "Game/Core/Touch/TouchManager_Orbix.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Pets/World/PetController.h"
#include "Game/Popups/Popup.h"
#include "Game/PowerUps/Visuals/Meteor.h"
#include "Game/UI/Pets/Page_Pets.h"
#include "Game/World/Voxels/TerrainVoxel.h"
#include "Game/World/WorldManager.h"
#include "Hollowpine/Extensions/BehaviourExtensions.h"
#include "Hollowpine/Maths/EnhancedMath.h"

namespace Game {

using Base::Vec2;
using Base::Vec3;

namespace {

constexpr float kCentimetresPerInch = 2.54f;
constexpr float kDistanceRate = 8;
constexpr float kTimeTravelRadius = 4;
// Fitted to the width of a wider window than this, the world would overflow its height.
constexpr float kWidestAspect = 0.75f;

constexpr int kBlockShakePriority = 0;
// A higher number wins: a block cannot interrupt the shake of a meteor, but a meteor can interrupt
// that of a block.
constexpr int kMeteorShakePriority = 1;
constexpr float kBlockShakeSeconds = 0.5f;
constexpr float kCriticalShake = 0.5f;
constexpr float kUltraCriticalShake = 0.7f;

bool CoversTheWorld(const Popup& popup) {
    using enum PopupTypeEnum;
    const PopupTypeEnum type = popup.GetPopupTypeEnum();
    return type == Popup_Pet || type == Popup_Metagoal || type == Popup_EggChestOpening;
}

}  // namespace

REGISTER(CameraBehaviour)

void CameraBehaviour::OnCreate() {
    SetPosition({0, defaultHeight, 0});
    SetRotation(static_cast<float>(defaultXRotation), defaultYRotation);
}

void CameraBehaviour::OnEnable() {
    GameManager::onGameLoaded.Add(this, &CameraBehaviour::OnGameLoaded);
    Meteor::onMeteorImpact.Add(this, &CameraBehaviour::OnMeteorImpact);
    Meteor::onMeteorAnimLerp.Add(this, &CameraBehaviour::OnMeteorAnimLerp);
    GameManager::onTimeTravelStarted.Add(this, &CameraBehaviour::OnTimeTravelStarted);
    // Registered under this object like the others, so RemoveAll in OnDisable covers the lambda
    // too.
    GameManager::onTimeTravel.Add(this, [this] { inputsEnabled = true; });
    PlayerData::onPlayerDataDeleted.Add(this, &CameraBehaviour::OnPlayerDataDeleted);
    WorldManager::onWorldDisplayed.Add(this, &CameraBehaviour::OnWorldDisplayed);
    WorldManager::onHit.Add(this, &CameraBehaviour::OnHit);
    TerrainVoxel::onTerrainVoxelDeath.Add(this, &CameraBehaviour::OnTerrainVoxelDeath);
    Popup::onPopupOpened.Add(this, &CameraBehaviour::OnPopupOpened);
    Popup::onPopupClosing.Add(this, &CameraBehaviour::OnPopupClosing);
    Page_Pets::onSwitchStatusChanged.Add(this, &CameraBehaviour::OnPetSwitchStatusChanged);
}

void CameraBehaviour::OnDisable() {
    GameManager::onGameLoaded.RemoveAll(this);
    Meteor::onMeteorImpact.RemoveAll(this);
    Meteor::onMeteorAnimLerp.RemoveAll(this);
    GameManager::onTimeTravelStarted.RemoveAll(this);
    GameManager::onTimeTravel.RemoveAll(this);
    PlayerData::onPlayerDataDeleted.RemoveAll(this);
    WorldManager::onWorldDisplayed.RemoveAll(this);
    WorldManager::onHit.RemoveAll(this);
    TerrainVoxel::onTerrainVoxelDeath.RemoveAll(this);
    Popup::onPopupOpened.RemoveAll(this);
    Popup::onPopupClosing.RemoveAll(this);
    Page_Pets::onSwitchStatusChanged.RemoveAll(this);
}

void CameraBehaviour::Update() {
    if (inputsEnabled) {
        DragWithMouse();
        DragWithTwoFingers();
    }
    // Recorded even while input is blocked, so the first drag afterwards does not start from an
    // old position.
    previousMousePosition = Engine::Input::MousePosition();

    // Nothing is framed until a world or time travel has given a radius.
    if (framedRadius > 0)
        FitFramedRadius();
    const float delta = Engine::Time::Delta();
    Engine::SceneObject& eye = gameCamera->Owner();
    // The camera looks along its own z axis, so backing away is a negative z. At a frame of 0.02
    // seconds it covers 16 percent of the remaining way.
    eye.SetLocalPosition({0, 0, Base::Lerp(eye.LocalPosition().z, -cameraDistance, delta * kDistanceRate)});
    if (isShaking) {
        // Capped at 1, so a long frame lands on the target instead of going past it.
        const float blend = std::min(1.0f, shakeCamLerpRate * delta);
        eye.SetLocalRotation(Base::Slerp(eye.LocalRotation(), Base::FromEuler(shakeTargetRotation), blend));
    }
}

// ---- Turning

void CameraBehaviour::DragWithMouse() {
    using Engine::MouseButton;
    if (!Engine::Input::IsMouseHeld(MouseButton::Right))
        return;
    // The player takes over from the angle that the reset has reached, so the view does not jump.
    CancelReset(false);
    // The pointer may have jumped to where the button went down.
    if (Engine::Input::WasMousePressed(MouseButton::Right))
        return;
    const Vec2 pixels = Engine::Input::MousePosition() - previousMousePosition;
    // Measured in centimetres, so the same hand movement turns the camera equally on screens of
    // different density: 200 pixels at 400 dots per inch are 1.27 cm.
    const Vec2 drag = pixels / static_cast<float>(TouchManager_Orbix::Instance()->Dpi()) * kCentimetresPerInch;
    // Vertical movement turns about the x axis and horizontal movement about the y axis, hence the
    // crossed arguments.
    RotationOffset(-drag.y * static_cast<float>(mouseVerticalSensivity),
                   drag.x * static_cast<float>(mouseHorizontalSensivity));
}

void CameraBehaviour::DragWithTwoFingers() {
    const TouchManager_Orbix& touches = *TouchManager_Orbix::Instance();
    // The manager keeps two records, and does not count a third finger.
    if (touches.TouchCount() != 2 || Engine::Input::TouchCount() > 2)
        return;
    CancelReset(false);
    const auto& fingers = touches.TouchInfos();
    // The mean of both movements, so fingers that spread or pinch evenly cancel out and do not
    // turn the camera.
    const Vec2 drag = (fingers.at(0).screenDeltaPosition + fingers.at(1).screenDeltaPosition) / 2.0f;
    RotationOffset(-drag.y * static_cast<float>(touchVerticalSensivity),
                   drag.x * static_cast<float>(touchHorizontalSensivity));
}

void CameraBehaviour::SetXRotation(float degrees) {
    const auto limit = static_cast<float>(maxXRotation);
    xRotation = Base::Clamp(degrees, -limit, limit);
}

void CameraBehaviour::SetYRotation(float degrees) {
    // Takes off one full turn past half a turn: 190 becomes -170, and -200 becomes 160. One turn
    // is enough while a single step stays below 360 degrees, since the stored angle is already
    // within 180. It also spares a reset from unwinding several turns.
    yRotation = std::abs(degrees) > 180 ? degrees - std::copysign(360.0f, degrees) : degrees;
}

void CameraBehaviour::SetRotation(float x, float y) {
    SetXRotation(x);
    SetYRotation(y);
    SetEulerAngles({xRotation, yRotation, 0});
}

void CameraBehaviour::RotationOffset(float dx, float dy) {
    SetRotation(xRotation + dx, yRotation + dy);
}

// ---- Framing

void CameraBehaviour::UpdateMinMaxDistance(float worldRadius) {
    // Kept, because Update fits the view again from it each frame.
    framedRadius = worldRadius;
    FitFramedRadius();
}

// The pets of the deck come and go between worlds, so this is done every frame.
void CameraBehaviour::FitFramedRadius() {
    float radius = framedRadius;
    const PlayerData& player = *PlayerData::Instance();
    if (!player.IsTimeTravel()) {
        // Searches from the last slot down and stops at the first one filled. Only that pet's
        // orbit can widen the view; lower slots are not looked at.
        for (int slot = player.GetPetDeckNbSlots() - 1; slot >= 0; --slot) {
            if (player.PetSlotIsEmpty(slot))
                continue;
            radius = std::max(radius, PetController::OrbitRadius(WorldManager::Instance()->WorldRadius2(), slot));
            break;
        }
    }
    // The visible width is the height times the aspect, so the wanted width is divided by it. A
    // radius of 5 with an offset of 1 needs a width of 12: an aspect of 0.5 asks for a height of
    // 24, and an aspect of 1.5 is capped to 0.75 and asks for 16.
    const float height = (worldRadiusFrustumOffset + radius) * 2 / std::min(gameCamera->Aspect(), kWidestAspect);
    cameraDistance = Hollowpine::EnhancedMath::GetDistanceFromFrustumHeight(gameCamera->fieldOfView, height);
}

void CameraBehaviour::Reset(bool timeTravel) {
    Hollowpine::StopAndStartCoroutine(this, reset, CoReset(timeTravel));
}

// With false the angles stay where the reset had brought them, which is what a drag needs to carry
// on from.
void CameraBehaviour::CancelReset(bool forceResetDefaultValues) {
    Hollowpine::DestroyCoroutine(this, reset);
    if (!forceResetDefaultValues)
        return;
    SetXRotation(static_cast<float>(defaultXRotation));
    SetYRotation(defaultYRotation);
}

Engine::Routine CameraBehaviour::CoReset(bool timeTravel) {
    // The start is taken once, so the curve's value is the share of the whole way and not of what
    // is left.
    const float startX = xRotation;
    const float startY = yRotation;
    const float startHeight = Position().y;
    for (float time = 0; time < resetCurve.Duration();) {
        time += Engine::Time::Delta();
        const float done = resetCurve.Evaluate(time);
        SetRotation(Base::Lerp(startX, static_cast<float>(defaultXRotation), done),
                    Base::Lerp(startY, defaultYRotation, done));
        SetPosition({0, Base::Lerp(startHeight, RigHeight(timeTravel), done), 0});
        co_await NextFrame();
    }
}

// ---- Shaking

void CameraBehaviour::ShakeCam(int priority, float intensity, float duration) {
    // An equal priority passes, so the newest block shake replaces the one before. The idle value
    // of -1 lets both kinds in.
    if (priority < shakeCamPriority)
        return;
    shakeCamPriority = priority;
    Hollowpine::StopAndStartCoroutine(this, shake, CoShakeCam(intensity, duration));
}

void CameraBehaviour::CancelShakeCam() {
    Hollowpine::DestroyCoroutine(this, shake);
    // Only the camera object is straightened. The angles that the player has chosen belong to the
    // rig and are not touched.
    gameCamera->Owner().SetLocalEulerAngles(Vec3(0));
    shakeCamPriority = -1;
    isShaking = false;
}

Engine::Routine CameraBehaviour::CoShakeCam(float intensity, float duration) {
    isShaking = true;
    for (float time = 0; time < duration;) {
        time += Engine::Time::Delta();
        const float left = 1 - time / duration;
        // A new random direction each frame, fading with the square of the time left: at half time
        // an intensity of 2 is down to 0.5. This only sets the target, which Update follows at its
        // own rate.
        shakeTargetRotation = Base::Random::InsideUnitSphere() * intensity * left * left;
        co_await NextFrame();
    }
    CancelShakeCam();
}

// ---- Events

void CameraBehaviour::OnGameLoaded() {
    // Not known any sooner: the scene is created before the profile is loaded.
    const bool timeTravel = PlayerData::Instance()->IsTimeTravel();
    inputsEnabled = !timeTravel;
    SetPosition({0, RigHeight(timeTravel), 0});
    // Outside time travel the radius comes from OnWorldDisplayed instead.
    if (timeTravel)
        UpdateMinMaxDistance(kTimeTravelRadius);
    meteorFilter->SetEnabled(false);
    GameManager::Instance()->SetAspectRatio(gameCamera->Aspect());
}

void CameraBehaviour::OnWorldDisplayed(const WorldManager& world) {
    UpdateMinMaxDistance(world.WorldRadius3());
    Reset(false);
}

void CameraBehaviour::OnTerrainVoxelDeath() {
    ShakeCam(kBlockShakePriority, voxelDeathShakeCamIntensity, kBlockShakeSeconds);
}

void CameraBehaviour::OnHit(const AttackHit& hit) {
    // Ordinary hits do not shake. Critical ones use a part of the strength of a block's death, 0.5
    // or 0.7 of it.
    if (!hit.m_AttackDamage.IsCriticalHit())
        return;
    const bool isUltra = hit.m_AttackDamage.IsUltraCriticalHit();
    const float strength = isUltra ? kUltraCriticalShake : kCriticalShake;
    ShakeCam(kBlockShakePriority, voxelDeathShakeCamIntensity * strength, kBlockShakeSeconds);
}

void CameraBehaviour::OnMeteorImpact() {
    ShakeCam(kMeteorShakePriority, meteorShakeCamIntensity, meteorShakeCamDuration);
}

void CameraBehaviour::OnMeteorAnimLerp(float progress) {
    // At a progress of 0 the filter is switched off altogether, not just drawn with no opacity.
    meteorFilter->SetEnabled(progress > 0);
    meteorFilter->color = meteorFilterColor.WithAlpha(meteorFilterColor.a * progress);
}

void CameraBehaviour::OnTimeTravelStarted() {
    // Blocked until onTimeTravel is raised, so a drag cannot cancel the reset that starts here.
    inputsEnabled = false;
    UpdateMinMaxDistance(kTimeTravelRadius);
    Reset(true);
}

void CameraBehaviour::OnPlayerDataDeleted() {
    // Undoes whatever time travel or a covering popup had switched off, as the game starts afresh.
    inputsEnabled = true;
    gameCamera->SetEnabled(true);
}

void CameraBehaviour::OnPopupOpened(const Popup& popup) {
    // With the world covered there is nothing to see, so it is not drawn until the popup begins to
    // close.
    if (CoversTheWorld(popup))
        gameCamera->SetEnabled(false);
}

void CameraBehaviour::OnPopupClosing(const Popup& popup) {
    if (CoversTheWorld(popup))
        gameCamera->SetEnabled(true);
}

// A chest steps aside, without closing, while one of its pets is switched into the deck; the pages then stand over
// the world. When it comes back it announces its opening again.
void CameraBehaviour::OnPetSwitchStatusChanged(bool switching) {
    // Only the start of a switch matters here. The end needs no step, because the chest's renewed
    // opening turns the camera off through OnPopupOpened.
    if (switching)
        gameCamera->SetEnabled(true);
}

}  // namespace Game
