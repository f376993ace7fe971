#pragma once

#include "Engine/Rendering/MeshRenderer.h"

namespace Game {

// The crystals of a gem block. They stand out of its six faces, and show only where a face is open: those of a face
// that a neighbour fills lie inside that neighbour and are not drawn, as the terrain leaves out the faces and blocks
// that nothing can see. The model is drawn whole while the block itself moves out of its cell.
class GemstonesRenderer : public Engine::MeshRenderer {
public:
    void Submit(Engine::DrawList& list) override;

    DESCRIBE(GemstonesRenderer, Engine::MeshRenderer)
};

}  // namespace Game
