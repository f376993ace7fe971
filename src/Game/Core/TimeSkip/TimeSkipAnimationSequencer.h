#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Game/Core/TimeSkip/TimeSkipManager.h"

namespace Game {

// A clock face whose hands turn while the time skip plays: the small one once while the big one turns 24 times.
class UI_TimeJump_Clock : public Engine::Behaviour {
public:
    float time = 0;  // degrees of the big hand

private:
    void OnEnable() override;
    void Update() override;

    Engine::OptionalRef<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::RectTransform> pointerSmall;
    Engine::Ref<Engine::RectTransform> pointerBig;
    float smallPointerTimeMultiplier = 1.0f / 24;

    DESCRIBE(UI_TimeJump_Clock, Engine::Behaviour, canvasGroup, pointerSmall, pointerBig, time,
             smallPointerTimeMultiplier)
};

// The screen of a time skip: it fades in over the game, turns the clocks, and fades out again, telling the manager as
// each phase ends.
class TimeSkipAnimationSequencer : public Engine::Behaviour {
public:
    static inline Base::Event<> onTimeJumpFadeInStart;
    static inline Base::Event<> onTimeJumpFadeOutStart;

    void Hide();
    void Animate();

private:
    using State = TimeSkipManager::TimeSkipState;

    void OnCreate() override;
    void OnDestroy() override;
    void OnStateChanged(State old, State state);
    void FadeIn();
    void FadeOut();
    Engine::Routine Fade(float duration, bool in);
    Engine::Routine PlayAnimation(float duration);

    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    float _fadeInDuration = 0.35f;
    float _animationDuration = 2;
    float _fadeOutDuration = 0.35f;
    std::vector<Engine::Ref<UI_TimeJump_Clock>> clocks;
    Engine::Ref<Engine::ParticleSystem> dotsVFX;  // drifts over the screen from the fade-in to the fade-out
    float clockTurnsPerSecond = 2;
    Engine::RoutineHandle fadeRoutine;
    Engine::RoutineHandle animationRoutine;

    DESCRIBE(TimeSkipAnimationSequencer, Engine::Behaviour, _canvasGroup, _fadeInDuration, _animationDuration,
             _fadeOutDuration, clocks, dotsVFX, clockTurnsPerSecond)
};

}  // namespace Game
