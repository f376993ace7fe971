/*
 * Scrolls by shifting the content's anchored position within the viewport. MeasureTravel reduces
 * the two rectangles to a distance done and its range, from which the normalised position, the
 * overshoot and the limits all follow. A drag moves the content at once, while the wheel only adds
 * to wheelLeft. LateUpdate then settles the layout, lets go of fingers that have lifted, holds,
 * coasts or measures the drag's speed, and last announces the position if it has changed.
 */
#include "Engine/UI/Controls/ScrollView.h"

#include "Base/Maths.h"
#include "Engine/Time.h"
#include "Engine/UI/Mask.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {
namespace {

// Decay alone would never bring the speed to zero, so a coast slower than this is stopped.
constexpr float kRestingSpeed = 1;
constexpr float kRestingDistance = 0.01f;
// How fast, in 1/s, the measured speed follows the finger and the content follows the wheel.
constexpr float kSpeedResponse = 20;
constexpr float kWheelResponse = 18;

// Gives less and less, and never more than the viewport's length.
float RubberBand(float pull, float viewLength) {
    constexpr float kGive = 0.55f;
    // With a view of 1000, a pull of 100 gives about 52 and one of 1000 about 355.
    return viewLength > 0 ? pull * kGive / (std::abs(pull) * kGive / viewLength + 1) : 0;
}

}  // namespace

REGISTER(ScrollView)

RectTransform& ScrollView::Content() const {
    return scrollContent ? *scrollContent : Owner().Child(0).Ensure<RectTransform>();
}

RectTransform& ScrollView::Viewport() const {
    return *Content().ParentRect();
}

Vec2 ScrollView::Travel::Normalized() const {
    // An axis with nothing to scroll reads as its start, left or top, without a division by zero.
    return {range.x > 0 ? done.x / range.x : 0, range.y > 0 ? done.y / range.y : 1};
}

ScrollView::Travel ScrollView::MeasureTravel() const {
    const RectTransform& content = Content();
    const Rect view = Viewport().GetRect();
    // A content that is too short counts as long as the viewport, and so rests at its pivot's end.
    const Vec2 size = glm::max(content.Size() * Vec2(content.Owner().LocalScale()), view.size);
    const Vec2 corner = Vec2(content.Owner().LocalPosition()) - size * content.Pivot();
    // Measured from the lower left: with a view of 300 on a content of 1000 the range is 700, and
    // the top is at done = 700.
    return {view.min - corner, size - view.size};
}

void ScrollView::SettleLayout() const {
    Layout::SettleNow(Content());
}

Vec2 ScrollView::NormalizedPosition() const {
    SettleLayout();
    return MeasureTravel().Normalized();
}

void ScrollView::SetNormalizedPosition(Vec2 value) {
    for (const Axis axis : kAxes)
        ScrollTo(axis, value[axis]);
}

Vec2 ScrollView::NormalizedPositionOf(const RectTransform& item) const {
    return NormalizedPositionMeeting(item, {0.5f, 0.5f});
}

Vec2 ScrollView::NormalizedPositionAtStartOf(const RectTransform& item) const {
    return NormalizedPositionMeeting(item, {0, 1});
}

Vec2 ScrollView::NormalizedPositionMeeting(const RectTransform& item, Vec2 pivot) const {
    SettleLayout();
    const auto at = [pivot](const Rect& rect) { return rect.min + rect.size * pivot; };
    // Through local positions, which hold even while a popup is scaled to nothing.
    Vec2 point = at(item.GetRect());
    // The walk stops only at the viewport, so `item` has to be somewhere below it.
    for (Ref<SceneObject> object = item.Owner(); object != &Viewport().Owner(); object = object->Parent())
        point = Vec2(object->LocalPosition()) + point * Vec2(object->LocalScale());
    Travel travel = MeasureTravel();
    travel.done += point - at(Viewport().GetRect());
    return glm::clamp(travel.Normalized(), 0.0f, 1.0f);
}

void ScrollView::ScrollTo(Axis axis, float normalized) {
    SettleLayout();
    const Travel travel = MeasureTravel();
    Vec2 shift{0};
    // Moving the content by a shift lowers `done` by as much: going from 700 to the middle of a
    // range of 700 takes a shift of 350.
    shift[axis] = travel.done[axis] - normalized * travel.range[axis];
    if (std::abs(shift[axis]) < kRestingDistance)
        return;
    velocity[axis] = wheelLeft[axis] = 0;
    Content().SetAnchoredPosition(Content().AnchoredPosition() + shift);
}

void ScrollView::MoveContent(Vec2 shift) {
    if (const Vec2 allowed = shift * Vec2(horizontal, vertical); allowed != Vec2(0))
        Content().SetAnchoredPosition(Content().AnchoredPosition() + allowed);
}

void ScrollView::StopMovement() {
    velocity = wheelLeft = Vec2(0);
}

void ScrollView::OnInitializePotentialDrag(const PointerEvent& event) {
    if (event.button != MouseButton::Left)
        return;
    StopMovement();
    holdingPointer = event.pointerId;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (event.button != MouseButton::Left)
        return;
    draggingPointer = event.pointerId;
    lastPosition = Content().AnchoredPosition();
    grip = Viewport().ToLocal(event.position) - lastPosition;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (draggingPointer != event.pointerId)
        return;
    Vec2 shift = Viewport().ToLocal(event.position) - grip - Content().AnchoredPosition();
    Travel travel = MeasureTravel();
    // The overshoot is taken as if the full shift were made. Adding it brings the content back to
    // the end, and an elastic view then gives back the rubber band's part: 100 past the end
    // becomes about 52 in a view of 1000.
    travel.done -= shift;
    const Vec2 overshoot = travel.Overshoot();
    if (movement != Movement::Unrestricted)
        shift += overshoot;
    if (movement == Movement::Elastic)
        shift -= Vec2(RubberBand(overshoot.x, Viewport().Width()), RubberBand(overshoot.y, Viewport().Height()));
    MoveContent(shift);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (draggingPointer == event.pointerId)
        draggingPointer.reset();
}

