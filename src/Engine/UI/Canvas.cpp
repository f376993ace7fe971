/*
 * Fits root canvases to the screen when the runtime raises onInput, and tells watched graphics
 * about culling when it raises onLayout. FitToScreen turns the scale factor into a size, a
 * position and a scale, while a nested canvas takes its factor from the canvas above.
 */
#include "Engine/UI/Canvas.h"

#include "Base/Log.h"
#include "Engine/Input/Screen.h"
#include "Engine/Runtime.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {
namespace {

void FitCanvases() {
    for (const Ref<Canvas>& canvas : Scene::FindAll<Canvas>())
        canvas->FitToScreen();
}

void AnnounceCulling() {
    std::vector<Ref<Graphic>> watched = Graphic::WatchedForCulling();
    std::erase_if(watched, [](const Ref<Graphic>& graphic) {
        return graphic->IsDestroyed() || !graphic->Owner().IsActiveInHierarchy();
    });
    if (!watched.empty())
        Layout::Flush();
    for (const Ref<Graphic>& graphic : watched) {
        // A listener that ran earlier in this loop may have destroyed or disabled this graphic.
        if (graphic && graphic->IsActiveAndEnabled())
            Base::Log::Guarded("A cull listener", [&] { graphic->AnnounceCulling(); });
    }
}

AT_STARTUP(Runtime::onInput.Add(&FitCanvases));
AT_STARTUP(Runtime::onLayout.Add(&AnnounceCulling));

}  // namespace

REGISTER(Canvas)

void Canvas::OnAttached() {
    Owner().Ensure<RectTransform>();
}

bool Canvas::IsRoot() const {
    const Ref<SceneObject> parent = Owner().Parent();
    return !parent || !parent->GetInParents<Canvas>();
}

float Canvas::ScaleFactor() const {
    if (!IsRoot())
        return Owner().Parent()->GetInParents<Canvas>()->ScaleFactor();
    // The smaller ratio makes the whole reference area fit: 1080x2400 pixels on 1080x1920 units
    // give 1, and 1920x1080 give 0.5625. A screen size of 0 counts as 1 pixel, which keeps the
    // scale above 0 for the division in FitToScreen.
    const Vec2 room = glm::max(Screen::Size(), Vec2(1)) / referenceSize;
    return std::min(room.x, room.y);
}

void Canvas::FitToScreen() {
    if (!IsRoot())
        return;
    const float scale = ScaleFactor();
    const Vec2 size(referenceSize.x, Screen::Size().y / scale);
    const Vec2 center = Screen::Size() / 2.0f;

    RectTransform& rect = RectOf(*this);
    if (rect.SizeDelta() != size)
        rect.SetSizeDelta(size);
    if (rect.AnchoredPosition() != center)
        rect.SetAnchoredPosition(center);
    if (Owner().LocalScale() != Vec3(scale))
        Owner().SetLocalScale(Vec3(scale));
}

}  // namespace Engine
