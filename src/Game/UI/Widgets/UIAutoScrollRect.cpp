/*
 * Moves a scroll view a little in each frame until its position passes the end, then runs a
 * routine that waits and eases it back. Drag flags, the view's own speed and the running routine
 * decide in CanDrift and Update whether a frame may drift. Each routine finishes through EndDrag,
 * which sets how far the drift has regained its speed.
 */
#include "Game/UI/Widgets/UIAutoScrollRect.h"

#include "Base/Curve.h"
#include "Base/Maths.h"
#include "Engine/Time.h"
#include "Engine/UI/Controls/ScrollView.h"
#include "Engine/UI/RectTransform.h"

namespace Game {

namespace {

constexpr float kMaxDragReleaseTime = 1;
constexpr float kResetDelay = 2;
constexpr float kResetDuration = 1;
constexpr float kRestingSpeed = 1;

}  // namespace

REGISTER(UIAutoScrollRect)

void UIAutoScrollRect::OnInitializePotentialDrag(const Engine::PointerEvent& /*event*/) {
    if (velocity != 0)
        pointerDown = true;
}

void UIAutoScrollRect::OnDrag(const Engine::PointerEvent& /*event*/) {
    if (velocity == 0)
        return;
    drag = true;
    CancelReset();
}

void UIAutoScrollRect::CancelReset() {
    reset.Stop();
}

void UIAutoScrollRect::RestAtStart() {
    if (velocity == 0)
        return;
    RestartRoutine(reset, HoldAtStart());
}

void UIAutoScrollRect::EndDrag() {
    if (velocity == 0)
        return;
    drag = false;
    // The ratio is the share of drift speed the view already has: at velocity 40, a view moving at
    // 20 gives 0.5, and one moving the other way gives 0.
    dragReleaseTime = std::max(scrollRect->Velocity()[Along()] / static_cast<float>(velocity), 0.0f);
}

bool UIAutoScrollRect::CanDrift() const {
    const Engine::Axis along = Along();
    // A running reset blocks the drift; otherwise Update would restart it in each frame past the
    // end and its delay would never pass.
    if (velocity == 0 || reset.IsRunning() || !scrollRect->Scrolls(along))
        return false;
    if (scrollRect->Content().Size()[along] <= scrollRect->Viewport().Size()[along])
        return false;
    // A fling is left to run out while it goes against the drift, or faster than it.
    const float speedWithDrift = scrollRect->Velocity()[along] * (velocity > 0 ? 1.0f : -1.0f);
    return speedWithDrift >= -kRestingSpeed && speedWithDrift <= static_cast<float>(std::abs(velocity));
}

void UIAutoScrollRect::Update() {
    if (!CanDrift())
        return;
    // The release is taken up here because OnEndDrag only clears pointerDown; drag thus stays set
    // until CanDrift has let the fling slow down.
    if (drag && !pointerDown)
        EndDrag();
    if (drag)
        return;

    const float seconds = Engine::Time::Delta();
    dragReleaseTime += seconds;
    // Speed grows in a line over the first second: at 0.5 and velocity 40 the drift runs at 20
    // units a second.
    const float step = std::min(dragReleaseTime, kMaxDragReleaseTime) * seconds * static_cast<float>(velocity);
    const float position = Position() - step / scrollRect->Content().Size()[Along()];
    if (position > 1 && velocity < 0)
        RestartRoutine(reset, ResetTo(0));
    else if (position < 0 && velocity > 0)
        RestartRoutine(reset, ResetTo(1));
    else
        SetPosition(position);
}

float UIAutoScrollRect::Position() const {
    return scrollRect->NormalizedPosition()[Along()];
}

void UIAutoScrollRect::SetPosition(float position) {
    if (axis == Axis::Horizontal)
        scrollRect->SetHorizontalNormalizedPosition(position);
    else
        scrollRect->SetVerticalNormalizedPosition(position);
}

Engine::Routine UIAutoScrollRect::ResetTo(float target) {
    static const Base::Curve kResetCurve = Base::Curve::Parse("0:0:2.5 1:1:0");
    OnResetBegin.Raise();
    co_await Seconds(kResetDelay);
    // Read after the delay, so the easing starts from wherever the view stands by then.
    const float start = Position();
    for (float time = 0; time < kResetDuration;) {
        time += Engine::Time::Delta();
        SetPosition(Base::LerpUnclamped(start, target, kResetCurve.Evaluate(time / kResetDuration)));
        co_await NextFrame();
    }
    scrollRect->StopMovement();
    EndDrag();
}

Engine::Routine UIAutoScrollRect::HoldAtStart() {
    SetPosition(StartPosition());
    scrollRect->StopMovement();
    co_await Seconds(kResetDelay);
    EndDrag();
}

}  // namespace Game
