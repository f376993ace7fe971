#include "QZR/UI/DraggableBehaviour.h"

#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"

namespace QZR {

using Base::Vec2;
using Base::Vec3;

REGISTER(DraggableBehaviour)

Engine::Graphic& DraggableBehaviour::Graphic() const {
    return *Owner().Get<Engine::Graphic>();
}

void DraggableBehaviour::SetDraggable(bool isDraggable) {
    SetEnabled(isDraggable);
    Graphic().SetRaycastTarget(isDraggable);
}

Vec3 DraggableBehaviour::DragOperation(const Engine::PointerEvent& data) {
    if (data.hovered)
        draggingPlane = data.hovered->Get<Engine::RectTransform>();
    const Vec3 position = Owner().Position();
    // Every plane of the UI lies in the screen, so the pointer meets it at its own position.
    return draggingPlane ? Vec3(data.position - Vec2(offsetDrag), position.z) : position;
}

void DraggableBehaviour::OnBeginDrag(const Engine::PointerEvent& data) {
    if (data.button == Engine::MouseButton::Right)
        return;
    offsetDrag = Vec3(0);
    offsetDrag = Vec3(Vec2(DragOperation(data) - Owner().Position()), 0);
}

}  // namespace QZR
