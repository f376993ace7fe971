/*
 * Decides what happens when a second instance of a scene singleton appears. A dying instance is
 * replaced silently; a live one either keeps its place, and the newcomer's component goes, or is
 * overridden with an error in the log.
 */
#include "QZR/Core/Singleton.h"

#include "Base/TypeName.h"
#include "QZR/Extensions/TransformExtensions.h"

namespace QZR {
namespace {

// Kept objects are listed under a fixed label, since they do not belong to the current scene.
std::string PlaceInScene(const Engine::Component& component) {
    const std::string scene =
        component.Owner().IsKeptAcrossScenes() ? "DontDestroyOnLoad" : Engine::Scene::CurrentName();
    return scene + ":" + HierarchyPath(component);
}

}  // namespace

bool SingletonBase::SettleConflict(const std::type_info& type, const Engine::Component& existing) {
    // The last scene's instance can still be referred to until the frame ends.
    if (existing.IsDestroyed() || existing.Owner().IsDestroyed())
        return true;

    if (ShouldAutoDestroyIfInstanceExists()) {
        Base::Log::Info("Instance of {0} already exists. Destroying the {0} component in {1}",
                        Base::FullTypeName(typeid(*this)), Owner().Name());
        // Only the component goes; its object and the other components on it stay. The false
        // return keeps OnCreate from storing this one.
        DestroyComponent();
        return false;
    }
    Base::Log::Error("Instance of {} already existing at {} ... overriding it with {}", Base::FullTypeName(type),
                     PlaceInScene(existing), PlaceInScene(*this));
    return true;
}

void SingletonBase::ReportSeveral() {
    Base::Log::Error("[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                     "Reopening the scene might fix it.");
}

}  // namespace QZR
