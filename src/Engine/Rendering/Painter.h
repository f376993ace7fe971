#pragma once

#include "Engine/Rendering/DrawList.h"

#include <optional>

namespace Engine {

class RenderTarget;
class Texture;

// Turns a finished DrawList into draw calls on the bound target.
namespace Painter {

struct Lighting {
    // From above the viewer's left shoulder.
    static Lighting Studio(const View& view);

    Vec3 towardsLight = Base::kUp;
    Color color;
    Texture* shadowMap = nullptr;
    Mat4 worldToShadow{1};
};

// Leaves depth testing and culling off. With `handsOverSolids`, what is solid is handed to the renderer in parts of a
// few thousand triangles, the last before what is blended is drawn (see Gpu::HandOver).
void Paint(const DrawList& list, const Lighting& lighting, bool handsOverSolids = false);
// In studio light, over nothing, into a target of its own: all of it, or only the pixels given, leaving the rest as
// it was. The target that was bound is bound again afterwards.
void PaintAside(const DrawList& list, RenderTarget& target, std::optional<Rect> pixels = std::nullopt);
// Only the depth of what casts shadows.
void PaintShadowCasters(const DrawList& list, const Mat4& worldToShadow);
// One quad over the whole target, for the shader that is in use.
void CoverTarget();

}  // namespace Painter
}  // namespace Engine
