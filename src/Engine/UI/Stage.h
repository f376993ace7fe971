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
// It holds a picture only while it draws; where it draws on little of its rectangle, one not much larger than that
// part.
class Stage : public Graphic {
public:
    Stage() { SetRaycastTarget(false); }

    void FillMesh(UiMesh& mesh) override;
    // The pixels of the picture that it paints into, and holds until it stops drawing: 0 by 0 while it holds none.
    Base::Vec2Int PictureSize() const;

    float fieldOfView = 20;

private:
    // A stage that was not painted in the last frame (hidden, faded out, out of its masks) lets its pictures go.
    void Update() override;
    void OnDisable() override;
    View GetView() const;
    void ReleasePictures();

    DrawList list;
    std::unique_ptr<RenderTarget> smoothSolids;  // while the edges are smooth
    RenderTarget plainSolids{RenderTarget::Kind::ColorAndDepth};
    RenderTarget flats{RenderTarget::Kind::Color};  // cheaper, for when there are no edges to smooth
    RenderTarget glowing{RenderTarget::Kind::Color};
    bool isPainted = false;  // since the last update

    DESCRIBE(Stage, Graphic, fieldOfView)
};

}  // namespace Engine
