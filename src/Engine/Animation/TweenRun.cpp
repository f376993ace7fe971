/*
 * Works out what a tween shows at a given time and when it ends. Advance adds up the elapsed time
 * and leads to Seek, which turns it into a cycle and a progress; Show eases that and calls the
 * step, or has ShowParts seek the parts. ShowParts does not mark a part as over, so a looping
 * sequence can play it again.
 */
#include "Engine/Animation/TweenRun.h"

#include "Base/Maths.h"

namespace Engine {

float TweenRun::Duration() const {
    return loops == Tween::kForever ? Base::kInfinity : delay + seconds * static_cast<float>(loops);
}

void TweenRun::Advance(float delta) {
    elapsed += delta;
    if (elapsed >= Duration())
        Complete(true);
    else
        Seek(elapsed, true);
}

void TweenRun::Complete(bool withCalls) {
    if (!IsAlive())
        return;
    const bool hasEnd = loops != Tween::kForever;
    if (hasEnd)
        Seek(Duration(), withCalls);
    else if (loop == Tween::Loop::Yoyo)
        Show(0, false);

    // A call on the way may have ended this run already.
    const bool wasAlive = IsAlive();
    // Set before the action, so that a Complete from inside it returns at once.
    isOver = true;
    if (wasAlive && hasEnd && onComplete)
        onComplete();
}

void TweenRun::Seek(double time, bool withCalls) {
    if (time < delay)
        return;
    const bool isAtEnd = time >= Duration() || seconds <= 0;
    // The end counts as progress 1 of the last cycle, not 0 of the next. With delay 1, seconds 2
    // and 3 loops, time 6 is cycle 2 at 0.5, and time 7 is cycle 2 at 1.
    const double cycles = isAtEnd ? std::max(loops, 1) : (time - delay) / seconds;
    const int now = Base::FloorToInt(cycles) - (isAtEnd ? 1 : 0);
    // What is left of the old cycle is finished before the flags are cleared for the new one.
    if (now != cycle && loop != Tween::Loop::Yoyo && !parts.empty()) {
        ShowParts(seconds, withCalls);
        for (Part& part : parts)
            part.isReached = part.isFinished = false;
    }
    cycle = now;

    const auto progress = static_cast<float>(cycles - cycle);
    Show(loop == Tween::Loop::Yoyo && cycle % 2 == 1 ? 1 - progress : progress, withCalls);
}

void TweenRun::Show(float progress, bool withCalls) {
    if (!IsAlive())
        return;
    const float eased = curve.IsEmpty() ? Evaluate(ease, progress) : curve.Evaluate(progress * curve.Duration());
    if (!begin) {
        ShowParts(progress < 1 ? eased * seconds : seconds, withCalls);
        return;
    }
    // Made once, so later cycles start from the value found in the first.
    if (!step)
        step = begin();
    step(loop == Tween::Loop::Incremental ? static_cast<float>(cycle) + eased : eased);
}

void TweenRun::ShowParts(float time, bool withCalls) {
    // Time may run backwards, in a yoyo or with an ease that overshoots: the latest part is undone first.
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
        if (part->isReached && time < part->start) {
            part->isReached = false;
            // The delay, not 0, because Seek ignores anything earlier.
            part->run->Seek(part->run->delay, false);
        }
    }
    for (Part& part : parts) {
        if (time < part.start || !IsAlive())
            continue;
        TweenRun& run = *part.run;
        const bool isPast = time >= part.start + run.Duration();
        if (isPast && part.isFinished && loop != Tween::Loop::Yoyo)
            continue;
        part.isReached = true;
        // Limits a part's action to once a cycle. A yoyo does not clear isFinished, so there it is
        // once for the whole run.
        const bool hasJustFinished = isPast && !std::exchange(part.isFinished, true);
        run.Seek(isPast ? run.Duration() : time - part.start, withCalls);
        if (hasJustFinished && withCalls && run.IsAlive() && run.onComplete)
            run.onComplete();
    }
}

}  // namespace Engine
