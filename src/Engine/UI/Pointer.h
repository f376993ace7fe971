#pragma once

#include "Engine/Input/Input.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {

// A touch or a mouse button, as the UI sees it. Positions are screen pixels.
struct PointerEvent {
    int pointerId = 0;
    MouseButton button = MouseButton::Left;
    Vec2 position{0};
    Vec2 delta{0};  // since the last frame; as a drag begins, since the press
    Vec2 pressPosition{0};
    Vec2 wheel{0};
    Ref<SceneObject> hovered;  // the topmost graphic under the pointer
    bool isDragging = false;
};

// An event goes to the nearest object, from the touched graphic up, that has an enabled handler of its kind, and
// there to every such component.

class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    // Wherever the pointer is by then; also when a drag of another object takes the pointer away.
    virtual void OnPointerUp(const PointerEvent&) {}
    // The held pointer has slid off the object, or back onto it.
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerEnter(const PointerEvent&) {}
    // After OnPointerUp, when the pointer is still over the object.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

class DragHandler {
public:
    // On the press, which may never become a drag.
    virtual void OnInitializePotentialDrag(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    virtual void OnWheel(const PointerEvent&) = 0;

protected:
    ~WheelHandler() = default;
};

}  // namespace Engine

// Hands touches to the UI, each frame before the updates.
namespace Engine::Pointer {

// The topmost graphic that takes touches there.
Ref<SceneObject> Hit(Vec2 screenPoint);
// Gives an object that has no graphic one that draws nothing, so that all of its rectangle takes touches.
void EnsureTouchable(SceneObject& object);
bool IsOverUi(Vec2 screenPoint);
// Of a touch that is down or ends in this frame, as it was before any handler ran.
bool IsTouchOverUi(int fingerId);

// Whether the UI takes input. While it does not, no touch, drag, wheel or key reaches a control: the presses under way
// are let go at the next pointer step, as a cancelled touch is, and touches that began meanwhile are never presses.
// A developer's overlay switches it off while it is up.
bool UiInputEnabled();
void SetUiInputEnabled(bool enabled);

// How many pixels a press moves before it is a drag.
int DragThreshold();
void SetDragThreshold(int pixels);

// The object's enabled components of a kind of handler.
template <class Handler>
std::vector<Ref<Component>> HandlersOn(const SceneObject& object) {
    std::vector<Ref<Component>> handlers;
    for (const auto& component : object.Components()) {
        if (component->IsActiveAndEnabled() && ComponentCast<Handler>(*component))
            handlers.emplace_back(component.get());
    }
    return handlers;
}

// `object` or its nearest ancestor that has one.
template <class Handler>
Ref<SceneObject> FindHandler(Ref<SceneObject> object) {
    while (object && HandlersOn<Handler>(*object).empty())
        object = object->Parent();
    return object;
}

namespace Detail {
void CallEach(std::span<const Ref<Component>> handlers, Base::FunctionRef<void(Component&)> call);
}

// What a handler throws is logged. Nothing happens when the object is gone.
template <class Handler>
void Send(const Ref<SceneObject>& object, void (Handler::*callback)(const PointerEvent&), const PointerEvent& event) {
    if (object) {
        Detail::CallEach(HandlersOn<Handler>(*object),
                         [&](Component& component) { (dynamic_cast<Handler&>(component).*callback)(event); });
    }
}

}  // namespace Engine::Pointer
