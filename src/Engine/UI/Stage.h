#pragma once

#include "Engine/Rendering/DrawList.h"
#include "Engine/Rendering/Gpu/RenderTarget.h"
#include "Engine/UI/Graphic.h"

#include <memory>

namespace Engine {

// Shows the models, particles and trails below its object, inside its rectangle and at its place in the UI. World
// cameras pass them over. Its own camera looks straight at the rectangle, so whatever has a z of 0 appears where it
// would as a graphic, and lengths are canvas units: a model wants a scale of some hundreds. An enabled Bloom on its own
// object makes what it shows glow. Models have smooth edges where the world has them (Graphics::HasSmoothEdges).
class Stage : public Graphic {
public:
    Stage() { SetRaycastTarget(false); }

    void FillMesh(UiMesh& mesh) override;

    float fieldOfView = 20;

private:
    View GetView() const;

    DrawList list;
    std::unique_ptr<RenderTarget> smoothSolids;  // while the edges are smooth
    RenderTarget plainSolids{RenderTarget::Kind::ColorAndDepth};
    RenderTarget flats{RenderTarget::Kind::Color};  // cheaper, for when there are no edges to smooth
    RenderTarget glowing{RenderTarget::Kind::Color};

    DESCRIBE(Stage, Graphic, fieldOfView)
};

}  // namespace Engine
