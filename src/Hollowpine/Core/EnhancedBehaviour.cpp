/*
 * Both overloads wrap the caller's action in a function of elapsed time and give the same frame
 * loop to StopAndStartCoroutine, so a new run replaces the one held in that handle.
 */
#include "Hollowpine/Core/EnhancedBehaviour.h"

#include "Engine/Time.h"
#include "Hollowpine/Extensions/BehaviourExtensions.h"

namespace Hollowpine {
namespace {

Engine::Routine CoLerpCoroutine(float delay, std::function<void(float)> onElapsed) {
    float t = 0;
    // A delay of 0 or less never enters the loop, so t / delay never divides by zero.
    while (t < delay) {
        // Time is added before the call, so with frames of 0.4 and a delay of 1 the callback gets
        // 0.4, 0.8 and 1.2.
        t += Engine::Time::Delta();
        onElapsed(t);
        co_await Engine::NextFrame();
    }
}

}  // namespace

void EnhancedBehaviour::LerpCoroutine(Engine::RoutineHandle& coroutine, Base::Curve animationCurve,
                                      std::function<void(float)> action) {
    const auto evaluate = [animationCurve, action](float t) { action(animationCurve.Evaluate(t)); };
    StopAndStartCoroutine(this, coroutine, CoLerpCoroutine(animationCurve.Duration(), evaluate));
}

void EnhancedBehaviour::LerpCoroutine(Engine::RoutineHandle& coroutine, float delay,
                                      std::function<void(float)> action) {
    StopAndStartCoroutine(this, coroutine, CoLerpCoroutine(delay, [delay, action](float t) { action(t / delay); }));
}

}  // namespace Hollowpine
