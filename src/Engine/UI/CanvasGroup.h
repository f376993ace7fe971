#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

// Fades, or takes out of reach, its object and all below it. Its settings are independent: an invisible group still
// takes touches.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    // When false, touches pass through.
    bool blocksRaycasts = true;
    // When false, touches land and the controls ignore them.
    bool interactable = true;
    bool ignoreParentGroups = false;

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }

    // What the groups on and above `object` say.
    static bool AllowInteraction(const SceneObject& object);
    // The opacity that the groups on and above `object` give it, as the interface is drawn.
    static float AlphaOf(const SceneObject& object);

private:
    void OnAttached() override;

    DESCRIBE(CanvasGroup, Component, alpha, blocksRaycasts, interactable, ignoreParentGroups)
};

}  // namespace Engine
