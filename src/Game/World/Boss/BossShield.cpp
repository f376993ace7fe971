/*
 * Animates the shield's mesh in answer to world and gauge events. The handlers start one of three
 * routines, Bump, Shatter or Respawn, and all of them share one handle, so a new one replaces
 * whatever was running. Two flags tell the handlers which phase must not be disturbed. Nothing
 * here feeds back into the gauge.
 */
#include "Game/World/Boss/BossShield.h"

#include "Base/Maths.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Time.h"
#include "Game/World/Boss/RespawnGauge.h"
#include "Game/World/WorldManager.h"
#include "Hollowpine/Extensions/BehaviourExtensions.h"

namespace Game {

using Hollowpine::StopAndStartCoroutine;

REGISTER(BossShield)

bool BossShield::IsShown() const {
    return mesh->IsEnabled();
}

void BossShield::OnEnable() {
    WorldManager::onWorldDisplayed.Add(this, &BossShield::OnWorldDisplayed);
    WorldManager::onWorldDestroyed.Add(this, &BossShield::OnWorldDestroyed);
    RespawnGauge::onHit.Add(this, &BossShield::OnGaugeHit);
    RespawnGauge::onStunStarted.Add(this, &BossShield::OnStunStarted);
    RespawnGauge::onStunEnded.Add(this, &BossShield::OnStunEnded);
}

void BossShield::OnDisable() {
    WorldManager::onWorldDisplayed.RemoveAll(this);
    WorldManager::onWorldDestroyed.RemoveAll(this);
    RespawnGauge::onHit.RemoveAll(this);
    RespawnGauge::onStunStarted.RemoveAll(this);
    RespawnGauge::onStunEnded.RemoveAll(this);
}

void BossShield::OnWorldDisplayed(const WorldManager& world) {
    if (world.IsBoss())
        StopAndStartCoroutine(this, animation, Respawn());
    else
        Hide();
}

void BossShield::OnWorldDestroyed() {
    // The flag is set as soon as a shatter starts, so a world destroyed during a stun does not
    // play it a second time.
    if (IsShown() && !isShattered)
        StopAndStartCoroutine(this, animation, Shatter());
}

void BossShield::OnGaugeHit() {
    // A bump would replace the growing routine and snap the shield to whole, so hits are ignored
    // until it has grown.
    if (!isRespawning)
        StopAndStartCoroutine(this, animation, Bump());
}

void BossShield::OnStunStarted() {
    StopAndStartCoroutine(this, animation, Shatter());
}

void BossShield::OnStunEnded() {
    StopAndStartCoroutine(this, animation, Respawn());
}

void BossShield::Show() {
    mesh->SetEnabled(true);
}

void BossShield::Hide() {
    Hollowpine::DestroyCoroutine(this, animation);
    mesh->SetEnabled(false);
}

Engine::Routine BossShield::Bump() {
    onHit.Raise();
    // The bump may have replaced the shine halfway, so the shape and the opacity are first put at
    // rest. SetShattered writes the opacity too, hence SetAlpha comes after it.
    SetShattered(0);
    SetAlpha(1);
    co_await Follow(bumpCurve, &BossShield::SetBump);
    SetBump(0);
}

Engine::Routine BossShield::Shatter() {
    onShatter.Raise();
    isRespawning = false;
    isShattered = true;
    SetBump(0);
    co_await Follow(shatterCurve, &BossShield::SetShattered);
    SetAlpha(0);
    // Comes last because it destroys the coroutine in the shared handle, which is this one.
    Hide();
}

Engine::Routine BossShield::Respawn() {
    onRespawn.Raise();
    isRespawning = true;
    isShattered = false;
    Show();
    SetBump(0);
    // The default curve runs from 1 to 0, so the shield grows back as a shatter played in reverse.
    co_await Follow(respawnCurve, &BossShield::SetShattered);
    SetShattered(0);
    co_await RespawnShine();
}

Engine::Routine BossShield::RespawnShine() {
    // The shield counts as whole from here on, so a hit may cut the shine short with a bump.
    isRespawning = false;
    co_await Follow(respawnShineCurve, &BossShield::SetAlpha);
    SetAlpha(1);
}

// Time moves on before the curve is read, so the last value is taken at or just past the end. A
// curve without duration applies nothing. For both reasons the callers set the resting value
// themselves afterwards.
Engine::Routine BossShield::Follow(Base::Curve curve, void (BossShield::*apply)(float)) {
    for (float time = 0; time < curve.Duration();) {
        time += Engine::Time::Delta();
        (this->*apply)(curve.Evaluate(time));
        co_await NextFrame();
    }
}

void BossShield::SetBump(float amount) {
    // A positive intensity shrinks the shield: with a scale and an intensity of 1, an amount of
    // 0.25 gives 0.75.
    SetLocalScale(Base::Vec3(defaultScale - bumpScaleIntensity * amount));
    mesh->SetColor("_Color", Base::Lerp(defaultColor, bumpColor, amount));
}

void BossShield::SetShattered(float amount) {
    mesh->blendShapeWeight = amount * 100 * blendshapeIntensity;
    // An amount of 0 gives 2, 0.5 gives 1 and 1 gives 0, so the opacity drops below 1 only in the
    // second half of the shatter.
    SetAlpha((1 - amount) * 2);
}

void BossShield::SetAlpha(float alpha) {
    mesh->SetFloat("_Alpha", alpha);
}

}  // namespace Game
