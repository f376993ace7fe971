#pragma once

#include "Engine/UI/Pointer.h"
#include "QZR/Core/QZRBehaviour.h"

namespace Engine {
class Graphic;
}

namespace QZR {

// Lets the player move its object about, by the point at which it was grabbed.
class DraggableBehaviour : public QZRBehaviour, public Engine::DragHandler {
public:
    Engine::Graphic& Graphic() const;
    void SetDraggable(bool isDraggable);
    // Where the object belongs, in the world, for this pointer.
    Base::Vec3 DragOperation(const Engine::PointerEvent& data);

    void OnBeginDrag(const Engine::PointerEvent& data) override;
    void OnDrag(const Engine::PointerEvent& data) override { Owner().SetPosition(DragOperation(data)); }

private:
    Base::Ref<Engine::RectTransform> draggingPlane;
    Base::Vec3 offsetDrag{0};
};

}  // namespace QZR
