#include "QZR/Scene/DisableBehaviour.h"

#include "Engine/Scene/SceneObject.h"

namespace QZR {

REGISTER(DisableBehaviour)

void DisableBehaviour::OnStateEnter(Engine::SceneObject& animatorObject) {
    animatorObject.SetActive(false);
}

}  // namespace QZR
