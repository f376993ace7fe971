#pragma once

#include "Base/Geometry.h"
#include "Engine/Scene/SceneLoading.h"

// What is done to the roots of an open scene, and whether every scene has loaded.
namespace QZR::SceneExtensions {

// Each root of the scene to that place in the world. A scene that is not loaded is warned about, and has no roots.
void MoveRootObjectsTo(const Engine::Scene::OpenScene& scene, Base::Vec3 wantedPosition);
// Switches each root of the scene on or off, with the same warning.
void SetRootObjectsActivation(const Engine::Scene::OpenScene& scene, bool p_active);
bool ScenesAreAllLoaded();

}  // namespace QZR::SceneExtensions
