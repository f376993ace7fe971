/*
 * Applies one position or one active state to the roots of a scene, and tells whether the open
 * scenes have loaded. A scene that is not loaded brings a warning but no early return.
 */
#include "QZR/Extensions/SceneExtensions.h"

#include "Base/Log.h"
#include "Engine/Scene/SceneObject.h"

namespace QZR::SceneExtensions {

// Roots are placed, not shifted: they all end up at the same point, whatever their distances were
// before.
void MoveRootObjectsTo(const Engine::Scene::OpenScene& scene, Base::Vec3 wantedPosition) {
    if (!scene.isLoaded)
        Base::Log::Warning("You are trying to move RootObjects of a scene that is not loaded (" + scene.name + ")");
    for (Engine::SceneObject* root : Engine::Scene::RootsOf(scene))
        root->SetPosition(wantedPosition);
}

void SetRootObjectsActivation(const Engine::Scene::OpenScene& scene, bool p_active) {
    if (!scene.isLoaded) {
        Base::Log::Warning("You are trying to " + std::string(p_active ? "activate" : "deactivate") +
                           " RootObjects of a scene that is not loaded (" + scene.name + ")");
    }
    for (Engine::SceneObject* root : Engine::Scene::RootsOf(scene))
        root->SetActive(p_active);
}

bool ScenesAreAllLoaded() {
    // True as well when the list is empty, as all_of is for an empty range.
    return std::ranges::all_of(Engine::Scene::OpenScenes(), &Engine::Scene::OpenScene::isLoaded);
}

}  // namespace QZR::SceneExtensions
