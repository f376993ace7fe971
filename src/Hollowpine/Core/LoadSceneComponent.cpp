/*
 * Registers the component and loads its named scene when it starts.
 */
#include "Hollowpine/Core/LoadSceneComponent.h"

#include "Engine/Scene/Scene.h"

namespace Hollowpine {

REGISTER(LoadSceneComponent)

void LoadSceneComponent::Start() {
    Engine::Scene::Load(sceneToLoad);
}

}  // namespace Hollowpine
