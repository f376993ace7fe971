/*
 * Lights a shell around the world in answer to events from the comet and the dragon. The base
 * class owns the renderer, its size and whether the shell is wanted, and the two derived classes
 * set direction and opacity, then call Apply to pass them to the material. The comet drives
 * opacity straight from its progress, while the dragon's fire starts a timed fade. A new world
 * hides the shell, and it returns once that world is displayed if it is still wanted.
 */
#include "Game/PowerUps/Visuals/FireCube.h"

#include "Base/Maths.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Time.h"
#include "Game/Audio/AudioManager_Orbix.h"
#include "Game/Core/GameManager.h"
#include "Game/PowerUps/Visuals/DragonKing.h"
#include "Game/PowerUps/Visuals/Meteor.h"
#include "Game/World/WorldManager.h"

#include <algorithm>
#include <limits>

namespace Game {

using Base::Vec3;

REGISTER(FireCube_Meteor)
REGISTER(FireCube_DragonKing)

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
    // The wish is stored even when the shell can't be shown yet, so that OnWorldDisplayed can act
    // on it later.
    isShown = value;
    if (!value) {
        meshRenderer->SetEnabled(false);
        return;
    }
    const auto world = WorldManager::Instance();
    // Relies on the order of the WorldState values: with no world, or in a state after
    // WorldDisplayed, the renderer is left as it is.
    if (world && world->State() <= WorldManager::WorldState::WorldDisplayed) {
        meshRenderer->SetEnabled(true);
        Follow();
    }
}

void FireCube::Follow() {
    // The extra 0.2 keeps the shell just outside the world's faces: a world of size 3 gets a scale
    // of 3.2.
    Owner().SetLocalScale(Vec3(static_cast<float>(worldSize) + 0.2f));
}

void FireCube::OnWorldCreated(WorldManager& world) {
    worldSize = world.CurrentWorldSize();
    // isShown is left alone here, so a shell wanted before the change of world comes back in
    // OnWorldDisplayed at the new size.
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
    // Only stored for now; the material receives it with the first progress above zero, through
    // Apply. A start of (6, 14, 4) gives about (0.38, 0.89, 0.25).
    direction = glm::normalize(start);
}

void FireCube_Meteor::OnMeteorAnimLerp(float progress) {
    // Meteor raises 0 both before a fall and when it hides, so zero means "no shell" rather than a
    // faint one.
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
    // The base removes everything this object added to onTimeTravelStarted, which covers the
    // handler added by this class as well.
    FireCube::OnDisable();
    DragonKing::onDragonKingFireStarted.RemoveAll(this);
    DragonKing::onDragonKingFireEnded.RemoveAll(this);
    AudioManager_Orbix::onSoundsEnabledToggle.RemoveAll(this);
}

void FireCube_DragonKing::OnFireStarted(Vec3 point) {
    firePlaying = true;
    // Normalising a zero vector would divide by zero, so a point at the origin falls back to
    // straight up.
    direction = glm::length(point) > 0 ? glm::normalize(point) : Vec3(0, 1, 0);
    if (AudioManager_Orbix::SoundsOn())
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
    // The fade has to stop before opacity is cleared, or its next frame would write a new opacity
    // over the zero.
    fade.Stop();
    StopAudio();
    opacity = 0;
    Apply();
}

void FireCube_DragonKing::OnSoundsEnabledToggle(bool isOn) {
    // firePlaying is set even when the fire starts with sounds off, so turning them on partway
    // through a breath brings the roar in.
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
    // Starting from the current opacity lets a fade that interrupts another carry on without a
    // jump. Fading out from 0.4 over 0.5 seconds gives 0.2 after 0.25 seconds.
    const float start = opacity;
    for (float elapsed = 0; elapsed < fadeDuration;) {
        co_await NextFrame{};
        elapsed += Engine::Time::Delta();
        opacity = Base::Lerp(start, target, std::min(1.0f, elapsed / fadeDuration));
        if (audioSource)
            audioSource->volume = opacity * volume;
        Apply();
    }
    // The exact comparison works because the callers pass the literals 0 and 1. The shell stays
    // enabled until the fade out has finished.
    if (target == 0) {
        Toggle(false);
        StopAudio();
    }
}

}  // namespace Game
