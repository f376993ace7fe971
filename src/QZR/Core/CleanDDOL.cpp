/*
 * Raises the reset event, destroys the kept root objects that are not on the survivor list, waits
 * a frame and loads the first scene.
 */
#include "QZR/Core/CleanDDOL.h"

#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"
#include "QZR/Logging/Logger.h"

#include <algorithm>

namespace QZR {
namespace {

// Compared with the root object's whole name, case included, so a renamed service needs its entry
// changed too.
constexpr std::string_view kSurvivors[] = {
    "SaveManager",
    "AuthentificationManager",
    "AdsManager",
    "BaseNotificationsManager",
    "AndroidNotificationsManager",
    "iOSNotificationsManager",
    "IOSNotificationsManager",
    "Shop",
    "OnlineServiceInterface",
    "InternetCheckerManager",
    "AppPlatformManager",
    "BackendManager",
    "BackendEventsService",
    "LogViewerManager",
};

}  // namespace

REGISTER(CleanDDOL)

Engine::Routine CleanDDOL::Restart() {
    onGameReset.Raise();

    // A copy, so that the loop does not depend on the scene's own list while roots are destroyed.
    const auto present = Engine::Scene::Roots();
    const std::vector<Base::Ref<Engine::SceneObject>> roots(present.begin(), present.end());
    for (const auto& root : roots) {
        if (root && root->IsKeptAcrossScenes() && std::ranges::count(kSurvivors, root->Name()) == 0) {
            Logger::Log("Destroying " + root->Name());
            root->Destroy();
        }
    }

    // Lets the destroyed objects go before the first scene creates its own.
    co_await NextFrame();
    Engine::Scene::Load(Engine::Scene::FirstName());
}

}  // namespace QZR
