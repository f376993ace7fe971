#pragma once

#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/Renderer.h"

namespace Engine {

// A gradient with stars behind everything. From the top of the screen down, its colours are the properties
// "_TopTint", "_TopColor", "_HorizonColor", "_BottomColor" and "_BottomTint"; "_CloudsTint" is the haze in the middle.
class Sky : public Renderer {
public:
    void Submit(DrawList& list) override;

private:
    void OnAttached() override;

    Mesh mesh;

    DESCRIBE(Sky, Renderer)
};

}  // namespace Engine
