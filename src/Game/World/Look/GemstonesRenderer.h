#pragma once

#include "Engine/Rendering/MeshRenderer.h"

namespace Game {

// The crystals of a gem block. They run through the block and show only where it has a face to the open: inside the
// planet, where every neighbour fills its cell, they are hidden whole and are not drawn, as the terrain leaves out the
// blocks there.
class GemstonesRenderer : public Engine::MeshRenderer {
public:
    void Submit(Engine::DrawList& list) override;

    DESCRIBE(GemstonesRenderer, Engine::MeshRenderer)
};

}  // namespace Game
