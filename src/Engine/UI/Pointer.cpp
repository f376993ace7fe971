/*
 * Turns touches, the right mouse button and the wheel into events for handlers on scene objects.
 * Each pointer step first drops the presses that ended in the step before, then lets every touch
 * update its own press, which remembers the objects that took the press and the drag. Those two
 * are chosen once, as the press begins, and may differ, as with a button inside something that
 * scrolls. The wheel has no such memory and goes to whatever is under the mouse.
 */
#include "Engine/UI/Pointer.h"

#include "Base/Log.h"
#include "Engine/Runtime.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/VisibleGraphics.h"

#include <map>

namespace Engine::Pointer {
namespace {

constexpr int kDefaultDragThreshold = 10;
// Keys the right button in `presses`, beside the finger ids.
constexpr int kRightButtonId = -1;

// One pointer, from its press to its release.
class Press {
public:
    void Follow(const Touch& touch) {
        event.position = touch.position;
        event.delta = touch.delta;
        event.hovered = Hit(touch.position);
        // Kept from before the handlers run, since they may hide or move what was hit.
        isOverUi = static_cast<bool>(event.hovered);
        isOver = touch.IsOver();
        if (touch.phase == TouchPhase::Began)
            Begin(touch.fingerId);
        else if (isOver)
            End(touch.phase == TouchPhase::Ended);
        else
            Hold();
    }

    // As a touch that is cancelled: no click.
    void LetGo() { End(false); }

    bool IsOverUi() const { return isOverUi; }
    bool IsOver() const { return isOver; }

private:
    void Begin(int id) {
        event.pointerId = id;
        event.button = id == kRightButtonId ? MouseButton::Right : MouseButton::Left;
        event.pressPosition = event.position;
        pressed = FindHandler<PressHandler>(event.hovered);
        dragged = FindHandler<DragHandler>(event.hovered);
        Send(pressed, &PressHandler::OnPointerDown, event);
        Send(dragged, &DragHandler::OnInitializePotentialDrag, event);
    }

    void Hold() {
        // Only a change is sent. A press starts inside, so the first event can only be an exit.
        if (std::exchange(isInside, IsOnPressed()) != IsOnPressed())
            Send(pressed, isInside ? &PressHandler::OnPointerEnter : &PressHandler::OnPointerExit, event);
        if (!dragged || event.delta == Vec2(0))
            return;
        // Measured from the press, so slow movement adds up: at a threshold of 10, an offset of
        // (6, 8) is just enough.
        if (!event.isDragging &&
            glm::distance(event.position, event.pressPosition) >= static_cast<float>(DragThreshold()))
            BeginDrag();
        if (event.isDragging)
            Send(dragged, &DragHandler::OnDrag, event);
    }

    void BeginDrag() {
        event.isDragging = true;
        PointerEvent first = event;
        // Only this copy spans the way since the press; OnDrag follows in the same step with the
        // frame's own delta.
        first.delta = event.position - event.pressPosition;
        Send(dragged, &DragHandler::OnBeginDrag, first);
        // Forgetting the pressed object keeps End from sending it a second OnPointerUp or a click.
        // An object that takes both press and drag stays pressed, and can still be clicked after a
        // drag.
        if (pressed != dragged)
            Send(std::exchange(pressed, nullptr), &PressHandler::OnPointerUp, event);
    }

    void End(bool mayClick) {
        // Decided before OnPointerUp, whose handler may disable the component that this looks for.
        const bool isClick = mayClick && IsOnPressed();
        Send(pressed, &PressHandler::OnPointerUp, event);
        if (isClick)
            Send(pressed, &PressHandler::OnPointerClick, event);
        if (event.isDragging)
            Send(dragged, &DragHandler::OnEndDrag, event);
    }

    // Compares handlers, not graphics, so sliding onto a child without a press handler of its own
    // still counts as on the object.
    bool IsOnPressed() const { return pressed && FindHandler<PressHandler>(event.hovered) == pressed; }

    PointerEvent event;
    Ref<SceneObject> pressed;
    Ref<SceneObject> dragged;
    bool isInside = true;
    bool isOverUi = false;
    bool isOver = false;
};

std::map<int, Press> presses;
int dragThreshold = kDefaultDragThreshold;
bool uiInputEnabled = true;
Vec2 lastMousePosition{0};

void FollowRightButton() {
    Touch touch{kRightButtonId, TouchPhase::Moved, Input::MousePosition()};
    // Kept up while the button is up too, so that a press does not begin with a jump.
    touch.delta = touch.position - std::exchange(lastMousePosition, touch.position);
    if (Input::WasMousePressed(MouseButton::Right))
        touch.phase = TouchPhase::Began;
    else if (Input::WasMouseReleased(MouseButton::Right))
        touch.phase = TouchPhase::Ended;
    else if (!Input::IsMouseHeld(MouseButton::Right))
        return;
    presses[kRightButtonId].Follow(touch);
}

void SendWheel() {
    if (Input::Wheel() == Vec2(0))
        return;
    const Vec2 position = Input::MousePosition();
    const PointerEvent event{.position = position, .wheel = Input::Wheel(), .hovered = Hit(position)};
    Send(FindHandler<WheelHandler>(event.hovered), &WheelHandler::OnWheel, event);
}

void Dispatch() {
    // Ended presses stay until the next step, so that IsTouchOverUi can still answer in the frame
    // of the release.
    std::erase_if(presses, [](const auto& entry) { return entry.second.IsOver(); });
    if (!uiInputEnabled) {
        // Let go here rather than when switched off: the switch may be thrown by a handler of one of these presses.
        for (auto& entry : std::exchange(presses, {}))
            entry.second.LetGo();
        return;
    }
    // A touch whose beginning was missed gets an empty press here: it has no objects to send to,
    // but still knows whether it is over the UI.
    for (const Touch& touch : Input::Touches())
        presses[touch.fingerId].Follow(touch);
    FollowRightButton();
    SendWheel();
}

void Reset() {
    // Dropped without any event to the handlers.
    presses.clear();
    dragThreshold = kDefaultDragThreshold;
    uiInputEnabled = true;
}

AT_STARTUP(Runtime::onPointer.Add(&Dispatch));
AT_STARTUP(Runtime::onShutdown.Add(&Reset));

}  // namespace

Ref<SceneObject> Hit(Vec2 screenPoint) {
    const Ref<Graphic> graphic = GraphicAt(screenPoint);
    return graphic ? &graphic->Owner() : nullptr;
}

void EnsureTouchable(SceneObject& object) {
    object.Ensure<Graphic>();
}

bool IsOverUi(Vec2 screenPoint) {
    return static_cast<bool>(Hit(screenPoint));
}

bool IsTouchOverUi(int fingerId) {
    const auto press = presses.find(fingerId);
    return press != presses.end() && press->second.IsOverUi();
}

bool UiInputEnabled() {
    return uiInputEnabled;
}

void SetUiInputEnabled(bool enabled) {
    uiInputEnabled = enabled;
}

int DragThreshold() {
    return dragThreshold;
}

void SetDragThreshold(int pixels) {
    dragThreshold = pixels;
}

void Detail::CallEach(std::span<const Ref<Component>> handlers, Base::FunctionRef<void(Component&)> call) {
    for (const Ref<Component>& handler : handlers) {
        // Asked again for each one, as an earlier handler may have disabled or destroyed it.
        if (handler && handler->IsActiveAndEnabled())
            Base::Log::Guarded(handler->Owner().Path(), [&] { call(*handler); });
    }
}

}  // namespace Engine::Pointer
