#include "Engine/UI/Graphic.h"

#include "Engine/Runtime.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/VisibleGraphics.h"

namespace Engine {
namespace {

// The graphics with culling listeners are a handful among thousands, and asking each graphic of the scene whether it
// had any cost a tenth of a frame.
std::vector<Ref<Graphic>> watchedForCulling;
uint64_t raycastTargetsVersion = 0;

void ForgetWatched() {
    watchedForCulling.clear();
}

AT_STARTUP(Runtime::onShutdown.Add(&ForgetWatched));

}  // namespace

REGISTER(Graphic)

void Graphic::OnAttached() {
    rectTransform = RectOf(*this);
}

void Graphic::SetRaycastTarget(bool value) {
    if (std::exchange(raycastTarget, value) != value)
        ++raycastTargetsVersion;
}

uint64_t Graphic::RaycastTargetsVersion() {
    return raycastTargetsVersion;
}

RectTransform& Graphic::GetRectTransform() const {
    return *rectTransform;
}

bool Graphic::IsCulled() const {
    return !ClipOf(Owner()).area.Overlaps(rectTransform->WorldRect());
}

void Graphic::AnnounceCulling() {
    if (IsCulled() == wasCulled)
        return;
    wasCulled = !wasCulled;
    onCullStateChanged.Raise(wasCulled);
}

void Graphic::WatchCulling() {
    if (!std::exchange(isWatchedForCulling, true))
        watchedForCulling.emplace_back(*this);
}

// A graphic whose listeners have all gone is dropped, and comes back with its next listener.
std::vector<Ref<Graphic>> Graphic::WatchedForCulling() {
    std::erase_if(watchedForCulling, [](const Ref<Graphic>& graphic) {
        if (graphic && graphic->onCullStateChanged.HasListeners())
            return false;
        if (graphic)
            graphic->isWatchedForCulling = false;
        return true;
    });
    return watchedForCulling;
}

}  // namespace Engine
