#pragma once

#include "Engine/Rendering/Renderer.h"

namespace Game {

// Draws the world's blocks as one instanced draw (two while some are gilded), leaving out those that are walled in,
// and its toppings as one draw a kind.
class TerrainRenderer : public Engine::Renderer {
public:
    void Submit(Engine::DrawList& list) override;

private:
    void SubmitBlocks(Engine::DrawList& list) const;
    void SubmitToppings(Engine::DrawList& list) const;

    Engine::Ref<Engine::Mesh> blockMesh;
    std::vector<Engine::Ref<Engine::Material>>
        toppingMaterials;  // the colour schemes that a topping's UVMap picks from

    DESCRIBE(TerrainRenderer, Engine::Renderer, blockMesh, toppingMaterials)
};

}  // namespace Game
