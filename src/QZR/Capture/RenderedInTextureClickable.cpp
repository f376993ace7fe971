/*
 * Projects a scene point into the image on each update, tests the pointer against a circle around
 * it, and turns the mouse state into press, release and click events. An optional flag carries the
 * press from one update to the next.
 */
#include "QZR/Capture/RenderedInTextureClickable.h"

#include "Engine/Input/Input.h"
#include "Engine/Time.h"
#include "QZR/Capture/SetupRenderTexture.h"

namespace QZR {

REGISTER(RenderedInTextureClickable)

namespace {

float SquaredDistance(Base::Vec2 a, Base::Vec2 b) {
    return glm::dot(a - b, a - b);
}

}  // namespace

bool RenderedInTextureClickable::IsFacingCamera() const {
    return setup->GetFacingCameraFactor(Owner()) >= facingCamera;
}

void RenderedInTextureClickable::Update() {
    if (!wasOnWhenPressed && !IsFacingCamera())
        return;
    const Base::Vec3 shown = setup->GetWorldPositionInImage(Position());
    const Base::Vec2 pointer = Engine::Input::MousePosition();
    const bool isInside = SquaredDistance(Base::Vec2(shown), pointer) < radius * radius;
    const auto now = static_cast<float>(Engine::Time::Elapsed());

    if (Engine::Input::IsMouseHeld()) {
        if (!wasOnWhenPressed) {
            downPosition = pointer;
            downTime = now;
            // Stored even when false, so that a pointer dragged in from outside does not count as
            // a new press.
            wasOnWhenPressed = isInside;
            if (isInside)
                onPressed.Raise();
        }
    } else if (wasOnWhenPressed) {
        const float reach = maxMouseMoveRatio * radius;
        // With radius 20 and ratio 0.5 the reach is 10, so a pointer that moved 12 makes no click,
        // even inside the circle.
        if (isInside && *wasOnWhenPressed && now - downTime < maxDownDurationForClick &&
            SquaredDistance(downPosition, pointer) < reach * reach)
            onClick.Raise();
        onReleased.Raise();
        wasOnWhenPressed.reset();
    }
}

}  // namespace QZR
