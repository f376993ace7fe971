#include "Game/PowerUps/Visuals/Meteor.h"

#include "Base/Maths.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Rendering/LineRenderer.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Time.h"
#include "Game/Audio/AudioManager_Orbix.h"
#include "Game/Core/GameManager.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/PowerUps/PowerUpsManager.h"
#include "Game/World/CameraBehaviour.h"
#include "Game/World/WorldManager.h"

#include <algorithm>
#include <cmath>

namespace Game {

using Base::Vec3;

REGISTER(Meteor)
REGISTER(DragonKing)
REGISTER(FireCube_Meteor)
REGISTER(FireCube_DragonKing)

namespace {

bool TimeTravelling() {
    return PlayerData::Instance()->IsTimeTravel();
}

bool SoundsOn() {
    const auto audio = AudioManager_Orbix::Instance();
    return audio && audio->SoundsEnabled();
}

// The dragon's flying pose, over its hovering and breathing.
constexpr int kAirLayer = 1;
constexpr std::string_view kAttack = "attack";

int CurrentWorldSize() {
    const auto world = WorldManager::Instance();
    return world ? world->CurrentWorldSize() : 3;
}

}  // namespace

// ---- The comet ------------------------------------------------------------------------------------------------------

void Meteor::OnEnable() {
    GameManager::onGameLoaded.Add(this, &Meteor::OnGameLoaded);
    WorldManager::onWorldCreated.Add(this, &Meteor::OnWorldCreated);
    GameManager::onTimeTravelStarted.Add(this, &Meteor::OnTimeTravelStarted);
    PowerUpsManager::onPowerUpInUse.Add(this, &Meteor::OnPowerUpInUse);
    AudioManager_Orbix::onSoundsEnabledToggle.Add(this, &Meteor::OnSoundsEnabledToggle);
}

void Meteor::OnDisable() {
    GameManager::onGameLoaded.RemoveAll(this);
    WorldManager::onWorldCreated.RemoveAll(this);
    GameManager::onTimeTravelStarted.RemoveAll(this);
    PowerUpsManager::onPowerUpInUse.RemoveAll(this);
    AudioManager_Orbix::onSoundsEnabledToggle.RemoveAll(this);
}

void Meteor::OnSoundsEnabledToggle(bool isOn) {
    if (!isOn && audioSource && audioSource->IsPlaying())
        audioSource->Stop();
}

void Meteor::OnGameLoaded() {
    SetOpacity(0);
    Hide();
}

void Meteor::OnWorldCreated(WorldManager& world) {
    worldSize = world.CurrentWorldSize();
}

void Meteor::OnTimeTravelStarted() {
    fall.Stop();
    Hide();
}

void Meteor::OnPowerUpInUse(PowerUp& powerUp) {
    if (powerUp.ID() == PowerUpID::Meteor && !TimeTravelling())
        RestartRoutine(fall, Fall());
}

Engine::Routine Meteor::Fall() {
    // The fall comes from the same side of the sky however the player has turned the view.
    if (const auto view = Engine::Scene::FindFirst<CameraBehaviour>())
        Owner().SetRotation(view->Owner().Rotation());
    onMeteorSpawn.Raise(startPosition);
    onMeteorAnimLerp.Raise(0);
    float t = 0;
    const float duration = animCurve.Duration();
    for (const auto& renderer : meshRenderers)
        renderer->SetEnabled(true);
    anchor->SetLocalPosition(startPosition);
    anchor->SetLocalScale(Vec3(useWorldScale ? static_cast<float>(worldSize) : defaultScale));
    SetOpacity(0);
    for (const auto& renderer : meshRenderers)
        renderer->SetVector("_Direction", Base::Vec4(-glm::normalize(startPosition), 0));
    for (const auto& trail : trails)
        trail->Play();
    if (audioSource && SoundsOn()) {
        audioSource->volume = 0;
        audioSource->Play();
    }
    while (t < duration) {
        co_await NextFrame{};
        const float delta = Engine::Time::Delta();
        t += delta;
        anchor->SetLocalPosition(startPosition * (1 - animCurve.Evaluate(t)));
        SetOpacity(std::clamp((t - opacityStartRevealTime) / opacityRevealDuration, 0.0f, 1.0f));
        meteor->SetLocalRotation(Base::FromEuler(rotation * delta) * meteor->LocalRotation());
        if (audioSource)
            audioSource->volume = std::min(t / duration, 1.0f);
        onMeteorAnimLerp.Raise(std::min(t / duration, 1.0f));
    }
    Hide();
    onMeteorImpact.Raise();
}

void Meteor::SetOpacity(float value) {
    opacity = value;
    for (const auto& renderer : meshRenderers)
        renderer->SetFloat("_Opacity", value);
}

void Meteor::Hide() {
    for (const auto& renderer : meshRenderers)
        renderer->SetEnabled(false);
    for (const auto& trail : trails)
        trail->Stop();
    if (audioSource)
        audioSource->Stop();
    onMeteorAnimLerp.Raise(0);
}

// ---- The dragon -----------------------------------------------------------------------------------------------------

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

bool DragonKing::Follows(const PowerUp& other) const {
    return powerUp == &other && !TimeTravelling();
}

float DragonKing::TargetDistance() const {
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
    targetDistance = TargetDistance();
    SetAttack(false);
    fireVFX->SetEnabled(false);
    SetHeight(-yAnimOffset);
    const float duration = showCurve.Duration();
    for (float t = 0; t < duration;) {
        co_await NextFrame{};
        t += Engine::Time::Delta();
        const float c = showCurve.Evaluate(t);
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
    const float from = animator->LayerWeight(kAirLayer);
    for (float elapsed = 0; elapsed < airLayerTransitionDuration;) {
        co_await NextFrame{};
        elapsed += Engine::Time::Delta();
        animator->SetLayerWeight(kAirLayer,
                                 Base::Lerp(from, target, std::min(1.0f, elapsed / airLayerTransitionDuration)));
    }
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
        SetHeight(c * yAnimOffset);
        SetOpacity(std::clamp(1 - c, 0.0f, 1.0f));
    }
    SetHeight(yHeightOffset);
    SetVisible(false);
}

void DragonKing::OnTimeTravelStarted() {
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
    targetDistance = Base::Lerp(targetDistance, TargetDistance(), std::min(1.0f, Engine::Time::Delta() * 8));
    Vec3 position = animAnchor->LocalPosition();
    position.z = -targetDistance;
    animAnchor->SetLocalPosition(position);
    // The mouth moves with the lunges of the breath, and the fire with it.
    if (attacking) {
        const Vec3 origin = fireOrigin->Position();
        fireVFX->positions = {origin, origin * 0.5f, Vec3(0)};
    }
}

void DragonKing::SetVisible(bool visible) {
    visibility = visible;
    view->SetActive(visible);
    if (!visible)
        SetOpacity(0);
}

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

// ---- The fire cubes -------------------------------------------------------------------------------------------------

void FireCube::OnEnable() {
    GameManager::onGameLoaded.Add(this, [this] {
        opacity = 0;
        Apply();
        meshRenderer->SetEnabled(false);
    });
    GameManager::onTimeTravelStarted.Add(this, [this] { meshRenderer->SetEnabled(false); });
    WorldManager::onWorldCreated.Add(this, &FireCube::OnWorldCreated);
    WorldManager::onWorldDisplayed.Add(this, &FireCube::OnWorldDisplayed);
}

void FireCube::OnDisable() {
    GameManager::onGameLoaded.RemoveAll(this);
    GameManager::onTimeTravelStarted.RemoveAll(this);
    WorldManager::onWorldCreated.RemoveAll(this);
    WorldManager::onWorldDisplayed.RemoveAll(this);
}

void FireCube::Toggle(bool value) {
    isShown = value;
    if (!value) {
        meshRenderer->SetEnabled(false);
        return;
    }
    const auto world = WorldManager::Instance();
    if (world && world->State() <= WorldManager::WorldState::WorldDisplayed) {
        meshRenderer->SetEnabled(true);
        Follow();
    }
}

void FireCube::Follow() {
    Owner().SetLocalScale(Vec3(static_cast<float>(worldSize) + 0.2f));
}

void FireCube::OnWorldCreated(WorldManager& world) {
    worldSize = world.CurrentWorldSize();
    meshRenderer->SetEnabled(false);
    Owner().SetLocalScale(Vec3(0));
}

void FireCube::OnWorldDisplayed(WorldManager&) {
    if (!isShown)
        return;
    meshRenderer->SetEnabled(true);
    Follow();
}

void FireCube::Apply() {
    meshRenderer->SetVector("_Direction", Base::Vec4(direction, 0));
    meshRenderer->SetFloat("_Opacity", opacity);
}

void FireCube_Meteor::OnEnable() {
    FireCube::OnEnable();
    Meteor::onMeteorSpawn.Add(this, &FireCube_Meteor::OnMeteorSpawn);
    Meteor::onMeteorAnimLerp.Add(this, &FireCube_Meteor::OnMeteorAnimLerp);
}

void FireCube_Meteor::OnDisable() {
    FireCube::OnDisable();
    Meteor::onMeteorSpawn.RemoveAll(this);
    Meteor::onMeteorAnimLerp.RemoveAll(this);
}

void FireCube_Meteor::OnMeteorSpawn(Vec3 start) {
    direction = glm::normalize(start);
}

void FireCube_Meteor::OnMeteorAnimLerp(float progress) {
    if (progress < std::numeric_limits<float>::epsilon()) {
        Toggle(false);
        return;
    }
    Toggle(true);
    opacity = progress;
    Apply();
}

void FireCube_DragonKing::OnEnable() {
    FireCube::OnEnable();
    DragonKing::onDragonKingFireStarted.Add(this, &FireCube_DragonKing::OnFireStarted);
    DragonKing::onDragonKingFireEnded.Add(this, &FireCube_DragonKing::OnFireEnded);
    GameManager::onTimeTravelStarted.Add(this, &FireCube_DragonKing::OnTimeTravelStarted);
    AudioManager_Orbix::onSoundsEnabledToggle.Add(this, &FireCube_DragonKing::OnSoundsEnabledToggle);
}

void FireCube_DragonKing::OnDisable() {
    FireCube::OnDisable();
    DragonKing::onDragonKingFireStarted.RemoveAll(this);
    DragonKing::onDragonKingFireEnded.RemoveAll(this);
    AudioManager_Orbix::onSoundsEnabledToggle.RemoveAll(this);
}

void FireCube_DragonKing::OnFireStarted(Vec3 point) {
    firePlaying = true;
    direction = glm::length(point) > 0 ? glm::normalize(point) : Vec3(0, 1, 0);
    if (SoundsOn())
        PlayAudio();
    RestartRoutine(fade, Fade(1));
}

void FireCube_DragonKing::OnFireEnded() {
    firePlaying = false;
    StopAudio();
    RestartRoutine(fade, Fade(0));
}

void FireCube_DragonKing::OnTimeTravelStarted() {
    firePlaying = false;
    fade.Stop();
    StopAudio();
    opacity = 0;
    Apply();
}

void FireCube_DragonKing::OnSoundsEnabledToggle(bool isOn) {
    if (isOn && firePlaying)
        PlayAudio();
    else if (!isOn)
        StopAudio();
}

void FireCube_DragonKing::PlayAudio() {
    if (!audioSource)
        return;
    audioSource->volume = opacity * volume;
    audioSource->Play();
}

void FireCube_DragonKing::StopAudio() {
    if (audioSource)
        audioSource->Stop();
}

Engine::Routine FireCube_DragonKing::Fade(float target) {
    Toggle(true);
    const float start = opacity;
    for (float elapsed = 0; elapsed < fadeDuration;) {
        co_await NextFrame{};
        elapsed += Engine::Time::Delta();
        opacity = Base::Lerp(start, target, std::min(1.0f, elapsed / fadeDuration));
        if (audioSource)
            audioSource->volume = opacity * volume;
        Apply();
    }
    if (target == 0) {
        Toggle(false);
        StopAudio();
    }
}

}  // namespace Game
