#include "QZR/Scene/AutoDeactivation.h"

#include "Engine/Scene/SceneObject.h"

namespace QZR {

REGISTER(AutoDeactivation)

void AutoDeactivation::OnCreate() {
    Owner().SetActive(false);
}

}  // namespace QZR
