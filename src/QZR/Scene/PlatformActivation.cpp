#include "QZR/Scene/PlatformActivation.h"

#include "Engine/Scene/SceneObject.h"

#include <algorithm>

namespace QZR {

REGISTER(PlatformActivation)

void PlatformActivation::OnCreate() {
    const bool listed = std::ranges::find(platforms, Engine::Application::RunningPlatform()) != platforms.end();
    Owner().SetActive(listed == activate);
}

}  // namespace QZR
