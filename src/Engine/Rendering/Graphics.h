#pragma once

#include "Base/Event.h"
#include "Engine/Forward.h"

namespace Engine {

class RenderTarget;

// The drawing of a whole frame. The host calls it for each frame, and the play driver for a screenshot.
namespace Graphics {

// The world is drawn. The frame's target is bound, with no depth test, culling or scissor, for the UI to draw over.
// A listener joins for good: AT_STARTUP(Graphics::onDrawOverlay.Add(&DrawCanvases));
inline Base::Event<> onDrawOverlay;
// Before anything is drawn: the time to draw into targets of one's own.
inline Base::Event<> onBeforeFrame;
// The world has been handed over to be filled in, and its glow is still to come: the time for the overlay's work that
// draws nothing into the frame (the UI gathers its meshes here), which a software renderer does beside the filling.
// The frame's target is not bound yet.
inline Base::Event<> onPrepareOverlay;

// Needs a context.
void DrawFrame(RenderTarget& target);

// Whole rows at the bottom and at the top of a frame's target that the overlay covers with opaque pixels: the world is
// not laid into them, for what lies under them is never seen.
struct OverlayCover {
    int bottomRows = 0;
    int topRows = 0;

    bool operator==(const OverlayCover&) const = default;
};
// Told while the overlay prepares, for the frame being drawn into a target of that size.
void SetOverlayCover(Base::Vec2Int target, OverlayCover cover);

// Who fills in a frame's pixels: a GPU, or the processor with drawing threads beside the game's, or with one.
enum class Filling { Gpu, Threads, OneThread };
// The present context's. Needs a context.
Filling CurrentFilling();
// The pixels that the world is drawn at, in a target of this size: its share by the render scale, and on a renderer on
// the processor no more than it can fill in time, stretched to the target.
Base::Vec2Int WorldSize(Base::Vec2Int target, float renderScale, Filling filling);

// The world's resolution as a part of the screen's. The UI is always sharp.
float RenderScale();
void SetRenderScale(float scale);
// Multisampling of the world: on, unless the window's renderer draws on the processor; never while saving power.
void SetSmoothEdges(bool areSmooth);
bool HasSmoothEdges();
void SetSavingPower(bool isSaving);
// 1 leaves the picture as it is; 0 is dim, and still readable.
float Brightness();
void SetBrightness(float brightness);

}  // namespace Graphics
}  // namespace Engine
