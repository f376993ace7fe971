#pragma once

#include "Hollowpine/Core/EnhancedBehaviour.h"
#include "Hollowpine/Geometry/PolygonCollider2D.h"

#include <vector>

namespace Hollowpine {

// Reaches the flat shape on its object, and keeps an offset of its own for whoever edits it.
class EditablePolygonCollider : public EnhancedBehaviour {
public:
    // Found on first use; throws NullError when the object has none.
    PolygonCollider2D& polygonCollider();
    Base::Vec2 offset() const { return _offset; }
    void SetOffset(Base::Vec2 value) { _offset = value; }

private:
    Engine::Ref<PolygonCollider2D> _polygonCollider;
    Base::Vec2 _offset{0};

    DESCRIBE(EditablePolygonCollider, EnhancedBehaviour, _offset)
};

// Watches some objects and tells as they come into the shape, stay in it and leave it, each frame in their order.
class PolygonTrigger2D : public EditablePolygonCollider {
public:
    // Every flag starts outside.
    void SetTransforms(std::vector<Engine::Ref<Engine::SceneObject>> nodes);
    bool AnyTransformIsInside() const;

    Base::Event<> onFirstTransformEnter;
    Base::Event<> onAnyTransformEnter;
    Base::Event<> onAnyTransformStay;
    Base::Event<> onAnyTransformExit;
    Base::Event<> onLastTransformExit;

private:
    void OnFieldsChanged() override;
    void Update() override;

    std::vector<Engine::Ref<Engine::SceneObject>> transforms;
    std::vector<bool> transformsIn;

    DESCRIBE(PolygonTrigger2D, EditablePolygonCollider, transforms, onFirstTransformEnter, onAnyTransformEnter,
             onAnyTransformStay, onAnyTransformExit, onLastTransformExit)
};

}  // namespace Hollowpine
