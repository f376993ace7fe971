/*
 * Keeps a quad in front of the camera and fades it in and out together with its rays. Show and
 * Hide restart one shared routine, so a new fade replaces the one under way, and each fade
 * finishes in EndShow or EndHide. Those two set the final state outright and also serve on their
 * own, when a game loads or the time travel ends.
 */
#include "Game/World/TimeTravel/TimeTravelBackground.h"

#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Time.h"
#include "Game/Core/GameManager.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/World/WorldManager.h"

#include <cmath>

namespace Game {

namespace {

constexpr float kFadeSeconds = 1;

}  // namespace

REGISTER(TimeTravelBackground)

void TimeTravelBackground::OnEnable() {
    WorldManager::onWorldHiddenForTimeTravel.Add(this, &TimeTravelBackground::Show);
    GameManager::onGameLoaded.Add(this, &TimeTravelBackground::OnGameLoaded);
    GameManager::onTimeTravel.Add(this, &TimeTravelBackground::EndHide);
    PlayerData::onPlayerDataDeleted.Add(this, &TimeTravelBackground::EndHide);
}

void TimeTravelBackground::OnDisable() {
    WorldManager::onWorldHiddenForTimeTravel.RemoveAll(this);
    GameManager::onGameLoaded.RemoveAll(this);
    GameManager::onTimeTravel.RemoveAll(this);
    PlayerData::onPlayerDataDeleted.RemoveAll(this);
}

void TimeTravelBackground::OnGameLoaded() {
    if (PlayerData::Instance()->IsTimeTravel())
        EndShow();
    else
        EndHide();
}

// Runs after the frame's Update calls, so it follows a camera moved in them without lagging a
// frame.
void TimeTravelBackground::LateUpdate() {
    if (!gameCamera)
        return;
    const Engine::SceneObject& eye = gameCamera->Owner();
    const Base::Quat rotation = eye.Rotation();
    Engine::SceneObject& self = Owner();
    self.SetPosition(eye.Position() + rotation * Base::kForward * cameraDistance);
    self.SetRotation(rotation);
    // The height of the view at this distance: 64 units away with a field of view of 60 degrees, 2
    // * 64 * tan(30) is about 73.9.
    const float height = 2 * cameraDistance * std::tan(glm::radians(gameCamera->fieldOfView / 2));
    self.SetLocalScale(Base::Vec3(height));
}

void TimeTravelBackground::Show() {
    RestartRoutine(showHide, CoShow());
}

void TimeTravelBackground::Hide() {
    RestartRoutine(showHide, CoHide());
}

Engine::Routine TimeTravelBackground::CoShow() {
    backgroundMeshRenderer->SetEnabled(true);
    raysVFX->Play();
    for (float time = 0; time < kFadeSeconds;) {
        time += Engine::Time::Delta();
        // The last step can pass 1; EndShow then sets exactly 1.
        SetAlpha(time / kFadeSeconds);
        co_await NextFrame();
    }
    // Cleared so that the Stop in EndShow does not act on this running routine.
    showHide = {};
    EndShow();
}

Engine::Routine TimeTravelBackground::CoHide() {
    // Only stops new rays; EndHide clears the remaining ones after the fade.
    raysVFX->Stop();
    for (float time = 0; time < kFadeSeconds;) {
        time += Engine::Time::Delta();
        SetAlpha(1 - time / kFadeSeconds);
        co_await NextFrame();
    }
    showHide = {};
    EndHide();
}

void TimeTravelBackground::EndShow() {
    showHide.Stop();
    backgroundMeshRenderer->SetEnabled(true);
    SetAlpha(1);
    // After a fade the rays are already playing, but on a direct call they may not be.
    if (!raysVFX->IsEmitting())
        raysVFX->Play();
}

void TimeTravelBackground::EndHide() {
    showHide.Stop();
    backgroundMeshRenderer->SetEnabled(false);
    SetAlpha(0);
    raysVFX->StopAndClear();
}

void TimeTravelBackground::SetAlpha(float alpha) {
    backgroundMeshRenderer->SetFloat("_Alpha", alpha);
}

float TimeTravelBackground::Alpha() const {
    return backgroundMeshRenderer->GetFloat("_Alpha");
}

}  // namespace Game
