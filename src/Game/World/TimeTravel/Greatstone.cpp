/*
 * Runs the stone through rising, taking taps and exploding, with one routine for each of show, hit
 * and death. Show raises it over several frames and ends in EndShow, which opens it to taps; a
 * game loaded during a time travel goes straight to EndShow. Update passes taps to CountTap, which
 * restarts the hit routine and, at the last tap, starts the death routine beside it. EndShow and
 * Hide stop all three routines before they set the state, so that no older animation can overwrite
 * it.
 */
#include "Game/World/TimeTravel/Greatstone.h"

#include "Base/Maths.h"
#include "Base/Random.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Time.h"
#include "Game/Core/GameManager.h"
#include "Game/Core/Touch/TouchManager_Orbix.h"
#include "Game/Data/Design/GameParametersData.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Popups/PopupManager.h"
#include "Game/World/Voxels/VoxelParameters.h"
#include "Game/World/WorldManager.h"

namespace Game {

namespace {

constexpr float kFirstPitch = 0.2f;
constexpr float kLastPitch = 2;
constexpr float kLastVolume = 0.8f;
constexpr float kCrackSpike = 500;

// The curve's length: the time of its last key.
float LengthOf(const Base::Curve& curve) {
    return curve.Duration();
}

// Anywhere on the screen: the touch zones of the world are off during a time travel.
bool TapReleasedThisFrame(const Engine::OptionalRef<TouchManager_Orbix>& touches) {
    // Without a touch manager, only the release and popup checks decide.
    if (touches && touches->TouchInfos().empty())
        return false;
    const auto popups = PopupManager::Instance();
    return GameManager::SimpleTouchReleased() && !(popups && popups->AnyPopupVisible());
}

}  // namespace

REGISTER(Greatstone)

void Greatstone::OnEnable() {
    // These events are static, so each Add needs its RemoveAll in OnDisable, or a disabled stone
    // would still be called.
    WorldManager::onWorldHiddenForTimeTravel.Add(this, &Greatstone::Show);
    GameManager::onGameLoaded.Add(this, &Greatstone::OnGameLoaded);
    GameManager::onTimeTravel.Add(this, &Greatstone::Hide);
    PlayerData::onPlayerDataDeleted.Add(this, &Greatstone::Hide);
}

void Greatstone::OnDisable() {
    WorldManager::onWorldHiddenForTimeTravel.RemoveAll(this);
    GameManager::onGameLoaded.RemoveAll(this);
    GameManager::onTimeTravel.RemoveAll(this);
    PlayerData::onPlayerDataDeleted.RemoveAll(this);
}

void Greatstone::OnGameLoaded() {
    // Until this is set, a hit plays its effects without the crack animation, and the death glows
    // white.
    voxelParameters = VoxelParameters::Instance();
    if (PlayerData::Instance()->IsTimeTravel())
        EndShow();
    else
        Hide();
}

void Greatstone::Show() {
    RestartRoutine(showHideRoutine, CoShow());
}

// Also undoes an explosion: the surface comes back, and weight 0 turns the whole outline on and
// the cracked one off.
void Greatstone::ResetStone() {
    currentHitCount = 0;
    burstHitCount = 0;
    surface->SetEnabled(true);
    SetCrackWeight(0);
    SetEmission(Base::kBlack);
}

Engine::Routine Greatstone::CoShow() {
    hitRoutine.Stop();
    deathRoutine.Stop();
    ResetStone();
    touchEnabled = false;
    view->SetActive(true);
    hitVFX->StopAndClear();
    const float length = LengthOf(showCurve);
    // Time advances before the curve is read, so the last step lands on or past the end of the
    // curve.
    for (float time = 0; time < length;) {
        time += Engine::Time::Delta();
        view->SetLocalScale(Base::Vec3(showCurve.Evaluate(time)));
        co_await NextFrame();
    }
    // Lets go of the handle first, because EndShow stops showHideRoutine and this routine is the
    // one still running.
    showHideRoutine = {};
    EndShow();
}

void Greatstone::EndShow() {
    showHideRoutine.Stop();
    hitRoutine.Stop();
    deathRoutine.Stop();
    ResetStone();
    touchEnabled = true;
    view->SetActive(true);
    view->SetLocalScale(Base::Vec3(1));
    hitVFX->StopAndClear();
    onGreatstoneReady.Raise();
}

void Greatstone::Hide() {
    showHideRoutine.Stop();
    hitRoutine.Stop();
    deathRoutine.Stop();
    touchEnabled = false;
    loopAudioSource->Stop();
    for (const auto& effect : {hitVFX, raysVFX, glowDotVFX, autoRaysVFX})
        effect->StopAndClear();
    view->SetLocalScale(Base::Vec3(0));
    view->SetActive(false);
}

void Greatstone::Update() {
    if (!view->IsActive())
        return;
    // Taps beyond the last needed one are ignored, while the stone goes on turning through its
    // death.
    if (touchEnabled && currentHitCount < hitCount && TapReleasedThisFrame(touchManager))
        CountTap();
    Turn();
}

void Greatstone::CountTap() {
    // The first tap bursts at once, apart from the regular count in CoHit. With hitsForBurst at 4,
    // bursts come at taps 1, 4, 8 and 12.
    if (currentHitCount == 0) {
        raysVFX->Emit(raysPerBurst);
        glowDotVFX->Play();
    }
    // Counted before the routine starts, since CoHit works out its crack weight from this number.
    ++currentHitCount;
    RestartRoutine(hitRoutine, CoHit());
    if (currentHitCount == hitCount)
        RestartRoutine(deathRoutine, CoDeath());
}

void Greatstone::Turn() {
    const auto time = static_cast<float>(Engine::Time::Elapsed());
    view->SetLocalPosition(Base::kUp * std::cos(time) * floatHeight);
    yRotationOffset = Base::Repeat(yRotationOffset + yRotationSpeed * Engine::Time::Delta(), 360);

    const float period = LengthOf(rotationCurve);
    if (period <= 0)
        return;
    const Base::Quat spin = Base::FromEuler({0, yRotationOffset, 0});
    // With a period of 1 second, 2.4 seconds gives period 2. A new number picks a new tilt; the
    // initial -1 makes the first call pick one.
    const auto periods = static_cast<int64_t>(std::floor(Engine::Time::Elapsed() / period));
    if (periods != rotationCount) {
        rotationCount = periods;
        // Takes the steady spin out of the current rotation, leaving only the tilt. The next blend
        // then starts from the present pose instead of jumping.
        startRotation = glm::inverse(spin) * view->LocalRotation();
        targetRotation = Base::Random::InsideUnitSphere() * rotationMagnitude;
    }
    const float blend = rotationCurve.Evaluate(Base::Repeat(time, period));
    view->SetLocalRotation(spin * Base::Slerp(startRotation, Base::FromEuler(targetRotation), blend));
}

Engine::Routine Greatstone::CoHit() {
    onGreastoneHit.Raise();
    if (++burstHitCount >= hitsForBurst) {
        burstHitCount = 0;
        raysVFX->Emit(raysPerBurst);
        glowDotVFX->Play();
    }
    hitVFX->Play();
    if (!voxelParameters)
        co_return;

    const float length = LengthOf(voxelParameters->bumpSizeCurve);
    // The share of taps taken, as a percentage: 6 of 12 gives 50, and the last tap gives 100.
    const float base = static_cast<float>(currentHitCount) * 100 / static_cast<float>(hitCount);
    for (float time = 0; time < length;) {
        time += Engine::Time::Delta();
        // At tap 3 of 12 the base is 25; a curve value of 0.9 adds 0.1 * 500 = 50, making 75.
        // Where the curve returns to 1, the weight settles at the base.
        SetCrackWeight(base + (1 - voxelParameters->bumpSizeCurve.Evaluate(time)) * kCrackSpike);
        SetEmission(voxelParameters->bumpColor * voxelParameters->bumpColorCurve.Evaluate(time));
        co_await NextFrame();
    }
    hitRoutine = {};
}

Engine::Routine Greatstone::CoDeath() {
    // Read once, so that changing the setting during the swell neither starts nor cuts the loop.
    const bool sounds = GameParametersData::SoundsEnabled();
    autoRaysVFX->Play();
    if (sounds)
        loopAudioSource->Play();
    const float length = LengthOf(explosionCurve);
    onGreastoneStartsExploding.Raise(length);
    const Base::Color glow = voxelParameters ? voxelParameters->bumpColor : Base::kWhite;
    for (float time = 0; time < length;) {
        time += Engine::Time::Delta();
        const float progress = time / length;
        view->SetLocalScale(Base::Vec3(explosionCurve.Evaluate(time)));
        SetEmission(glow * progress);
        if (sounds) {
            // Halfway through, the pitch is 1.1 and the volume 0.4.
            loopAudioSource->pitch = Base::Lerp(kFirstPitch, kLastPitch, progress);
            loopAudioSource->volume = kLastVolume * progress;
        }
        co_await NextFrame();
    }
    // The hit routine may still be easing the last crack; what is left of the stone is gone now.
    hitRoutine.Stop();
    // SetCrackWeight turns one of the outlines on at each step, so a hit routine still running
    // would bring one back after these lines.
    surface->SetEnabled(false);
    outline->SetEnabled(false);
    outlineNoCut->SetEnabled(false);
    raysVFX->StopAndClear();
    autoRaysVFX->StopAndClear();
    explosionVFX->Play();
    loopAudioSource->Stop();
    // Cleared before the event, so that a listener calling Hide or Show does not stop the routine
    // that is raising it.
    deathRoutine = {};
    onGreastoneExplosion.Raise();
}

void Greatstone::SetCrackWeight(float weight) {
    surface->blendShapeWeight = weight;
    outline->blendShapeWeight = weight;
    outline->SetEnabled(weight > 0);
    outlineNoCut->SetEnabled(weight <= 0);
}

void Greatstone::SetEmission(Base::Color color) {
    surface->SetColor("_EmissionColor", color);
}

}  // namespace Game
