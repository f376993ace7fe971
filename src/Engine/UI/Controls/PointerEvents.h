#pragma once

#include "Engine/UI/Pointer.h"

namespace Engine {

// Lets a template bind handlers to the presses on its object.
class PressEvents : public Component, public PressHandler {
public:
    Base::Event<> onPointerDown;
    Base::Event<> onPointerUp;
    Base::Event<> onPointerExit;
    Base::Event<> onPointerClick;

private:
    void OnCreate() override { Pointer::EnsureTouchable(Owner()); }
    void OnPointerDown(const PointerEvent&) override { onPointerDown.Raise(); }
    void OnPointerUp(const PointerEvent&) override { onPointerUp.Raise(); }
    void OnPointerExit(const PointerEvent&) override { onPointerExit.Raise(); }
    void OnPointerClick(const PointerEvent&) override { onPointerClick.Raise(); }

    DESCRIBE(PressEvents, Component, onPointerDown, onPointerUp, onPointerExit, onPointerClick)
};

// The same for drags, which then reach no scroll view further out.
class DragEvents : public Component, public DragHandler {
public:
    Base::Event<> onBeginDrag;
    Base::Event<Vec2, Vec2> onDrag;  // pixels moved, and where the pointer is now
    Base::Event<> onEndDrag;

private:
    void OnCreate() override { Pointer::EnsureTouchable(Owner()); }
    void OnBeginDrag(const PointerEvent&) override { onBeginDrag.Raise(); }
    void OnDrag(const PointerEvent& event) override { onDrag.Raise(event.delta, event.position); }
    void OnEndDrag(const PointerEvent&) override { onEndDrag.Raise(); }

    DESCRIBE(DragEvents, Component, onBeginDrag, onDrag, onEndDrag)
};

}  // namespace Engine
