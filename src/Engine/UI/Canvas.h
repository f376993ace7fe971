#pragma once

#include "Engine/Scene/Component.h"

#include <optional>

namespace Engine {

// The root of a tree of graphics. A root canvas fits itself to the screen: its world units are pixels from the bottom
// left, and inside it there are always `referenceSize.x` units across. A taller window gives it more height; in a
// wider one it is a column in the middle. A disabled canvas hides all that is below it.
class Canvas : public Component {
public:
    // Higher orders are drawn later. Without one, a nested canvas is drawn in its place in the tree; with one it also
    // escapes the masks above it.
    std::optional<int> sortingOrder;
    Vec2 referenceSize{1080, 1920};

    bool IsRoot() const;
    // Pixels to a unit of the root canvas.
    float ScaleFactor() const;

    // Done for every root in each frame.
    void FitToScreen();

private:
    void OnAttached() override;
    void OnCreate() override { FitToScreen(); }
    void OnEnable() override { FitToScreen(); }

    DESCRIBE(Canvas, Component, sortingOrder, referenceSize)
};

}  // namespace Engine
