#pragma once

#include "Engine/UI/RectTransform.h"

// Copies of UI objects that hang in their parent as the original does in its own.
namespace QZR::UI_Helper {

inline void ApplyRectTransformOnGameObject(Engine::SceneObject& object,
                                           const Engine::RectTransform& originalRectTransform) {
    auto& rect = object.Ensure<Engine::RectTransform>();
    rect.SetAnchors(originalRectTransform.AnchorMin(), originalRectTransform.AnchorMax());
    rect.SetOffsets(originalRectTransform.OffsetMin(), originalRectTransform.OffsetMax());
    rect.SetAnchoredPosition(originalRectTransform.AnchoredPosition());
}

template <class T>
T& PopUIPrefabWithAnchors(const T& original, Base::Ref<Engine::SceneObject> parent) {
    T& copy = Engine::CloneOf(original, parent);
    ApplyRectTransformOnGameObject(copy.Owner(), Engine::RectOf(original));
    return copy;
}

}  // namespace QZR::UI_Helper
