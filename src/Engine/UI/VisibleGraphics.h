#pragma once

#include "Engine/Forward.h"

#include <vector>

namespace Engine {

class Graphic;

// The part of the screen that the masks leave, in pixels.
struct Clip {
    Rect area;
    Rect roundedArea;
    float radius = 0;

    bool operator==(const Clip&) const = default;
};

// A graphic, with what its canvases, groups and masks say of it.
struct VisibleGraphic {
    Graphic* graphic = nullptr;
    Clip clip;
    float alpha = 1;
    float canvasScale = 1;
    int sortingOrder = 0;
    bool blocksRaycasts = true;

    // Whether a touch at that pixel would land on it, were nothing in front.
    bool TakesTouchAt(Vec2 screenPoint) const;
};

// The enabled graphics under enabled canvases, from back to front: the one order of both drawing and touches.
// Faded and culled ones are among them. The pointers hold until the scene is next changed.
std::vector<VisibleGraphic> CollectVisibleGraphics();

// The frontmost graphic that takes a touch there.
Ref<Graphic> GraphicAt(Vec2 screenPoint);

// What the root canvas and the masks above `object` leave of the screen.
Clip ClipOf(const SceneObject& object);

}  // namespace Engine
