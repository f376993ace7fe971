/*
 * Plays the screen of a time skip in step with the manager's states. Each state change starts a
 * fade, the clock animation or the final hiding; when a routine ends it reports to the manager,
 * whose next state change starts the following phase. The clocks only turn the degrees they are
 * given into the angles of their hands.
 */
#include "Game/Core/TimeSkip/TimeSkipAnimationSequencer.h"

#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Time.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RectTransform.h"

namespace Game {

REGISTER(UI_TimeJump_Clock)
REGISTER(TimeSkipAnimationSequencer)

namespace {

constexpr float kDegreesPerTurn = 360;

}  // namespace

// A clock starts out invisible each time it is switched on, and PlayAnimation then raises its
// alpha.
void UI_TimeJump_Clock::OnEnable() {
    if (canvasGroup)
        canvasGroup->alpha = 0;
}

void UI_TimeJump_Clock::Update() {
    pointerBig->Owner().SetLocalEulerAngles({0, 0, -time});
    // With the default multiplier of 1/24, a time of 720 turns the big hand twice and the small
    // one by 30 degrees.
    pointerSmall->Owner().SetLocalEulerAngles({0, 0, -time * smallPointerTimeMultiplier});
}

void TimeSkipAnimationSequencer::OnCreate() {
    TimeSkipManager::onStateChanged.Add(this, &TimeSkipAnimationSequencer::OnStateChanged);
    Hide();
}

void TimeSkipAnimationSequencer::OnDestroy() {
    // The event is static and outlives this object, so the listener has to be taken off here.
    TimeSkipManager::onStateChanged.RemoveAll(this);
}

void TimeSkipAnimationSequencer::Hide() {
    _canvasGroup->alpha = 0;
    _canvasGroup->Owner().SetActive(false);
    for (const auto& clock : clocks)
        clock->Owner().SetActive(false);
}

void TimeSkipAnimationSequencer::OnStateChanged(State /*old*/, State state) {
    switch (state) {
    case State::FadingIn: FadeIn(); break;
    case State::Animation: Animate(); break;
    case State::FadingOut: FadeOut(); break;
    case State::Inactive: Hide(); break;
    }
}

void TimeSkipAnimationSequencer::FadeIn() {
    // The clocks belong to the animation phase; PlayAnimation switches them on again.
    for (const auto& clock : clocks)
        clock->Owner().SetActive(false);
    onTimeJumpFadeInStart.Raise();
    _canvasGroup->Owner().SetActive(true);
    dotsVFX->Clear();
    dotsVFX->Play();
    RestartRoutine(fadeRoutine, Fade(_fadeInDuration, true));
}

void TimeSkipAnimationSequencer::FadeOut() {
    onTimeJumpFadeOutStart.Raise();
    dotsVFX->Stop();
    RestartRoutine(fadeRoutine, Fade(_fadeOutDuration, false));
}

void TimeSkipAnimationSequencer::Animate() {
    RestartRoutine(animationRoutine, PlayAnimation(_animationDuration));
}

Engine::Routine TimeSkipAnimationSequencer::Fade(float duration, bool in) {
    _canvasGroup->alpha = in ? 0 : 1;
    // A duration of 0 skips the loop, so the divisions inside never see a zero.
    for (float timer = 0; timer < duration; timer += Engine::Time::Delta()) {
        _canvasGroup->alpha = in ? timer / duration : 1 - timer / duration;
        co_await NextFrame{};
    }
    // The loop ends without ever showing a ratio of 1, so the final alpha is set by hand.
    _canvasGroup->alpha = in ? 1 : 0;
    if (!in)
        dotsVFX->Stop();
    TimeSkipManager& manager = *TimeSkipManager::Instance();
    if (in)
        manager.CompleteFadeIn();
    else
        manager.CompleteFadeOut();
}

Engine::Routine TimeSkipAnimationSequencer::PlayAnimation(float duration) {
    // The clocks fade up and spin through the hours being skipped.
    for (const auto& clock : clocks) {
        // Sets the hands back to the start, since time still holds the last angle of an earlier
        // run.
        clock->time = 0;
        clock->Owner().SetActive(true);
    }
    for (float timer = 0; timer < duration; timer += Engine::Time::Delta()) {
        const float appear = std::min(1.0f, timer / 0.25f);
        for (const auto& clock : clocks) {
            // Worked out from the timer rather than added up frame by frame. With the default 2
            // turns a second for 2 seconds, the big hand nears 1440 degrees, four turns.
            clock->time = timer * clockTurnsPerSecond * kDegreesPerTurn;
            if (const auto group = clock->Owner().Get<Engine::CanvasGroup>())
                group->alpha = appear;
        }
        co_await NextFrame{};
    }
    // The clocks stay active through the fade-out, until Hide switches them off.
    TimeSkipManager::Instance()->CompleteAnimation();
}

}  // namespace Game
