/*
 * Plays the comet's fall as a routine, started when the meteor power-up is in use and cut short by
 * time travel. Each frame moves the anchor towards its local origin, updates opacity, spin and
 * volume, and raises the progress that FireCube_Meteor turns into the glow of its shell. Hide ends
 * a fall by disabling renderers, trails and sound and raising a progress of 0. The impact event is
 * raised only when a fall runs to its end.
 */
#include "Game/PowerUps/Visuals/Meteor.h"

#include "Base/Maths.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Particles/ParticleSystem.h"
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

namespace Game {

using Base::Vec3;

REGISTER(Meteor)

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
    // Sounds turned on again during a fall stay silent until the next one, since Play is called
    // only as a fall begins.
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
    // Stopping comes first: a routine still running would raise a positive progress on its next
    // frame and light the shell again after Hide.
    fall.Stop();
    Hide();
}

void Meteor::OnPowerUpInUse(PowerUp& powerUp) {
    // Using the power-up again during a fall begins the fall anew instead of running two that
    // would move the same anchor.
    if (powerUp.ID() == PowerUpID::Meteor && !PlayerData::Instance()->IsTimeTravel())
        RestartRoutine(fall, Fall());
}

Engine::Routine Meteor::Fall() {
    // The fall comes from the same side of the sky however the player has turned the view.
    if (const auto view = Engine::Scene::FindFirst<CameraBehaviour>())
        Owner().SetRotation(view->Owner().Rotation());
    // The spawn event must come before any positive progress, because the shell takes its
    // direction from it.
    onMeteorSpawn.Raise(startPosition);
    onMeteorAnimLerp.Raise(0);
    float t = 0;
    const float duration = animCurve.Duration();
    for (const auto& renderer : meshRenderers)
        renderer->SetEnabled(true);
    anchor->SetLocalPosition(startPosition);
    // With useWorldScale the comet grows with the world, using the size stored when that world was
    // created.
    anchor->SetLocalScale(Vec3(useWorldScale ? static_cast<float>(worldSize) : defaultScale));
    SetOpacity(0);
    // Negated so that it points along the fall, whereas FireCube_Meteor keeps the direction
    // towards the start.
    for (const auto& renderer : meshRenderers)
        renderer->SetVector("_Direction", Base::Vec4(-glm::normalize(startPosition), 0));
    for (const auto& trail : trails)
        trail->Play();
    if (audioSource && AudioManager_Orbix::SoundsOn()) {
        audioSource->volume = 0;
        audioSource->Play();
    }
    // Waiting comes first in the loop, so the starting position set above holds for one frame.
    while (t < duration) {
        co_await NextFrame{};
        const float delta = Engine::Time::Delta();
        t += delta;
        // The curve gives the share of the path covered: at 0.25, a start of (6, 14, 4) puts the
        // anchor at (4.5, 10.5, 3), and at 1 it sits on its local origin.
        anchor->SetLocalPosition(startPosition * (1 - animCurve.Evaluate(t)));
        // With a reveal starting at 2 seconds and lasting 0.25, opacity is 0 up to t = 2, 0.4 at t
        // = 2.1 and 1 from t = 2.25.
        SetOpacity(std::clamp((t - opacityStartRevealTime) / opacityRevealDuration, 0.0f, 1.0f));
        meteor->SetLocalRotation(Base::FromEuler(rotation * delta) * meteor->LocalRotation());
        if (audioSource)
            audioSource->volume = std::min(t / duration, 1.0f);
        // The last frame usually overshoots the duration, so progress is capped at 1.
        onMeteorAnimLerp.Raise(std::min(t / duration, 1.0f));
    }
    // Listeners get progress 0 before the impact, so the shell is already off when onMeteorImpact
    // arrives.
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
    // This tells FireCube_Meteor to switch off its shell, which has no other signal that a fall
    // was cut short.
    onMeteorAnimLerp.Raise(0);
}

}  // namespace Game
