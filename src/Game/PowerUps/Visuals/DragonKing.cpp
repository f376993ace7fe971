/*
 * Shows the dragon for one power-up: it rises and fades in at the start, breathes fire while in
 * use, then flies up and fades out at the end. The event handlers run two routines, one for height
 * and opacity and one for the weight of the flying layer. Update works alongside while the dragon
 * is visible, turning it with the camera, easing its distance and moving the fire with the mouth.
 * SetHeight and Update share animAnchor, with height in y and distance in z.
 */
#include "Game/PowerUps/Visuals/DragonKing.h"

#include "Base/Maths.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Rendering/LineRenderer.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Time.h"
#include "Game/Core/GameManager.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/PowerUps/PowerUpsManager.h"
#include "Game/World/CameraBehaviour.h"
#include "Game/World/WorldManager.h"

#include <algorithm>
#include <limits>

namespace Game {

using Base::Vec3;

REGISTER(DragonKing)

namespace {

// The dragon's flying pose, over its hovering and breathing.
constexpr int kAirLayer = 1;
constexpr std::string_view kAttack = "attack";

int CurrentWorldSize() {
    const auto world = WorldManager::Instance();
    return world ? world->CurrentWorldSize() : 3;
}

}  // namespace

void DragonKing::OnEnable() {
    GameManager::onGameLoaded.Add(this, [this] { SetVisible(false); });
    PowerUpsManager::onPowerUpStart.Add(this, &DragonKing::OnPowerUpStart);
    PowerUpsManager::onPowerUpInUse.Add(this, &DragonKing::OnPowerUpInUse);
    PowerUpsManager::onPowerUpEndUse.Add(this, &DragonKing::OnPowerUpEndUse);
    GameManager::onTimeTravelStarted.Add(this, &DragonKing::OnTimeTravelStarted);
}

void DragonKing::OnDisable() {
    GameManager::onGameLoaded.RemoveAll(this);
    PowerUpsManager::onPowerUpStart.RemoveAll(this);
    PowerUpsManager::onPowerUpInUse.RemoveAll(this);
    PowerUpsManager::onPowerUpEndUse.RemoveAll(this);
    GameManager::onTimeTravelStarted.RemoveAll(this);
}

// Compares by address, so events of other power-ups are ignored, as are all of them during time
// travel.
bool DragonKing::Follows(const PowerUp& other) const {
    return powerUp == &other && !PlayerData::Instance()->IsTimeTravel();
}

float DragonKing::TargetDistance() const {
    // One unit of distance per unit of world size: a world 2 larger than defaultWorldSize puts the
    // dragon 2 further away.
    return defaultDistance + static_cast<float>(CurrentWorldSize() - defaultWorldSize);
}

void DragonKing::OnPowerUpStart(PowerUp& started) {
    if (!Follows(started))
        return;
    RestartRoutine(animation, Show());
    // It rises in its flying pose and settles into the hover on the way.
    animator->SetLayerWeight(kAirLayer, 1);
    RestartRoutine(airLayer, ChangeAirLayer(0, 0.5f));
}

Engine::Routine DragonKing::Show() {
    SetVisible(true);
    view->SetLocalEulerAngles({0, angle, 0});
    SetOpacity(0);
    // Set directly, so that the dragon does not glide in from the distance of its last appearance.
    targetDistance = TargetDistance();
    SetAttack(false);
    fireVFX->SetEnabled(false);
    SetHeight(-yAnimOffset);
    const float duration = showCurve.Duration();
    for (float t = 0; t < duration;) {
        co_await NextFrame{};
        t += Engine::Time::Delta();
        const float c = showCurve.Evaluate(t);
        // At c = 0.25 the dragon is three quarters of yAnimOffset below its place and a quarter
        // opaque. A curve that overshoots 1 carries it above its place, while the opacity stays
        // clamped.
        SetHeight(-yAnimOffset * (1 - c));
        SetOpacity(std::clamp(c, 0.0f, 1.0f));
    }
    SetHeight(0);
    SetOpacity(1);
    animator->SetLayerWeight(kAirLayer, 0);
    SetAttack(true);
}

Engine::Routine DragonKing::ChangeAirLayer(float target, float delay) {
    if (delay > std::numeric_limits<float>::epsilon())
        co_await Seconds(delay);
    // Read after the delay, so the blend starts from the weight in force at that moment.
    const float from = animator->LayerWeight(kAirLayer);
    for (float elapsed = 0; elapsed < airLayerTransitionDuration;) {
        co_await NextFrame{};
        elapsed += Engine::Time::Delta();
        animator->SetLayerWeight(kAirLayer,
                                 Base::Lerp(from, target, std::min(1.0f, elapsed / airLayerTransitionDuration)));
    }
    // Also covers a transition duration of 0, for which the loop never runs.
    animator->SetLayerWeight(kAirLayer, target);
    airLayer = {};
}

void DragonKing::SetAttack(bool attack) {
    attacking = attack;
    animator->SetBool(kAttack, attack);
}

void DragonKing::OnPowerUpInUse(PowerUp& used) {
    if (!Follows(used))
        return;
    // A run resumed after a restart comes here without a start: it shows at once.
    animation.Stop();
    // Show may have been stopped halfway, so the height and opacity it animates are put at their
    // end values.
    SetVisible(true);
    view->SetLocalEulerAngles({0, angle, 0});
    SetOpacity(1);
    SetHeight(0);
    Breathe();
}

void DragonKing::Breathe() {
    animator->SetLayerWeight(kAirLayer, 0);
    SetAttack(true);
    animator->Play("Attack_Loop");
    fireVFX->SetEnabled(true);
    onDragonKingFireStarted.Raise(fireOrigin->Position());
}

void DragonKing::OnPowerUpEndUse(PowerUp& ended) {
    if (!Follows(ended))
        return;
    RestartRoutine(animation, Hide());
    RestartRoutine(airLayer, ChangeAirLayer(1, 0));
}

Engine::Routine DragonKing::Hide() {
    SetVisible(true);
    view->SetLocalEulerAngles({0, angle, 0});
    SetOpacity(1);
    SetHeight(0);
    SetAttack(false);
    fireVFX->SetEnabled(false);
    onDragonKingFireEnded.Raise();
    const float duration = hideCurve.Duration();
    for (float t = 0; t < duration;) {
        co_await NextFrame{};
        t += Engine::Time::Delta();
        const float c = hideCurve.Evaluate(t);
        // The offset is added here, so the dragon leaves upwards: at c = 0.25 it is a quarter of
        // yAnimOffset up and three quarters opaque.
        SetHeight(c * yAnimOffset);
        SetOpacity(std::clamp(1 - c, 0.0f, 1.0f));
    }
    SetHeight(yHeightOffset);
    SetVisible(false);
}

void DragonKing::OnTimeTravelStarted() {
    // Follows rejects power-up events during time travel, so Hide cannot be counted on here. The
    // routines stop first, so that neither goes on animating a hidden dragon.
    animation.Stop();
    airLayer.Stop();
    airLayer = {};
    attacking = false;
    fireVFX->SetEnabled(false);
    SetVisible(false);
}

void DragonKing::Update() {
    if (!visibility)
        return;
    // It flies in front of the world as the player sees it, however the view has been turned.
    if (const auto view = Engine::Scene::FindFirst<CameraBehaviour>())
        Owner().SetRotation(view->Owner().Rotation());
    // Closes a share of the remaining gap: a frame of 0.02 seconds covers 16 percent, and one of
    // 0.125 seconds or more covers it all.
    targetDistance = Base::Lerp(targetDistance, TargetDistance(), std::min(1.0f, Engine::Time::Delta() * 8));
    Vec3 position = animAnchor->LocalPosition();
    position.z = -targetDistance;
    animAnchor->SetLocalPosition(position);
    // The mouth moves with the lunges of the breath, and the fire with it.
    if (attacking) {
        const Vec3 origin = fireOrigin->Position();
        // Mouth, halfway point and scene origin: from a mouth at (4, 2, 0) the middle point is (2,
        // 1, 0).
        fireVFX->positions = {origin, origin * 0.5f, Vec3(0)};
    }
}

void DragonKing::SetVisible(bool visible) {
    visibility = visible;
    view->SetActive(visible);
    // Showing leaves the opacity alone, so a caller that makes the dragon visible must set it too.
    if (!visible)
        SetOpacity(0);
}

// The height is relative to yHeightOffset, so 0 is the resting place.
void DragonKing::SetHeight(float height) {
    Vec3 position = animAnchor->LocalPosition();
    position.y = yHeightOffset + height;
    position.z = -targetDistance;
    animAnchor->SetLocalPosition(position);
}

void DragonKing::SetOpacity(float value) {
    for (const auto& renderer : meshRenderers)
        renderer->SetFloat("_Opacity", value);
}

}  // namespace Game
