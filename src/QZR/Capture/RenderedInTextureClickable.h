#pragma once

#include "Base/Event.h"
#include "QZR/Core/QZRBehaviour.h"

#include <limits>
#include <optional>

namespace QZR {

class SetupRenderTexture;

// A point of a scene that is rendered into a texture, which the pointer can press, release and click where the image
// shows it. The image lies on a canvas, whose world units are screen pixels, so the pointer is met there at its own
// screen position, as a ray from the screen starts. A press that began, inside or not, is followed to its release,
// also after the marker has turned away from the camera.
class RenderedInTextureClickable : public QZRBehaviour {
public:
    bool IsFacingCamera() const;

    Engine::Ref<SetupRenderTexture> setup;
    float radius = 1;        // in the image's world units
    float facingCamera = 0;  // the least facing factor at which a press may begin
    Base::Event<> onClick;
    Base::Event<> onPressed;      // a press that began inside
    Base::Event<> onReleased;     // any press, when it ends
    float maxMouseMoveRatio = 1;  // how far the pointer may travel for a click, in radii
    float maxDownDurationForClick = std::numeric_limits<float>::max();  // seconds

protected:
    void Update() override;

    std::optional<bool> wasOnWhenPressed;  // none while no press is followed; else whether it began inside
    Base::Vec2 downPosition{0};
    float downTime = 0;  // game time

private:
    DESCRIBE(RenderedInTextureClickable, QZRBehaviour, setup, radius, facingCamera, onClick, onPressed, onReleased,
             maxMouseMoveRatio, maxDownDurationForClick, IsFacingCamera)
};

}  // namespace QZR