void ScrollView::OnWheel(const PointerEvent& event) {
    // A strip inside a list leaves the upright wheel to the list.
    if (!vertical && event.wheel.x == 0) {
        if (const Ref<SceneObject> outer = Pointer::FindHandler<WheelHandler>(Owner().Parent()))
            return Pointer::Send(outer, &WheelHandler::OnWheel, event);
    }
    const Vec2 notches = vertical ? event.wheel : Vec2(event.wheel.x - event.wheel.y, 0);
    Travel travel = MeasureTravel();
    wheelLeft -= notches * wheelStep;
    // Counts all the wheel movement still to come, not only this notch, so that quick notches
    // can't pile up past an end.
    travel.done -= wheelLeft;
    if (movement != Movement::Unrestricted)
        wheelLeft += travel.Overshoot();
    velocity = Vec2(0);
}

LayoutSizes ScrollView::Measure(Axis axis) const {
    return {0, Scrolls(axis) ? Content().Size()[axis] : Layout::Measure(Content(), axis).preferred};
}

void ScrollView::OnAttached() {
    RectOf(*this);
}

void ScrollView::OnCreate() {
    // Fixed here, so that a later change in the order of the children doesn't change the content.
    scrollContent = Content();
    Viewport().Owner().Ensure<Mask>();
    Pointer::EnsureTouchable(Owner());
    // A content without anchors of its own is pinned to the end it starts from, and stretched
    // across an axis that doesn't scroll: upright only, it spans the top edge from (0, 1) to (1,
    // 1).
    if (Anchor{Content().AnchorMin(), Content().AnchorMax()} == Anchor{} || !Content().HasAnchor())
        Content().SetAnchor({{0, vertical ? 1 : 0}, {horizontal ? 0 : 1, 1}});
    Content().onResized.Add(this, &ScrollView::ContentResized);
}

void ScrollView::OnDisable() {
    draggingPointer.reset();
    holdingPointer.reset();
    StopMovement();
}

void ScrollView::ContentResized() {
    // Measure depends on the content's size, so the view has to be measured again.
    RectOf(*this).MarkLayoutDirty();
}

void ScrollView::LateUpdate() {
    const float seconds = Time::UnscaledDelta();
    if (seconds <= 0)
        return;
    SettleLayout();
    // The end of a drag never comes when the inner view that was handing it on has been switched off.
    if (draggingPointer && std::ranges::count(Input::Touches(), *draggingPointer, &Touch::fingerId) == 0)
        draggingPointer.reset();
    if (holdingPointer && std::ranges::none_of(Input::Touches(), [&](const Touch& touch) {
            return touch.fingerId == *holdingPointer && !touch.IsOver();
        }))
        holdingPointer.reset();
    if (holdingPointer && !IsDragging()) {
        velocity = wheelLeft = Vec2(0);
    } else if (!IsDragging()) {
        Coast(seconds);
    } else if (inertia) {
        const Vec2 position = Content().AnchoredPosition();
        velocity = Base::Lerp(velocity, (position - lastPosition) / seconds, seconds * kSpeedResponse);
        lastPosition = position;
    }
    if (const Vec2 position = MeasureTravel().Normalized(); std::exchange(lastAnnounced, position) != position)
        onValueChanged.Raise(position);
}

void ScrollView::Coast(float seconds) {
    // The last unit is moved whole, as a share of what is left would never use it up. At 60 frames
    // a second the share is 0.3, so 160 starts with 48.
    const bool isWheelDone = glm::length(wheelLeft) < 1;
    const Vec2 wheeled = isWheelDone ? wheelLeft : wheelLeft * Base::Clamp01(seconds * kWheelResponse);
    wheelLeft -= wheeled;

    const Vec2 overshoot = movement == Movement::Unrestricted ? Vec2(0) : MeasureTravel().Overshoot();
    MoveContent(wheeled +
                Vec2(CoastAlong(kHorizontal, overshoot.x, seconds), CoastAlong(kVertical, overshoot.y, seconds)));

    if (movement == Movement::Clamped) {
        const Vec2 beyond = MeasureTravel().Overshoot();
        velocity *= Vec2(glm::equal(beyond, Vec2(0)));
        MoveContent(beyond);
    }
}

float ScrollView::CoastAlong(Axis axis, float overshoot, float seconds) {
    float& speed = velocity[axis];
    if (!Scrolls(axis)) {
        speed = 0;
        return 0;
    }
    if (movement == Movement::Elastic && std::abs(overshoot) > kRestingDistance) {
        // Zero is where the content is, and `overshoot` how far it must move to be back at its
        // end. The last 0.1 is covered at once.
        const float shift = Base::SmoothDamp(0, overshoot, speed, elasticity, seconds);
        if (std::abs(overshoot - shift) > kRestingDistance * 10)
            return shift;
        speed = 0;
        return overshoot;
    }
    // The power makes the decay the same at any frame rate: at 0.135 a speed of 1000 is 135 after
    // one second.
    speed = inertia && std::abs(speed) >= kRestingSpeed ? speed * std::pow(decelerationRate, seconds) : 0;
    return speed * seconds;
}

}  // namespace Engine
