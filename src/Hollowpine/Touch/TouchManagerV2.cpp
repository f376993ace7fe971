/*
 * Each update it samples the platform's touches, or the mouse, into a fixed row of finger records,
 * and raises the started, released and swipe events as the records fill and empty. It then copies
 * the live records into validTouches, and the gesture sums read that copy, so they describe the
 * state at the end of the last sampling. OnAwake must have run first, since it sets the number of
 * records and the dpi on which every measure in centimetres rests.
 */
#include "Hollowpine/Touch/TouchManagerV2.h"

#include "Engine/Input/Screen.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Time.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Hollowpine/UI/EnhancedUI.h"

namespace Hollowpine {

REGISTER(TouchManagerV2)

using Base::Vec2;

namespace {

constexpr float kCentimetresAnInch = 2.54f;

// Anticlockwise from `from` to `to`, in degrees.
float SignedAngle(Vec2 from, Vec2 to) {
    // A zero vector has no direction, so it counts as no turn.
    if (from == Vec2(0) || to == Vec2(0))
        return 0;
    // The cross product over the dot product keeps the sign: from (1, 0) to (0, 1) they are 1 and
    // 0, which gives 90.
    return glm::degrees(std::atan2(from.x * to.y - from.y * to.x, glm::dot(from, to)));
}

}  // namespace

void TouchManagerV2::EnhancedTouch::UpdatePosition(Vec2 newPosition, float deltaTime) {
    // The movement has to be taken before the old position is overwritten.
    deltaPosition = newPosition - position;
    position = newPosition;
    time += deltaTime;
}

Vec2 TouchManagerV2::EnhancedTouch::GetCMDragVector(int dpi) const {
    return dpi == 0 ? Vec2(0) : GetDragVector() / float(dpi) * kCentimetresAnInch;
}

float TouchManagerV2::EnhancedTouch::GetDragSpeed(int dpi) const {
    // The speed is that of the straight line from start to present place over the whole duration,
    // so a finger that returns to its start has speed 0.
    return time <= 0 ? 0 : glm::length(GetCMDragVector(dpi)) / time;
}

bool TouchManagerV2::EnhancedTouch::IsSwipe(int dpi, float minDragDistance, float minDragSpeed,
                                            float maxDragTime) const {
    // A touch that ends before its first UpdatePosition has time 0. It is no swipe, and the
    // division below never meets it.
    if (time <= 0 || time > maxDragTime)
        return false;
    const float length = glm::length(GetCMDragVector(dpi));
    // With the manager's defaults, 3 cm in 0.1 s is 30 cm/s and passes, while 3 cm in 0.2 s is 15
    // cm/s and fails although it is long enough.
    return length >= minDragDistance && length / time >= minDragSpeed;
}

void TouchManagerV2::OnAwake() {
    dpi = int(Engine::Screen::Dpi());
    // The records are made here once and used by index from then on. A negative maximum gives
    // none.
    _touches.assign(size_t(std::max(_maxTouchCount, 0)), EnhancedTouch());
}

int TouchManagerV2::touchCount() const {
    return int(std::ranges::count_if(_touches, [](const EnhancedTouch& touch) { return touch.fingerID != -1; }));
}

bool TouchManagerV2::IsInTouchZone(const Engine::RectTransform& zone, Vec2 screenPosition) const {
    const Base::Ref<Engine::Canvas> canvas = zone.Owner().GetInParents<Engine::Canvas>();
    return canvas && EnhancedUI::IsPositionWithinRectTransform(zone, *canvas, Engine::RectOf(*canvas), screenPosition);
}

bool TouchManagerV2::IsInAnyTouchZone(Vec2 screenPosition) const {
    if (touchZones.empty())
        return true;
    // Null entries match nothing, so a list that holds only those rejects every position, unlike
    // an empty list.
    return std::ranges::any_of(touchZones, [&](const Base::Ref<Engine::RectTransform>& zone) {
        return zone && IsInTouchZone(*zone, screenPosition);
    });
}

// The index must be that of an existing record. A free record is left alone, which lets the
// sampling call this on every frame for fingers that are absent or outside the zones.
void TouchManagerV2::ReleaseTouch(int index) {
    EnhancedTouch& touch = _touches[size_t(index)];
    if (touch.fingerID == -1)
        return;
    // The count still holds the finger that goes.
    onTouchReleased.Raise(touch, touchCount());
    if (touch.IsSwipe(dpi, minSwipeDistance, minSwipeSpeed, maxSwipeTime))
        onSwipe.Raise(touch, touchCount());
    // The record is cleared last, because the listeners above receive a reference to it and need
    // the whole drag.
    touch.Reset();
}

void TouchManagerV2::Update() {
    if (!UICamera)
        return;
    const float deltaTime = Engine::Time::Delta();
    if (mouseSimulation) {
        // Two fingers need two records. They sit 100 pixels to either side of the pointer and move
        // along with it.
        if (_touches.size() > 1 && Engine::Input::IsKeyHeld(Engine::Key::Shift)) {
            SimulateFinger(Engine::MouseButton::Left, 0, {-100, 0}, deltaTime);
            SimulateFinger(Engine::MouseButton::Left, 1, {100, 0}, deltaTime);
        } else if (!_touches.empty()) {
            SimulateFinger(Engine::MouseButton::Left, 0, {0, 0}, deltaTime);
        }
    } else {
        ReadTouches(deltaTime);
    }
    // This follows the sampling, so that a finger released in this update no longer counts in the
    // gesture sums.
    validTouches.clear();
    for (const EnhancedTouch& touch : _touches)
        if (touch.fingerID != -1)
            validTouches.push_back(touch);
}

void TouchManagerV2::ReadTouches(float deltaTime) {
    const std::span<const Engine::Touch> platform = Engine::Input::Touches();
    for (int index = 0; index < int(_touches.size()); ++index) {
        // A record follows the platform touch at its own index, and touches beyond the last record
        // are ignored. The size is checked first, as the position may only be read when that touch
        // exists.
        if (size_t(index) >= platform.size() || !IsInAnyTouchZone(platform[size_t(index)].position)) {
            ReleaseTouch(index);
            continue;
        }
        const Engine::Touch& touch = platform[size_t(index)];
        EnhancedTouch& record = _touches[size_t(index)];
        if (record.fingerID == touch.fingerId) {
            record.UpdatePosition(touch, deltaTime);
        } else {
            // Another finger has taken this index. The former one must be released before its
            // record is overwritten, or its end would go unannounced. On a free record the call
            // does nothing.
            ReleaseTouch(index);
            record.Reset(touch);
            onTouchStarted.Raise(record, touchCount());
        }
    }
}

void TouchManagerV2::SimulateFinger(Engine::MouseButton button, int index, Vec2 offset, float deltaTime) {
    const Vec2 mouse = Engine::Input::MousePosition();
    const Vec2 position = mouse + offset;
    EnhancedTouch& record = _touches[size_t(index)];
    // Leaving the zones ends the touch even while the button is held, and coming back starts none
    // until the next press.
    if (!IsInAnyTouchZone(position)) {
        ReleaseTouch(index);
    } else if (Engine::Input::WasMousePressed(button)) {
        if (record.fingerID == index)
            return;
        record = EnhancedTouch(index, position);
        onTouchStarted.Raise(record, touchCount());
    } else if (Engine::Input::IsMouseHeld(button)) {
        // The button went down outside the zones, or the touch has already ended, so there is
        // nothing to move.
        if (record.fingerID != index)
            return;
        const Vec2 screen = Engine::Screen::Size();
        // The pointer itself is tested, not the shifted position, so a finger of the pair may lie
        // beyond the screen's edge.
        if (mouse.x >= 0 && mouse.y >= 0 && mouse.x <= screen.x && mouse.y <= screen.y)
            record.UpdatePosition(position, deltaTime);
        else
            ReleaseTouch(index);
    } else if (Engine::Input::WasMouseReleased(button)) {
        ReleaseTouch(index);
    }
}

float TouchManagerV2::CM(float pixels) const {
    return dpi == 0 ? 0 : pixels / float(dpi) * kCentimetresAnInch;
}

Vec2 TouchManagerV2::GetOverallDeltaPosition() const {
    Vec2 sum(0);
    // This is a sum, not an average: two fingers that each move 10 pixels to the right give 20.
    for (const EnhancedTouch& touch : validTouches)
        sum += touch.deltaPosition;
    return sum;
}

Vec2 TouchManagerV2::GetOverallViewportDeltaPosition() const {
    // Each axis is divided by its own side, so a move across the full width gives 1 in x.
    return GetOverallDeltaPosition() / Engine::Screen::Size();
}

Vec2 TouchManagerV2::GetOverallCMDeltaPosition() const {
    const Vec2 sum = GetOverallDeltaPosition();
    return {CM(sum.x), CM(sum.y)};
}

// About the fingers' middle: how far each turned, and how much nearer it came, on average. Over the last update the
// earlier place of a finger is where it is less what it moved.
TouchManagerV2::Displacement TouchManagerV2::Rotation(bool lastUpdateOnly) const {
    Displacement result;
    if (validTouches.empty())
        return result;
    // The middle of the present positions serves for both the earlier and the present vectors.
    // With a single finger it is that finger's own place, so the angle is 0 and the magnitude is
    // the length of its drag.
    Vec2 middle(0);
    for (const EnhancedTouch& touch : validTouches)
        middle += touch.position;
    middle /= float(validTouches.size());
    for (const EnhancedTouch& touch : validTouches) {
        const Vec2 before = middle - (lastUpdateOnly ? touch.position - touch.deltaPosition : touch.startPosition);
        const Vec2 now = middle - touch.position;
        result.angle += SignedAngle(before, now);
        // Fingers that go from x = 0 and 10 to x = 2 and 8 have their middle at 5. Each distance
        // shrinks from 5 to 3, so the average is 2.
        result.magnitude += glm::length(before) - glm::length(now);
    }
    result.angle /= float(validTouches.size());
    result.magnitude /= float(validTouches.size());
    return result;
}

TouchManagerV2::Displacement TouchManagerV2::GetOverallRotationDisplacement() const {
    return Rotation(false);
}

TouchManagerV2::Displacement TouchManagerV2::GetOverallDeltaRotationDisplacement() const {
    return Rotation(true);
}

TouchManagerV2::Displacement TouchManagerV2::GetOverallViewportRotationDisplacement() const {
    Displacement result = Rotation(false);
    // The magnitude belongs to neither axis, so the shorter side of the screen is its unit. The
    // angle stays in degrees.
    result.magnitude /= std::min(Engine::Screen::Size().x, Engine::Screen::Size().y);
    return result;
}

TouchManagerV2::Displacement TouchManagerV2::GetOverallViewportDeltaRotationDisplacement() const {
    Displacement result = Rotation(true);
    result.magnitude /= std::min(Engine::Screen::Size().x, Engine::Screen::Size().y);
    return result;
}

TouchManagerV2::Displacement TouchManagerV2::GetOverallCMRotationDisplacement() const {
    Displacement result = Rotation(false);
    result.magnitude = CM(result.magnitude);
    return result;
}

TouchManagerV2::Displacement TouchManagerV2::GetOverallCMDeltaRotationDisplacement() const {
    Displacement result = Rotation(true);
    result.magnitude = CM(result.magnitude);
    return result;
}

}  // namespace Hollowpine
