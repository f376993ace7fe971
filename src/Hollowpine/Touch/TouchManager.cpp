/*
 * Samples either the mouse or the touches once a frame, keeps a record for each finger, and raises
 * events from it. A position counts only if it lies in an enabled zone, or if no zones are listed
 * at all. Start must have run first, as it creates the records, which are indexed by finger id;
 * the mouse shares record 0. Within a frame, movement is written before speed and drag, and the
 * smoothing comes last. Swipes are not stored but judged from the records on request.
 */
#include "Hollowpine/Touch/TouchManager.h"

#include "Base/Log.h"
#include "Base/Maths.h"
#include "Engine/Input/Screen.h"
#include "Engine/Time.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Hollowpine/UI/EnhancedUI.h"

template const Base::Type& Base::TypeOf<Hollowpine::TouchManager>();

namespace Hollowpine {

using Base::Vec2;
using Engine::TouchPhase;
using Zone = Base::Ref<Engine::RectTransform>;

namespace {

template <class Pixels>
Pixels ToCentimetres(Pixels pixels, int dpi) {
    // An inch is 2.54 cm, so 320 pixels at 160 dpi are 5.08 cm. It divides by dpi, which must not
    // be 0.
    return pixels / static_cast<float>(dpi) * 2.54f;
}

}  // namespace

REGISTER(TouchManager)

void TouchManager::Start() {
    // A screen that reports no density keeps the configured dpi.
    if (const int density = static_cast<int>(Engine::Screen::Dpi()); density > 0)
        dpi = density;
    Base::Log::Info("Screen DPI: {}", dpi);
    // The new records start in the Ended phase, so they are neither smoothed nor taken for swipes
    // before a finger uses them.
    touchInfos.assign(std::max(maxTouchCount, 0), {});
}

void TouchManager::OnEnable() {
    onTouch.Add(this, &TouchManager::LogTouch);
    onTouchDrag.Add(this, &TouchManager::LogDrag);
    onTouchRelease.Add(this, &TouchManager::LogRelease);
}

void TouchManager::OnDisable() {
    // Mirrors OnEnable, so that switching the component off and on does not log an event twice.
    onTouch.Remove(this, &TouchManager::LogTouch);
    onTouchDrag.Remove(this, &TouchManager::LogDrag);
    onTouchRelease.Remove(this, &TouchManager::LogRelease);
}

void TouchManager::LogEvent(std::string_view text) const {
    if (logEvents)
        Base::Log::Info(text);
}

void TouchManager::Update() {
    if (mouseEnabled)
        SampleMouse();
    else
        SampleTouches();
    SmoothSpeeds();
}

void TouchManager::SampleTouches() {
    int counted = 0;
    // Listeners called during the loop see this raw count; the count of accepted touches replaces
    // it afterwards.
    touchCount = Engine::Input::TouchCount();
    for (const Engine::Touch& touch : Engine::Input::Touches()) {
        if (ProcessTouch(touch))
            ++counted;
    }
    touchCount = std::min(counted, maxTouchCount);
}

bool TouchManager::ProcessTouch(const Engine::Touch& touch) {
    Zone zone;
    const bool isInside = IsTouchWithinAnyZone(touch.position, zone);
    // Ids beyond the limit have no record. A touch that is over and outside the zones is dropped
    // without an event.
    if (touch.fingerId >= maxTouchCount || (!isInside && touch.IsOver()))
        return false;
    TouchInfo* info = FindRecord(touch.fingerId);
    if (!info)
        return true;
    if (!isInside) {
        // The record is not updated first, so listeners get the values from the finger's last
        // accepted sample.
        onTouchRelease.Raise(*info);
        return false;
    }

    if (touch.phase == TouchPhase::Began) {
        // Set only as the touch begins, so startTouchZone stays while touchZone follows the finger
        // from zone to zone.
        info->startTouchZone = zone;
        info->startPosition = touch.position;
    }
    info->touchZone = zone;
    info->phase = touch.phase;
    // The order matters: speed and drag are worked out from the position and delta written here.
    WriteMovement(*info, touch.position, touch.delta);
    WriteSpeedAndDrag(*info);
    if (touch.phase == TouchPhase::Ended)
        onTouchRelease.Raise(*info);
    else if (touch.phase == TouchPhase::Moved)
        onTouchDrag.Raise(*info);
    return true;
}

void TouchManager::SampleMouse() {
    TouchInfo& info = touchInfos.at(0);
    const Vec2 position = Engine::Input::MousePosition();
    Zone zone;
    touchCount = IsTouchWithinAnyZone(position, zone) ? 1 : 0;

    if (touchCount == 0) {
        // The Canceled phase set below makes this true on the following frames, so leaving the
        // zones raises one release and not one a frame.
        if (TouchEnded(info))
            return;
        info.phase = TouchPhase::Canceled;
        onTouchRelease.Raise(info);
    } else if (Engine::Input::WasMousePressed()) {
        info.phase = TouchPhase::Began;
        info.startPosition = position;
        info.startTouchZone = info.touchZone = zone;
        WriteMovement(info, position, Vec2(0));
        // Record 0 still holds the last press, whose speed would otherwise leak into this one.
        info.deltaSpeed = info.deltaSpeedLerped = info.screenDeltaSpeedLerped = 0;
        onTouch.Raise(info);
    } else if (Engine::Input::IsMouseHeld()) {
        // Runs before the record is rewritten, so listeners get the previous frame's movement, and
        // a drag is first reported the frame after it starts.
        if (info.phase == TouchPhase::Moved)
            onTouchDrag.Raise(info);
        // A press that was cancelled by leaving the zones does not resume when the pointer comes
        // back with the button held; it takes a new press.
        if (TouchEnded(info))
            return;
        info.touchZone = zone;
        info.phase = position == info.position ? TouchPhase::Stationary : TouchPhase::Moved;
        WriteMovement(info, position, position - info.position);
        WriteSpeedAndDrag(info);
    } else {
        info.phase = TouchPhase::Ended;
        onTouchRelease.Raise(info);
    }
}

void TouchManager::WriteMovement(TouchInfo& info, Vec2 position, Vec2 delta) const {
    info.position = position;
    info.deltaPosition = delta;
    info.screenDeltaPosition = ToCentimetres(delta, dpi);
}

void TouchManager::WriteSpeedAndDrag(TouchInfo& info) const {
    // A frame of no time would leave the smoothed speed without a value for good.
    const float frameTime = Engine::Time::Delta();
    info.deltaSpeed = frameTime > 0 ? glm::length(info.deltaPosition / frameTime) : 0;
    // SmoothSpeeds has not run yet this frame, so this converts the smoothed speed of the frame
    // before.
    info.screenDeltaSpeedLerped = ToCentimetres(info.deltaSpeedLerped, dpi);
    // The straight line from the start, not the path travelled: a finger that returns to where it
    // began has a drag of 0.
    info.dragVector = info.position - info.startPosition;
    info.dragMagnitude = glm::length(info.dragVector);
    info.screenDragMagnitude = ToCentimetres(info.dragMagnitude, dpi);
}

void TouchManager::SmoothSpeeds() {
    // The share of the gap to the current speed that is closed this frame: with a rate of 10 and a
    // frame of 0.02 s, a fifth.
    const float factor = Engine::Time::Delta() * static_cast<float>(deltaSpeedLerpRate);
    for (TouchInfo& info : touchInfos) {
        // Finished touches are skipped, so their last smoothed speed can still be read.
        if (!TouchEnded(info))
            info.deltaSpeedLerped = Base::Lerp(info.deltaSpeedLerped, info.deltaSpeed, factor);
    }
}

// The finger id is the index itself. The list gets its size in Start, so raising maxTouchCount
// later adds no records, and ids past the end are logged and give null.
TouchInfo* TouchManager::FindRecord(int fingerId) {
    if (fingerId >= 0 && fingerId < std::ssize(touchInfos))
        return &touchInfos[fingerId];
    Base::Log::Error("TouchManager ProcessTouch invalid touch finger Id '{}'.", fingerId);
    return nullptr;
}

bool TouchManager::IsSwipe(const TouchInfo& info) const {
    // Both thresholds must be exceeded, in centimetres and centimetres a second, so the same
    // gesture counts alike on screens of different density. A finger that rests or has lifted is
    // no swipe.
    return info.phase == TouchPhase::Moved && info.screenDragMagnitude > swipeDragMagnitudeThresold &&
           info.screenDeltaSpeedLerped > swipeDeltaSpeedThresold;
}

bool TouchManager::AnySwipe() const {
    return std::ranges::any_of(touchInfos, [this](const TouchInfo& info) { return IsSwipe(info); });
}

bool TouchManager::TouchEnded(const TouchInfo& info) {
    return info.phase == TouchPhase::Ended || info.phase == TouchPhase::Canceled;
}

void TouchManager::ResetTouchInfo(const Engine::Touch& touch) {
    // Only the two zones survive. The other fields return to their defaults, which puts the phase
    // at Ended.
    if (TouchInfo* info = FindRecord(touch.fingerId))
        *info = {.startTouchZone = info->startTouchZone, .touchZone = info->touchZone};
}

bool TouchManager::IsTouchWithinAnyZone(Vec2 position, Zone& zone) const {
    zone = {};
    if (!mainCanvas)
        return false;
    // The first enabled zone that holds the position wins, so the order of adding decides where
    // zones overlap.
    for (const auto& [rectangle, enabled] : touchDetectionZones) {
        if (rectangle && enabled &&
            EnhancedUI::IsPositionWithinRectTransform(*rectangle, *mainCanvas, Engine::RectOf(*mainCanvas), position)) {
            zone = rectangle;
            return true;
        }
    }
    // With no zones listed the whole screen counts and `zone` stays empty. Zones that are listed
    // but all disabled accept nothing.
    return touchDetectionZones.empty();
}

void TouchManager::AddTouchZone(Zone rectangle, bool enabled) {
    touchDetectionZones.push_back({rectangle, enabled});
}

void TouchManager::RemoveTouchZone(const Zone& rectangle) {
    const auto found =
        std::ranges::find_if(touchDetectionZones, [&](const auto& zone) { return zone.touchZone == rectangle; });
    // Only the first match goes; a rectangle that was added twice stays listed once.
    if (found != touchDetectionZones.end())
        touchDetectionZones.erase(found);
}

void TouchManager::EnableTouchZone(int index, bool enabled) {
    // An index outside the list is ignored.
    if (index >= 0 && index < std::ssize(touchDetectionZones))
        touchDetectionZones[index].EnableTouchZone(enabled);
}

void TouchManager::EnableTouchZone(const Zone& rectangle, bool enabled) {
    if (!touchDetectionZones.empty() && touchDetectionZones.front().touchZone == rectangle)
        EnableTouchZone(0, enabled);
}

void TouchManager::EnableAllTouchZones() {
    for (TouchDetectionZone& zone : touchDetectionZones)
        zone.EnableTouchZone(true);
}

// Nothing is accepted after this while zones are listed, unlike with an empty list.
void TouchManager::DisableAllTouchZones() {
    for (TouchDetectionZone& zone : touchDetectionZones)
        zone.EnableTouchZone(false);
}

void TouchManager::SetTouchZone(const Zone& rectangle) {
    // Zones of any other rectangle are switched off, so one that is not in the list leaves them
    // all disabled.
    for (TouchDetectionZone& zone : touchDetectionZones)
        zone.EnableTouchZone(zone.touchZone == rectangle);
}

void TouchManager::SetTouchZone(int index) {
    // Everything is switched off before the index is checked, so a bad index leaves no zone
    // enabled.
    DisableAllTouchZones();
    EnableTouchZone(index, true);
}

}  // namespace Hollowpine
