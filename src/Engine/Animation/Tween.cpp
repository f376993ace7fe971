/*
 * Implements the Tween handle. The setters change the shared TweenRun and return a copy of the
 * handle, so calls can be chained. Append and Join hang runs into a sequence through AddPart; the
 * interval and call forms first wrap themselves in an empty sequence.
 */
#include "Base/Errors.h"
#include "Engine/Animation/TweenRun.h"

namespace Engine {
namespace {

// The part's length is read now, so a delay or loops set on it later do not lengthen the sequence.
// Append 1 s, then Join 2 s: both start at 0, seconds becomes 2, and the next Append starts at 2.
void AddPart(TweenRun& sequence, float start, const std::shared_ptr<TweenRun>& part) {
    if (sequence.begin)
        throw Base::InvalidOperationError("Only a sequence takes parts.");
    if (part->loops == Tween::kForever)
        throw Base::ArgumentError("A tween that loops for ever cannot be part of a sequence.");
    // Makes the frame loop in Tweens.cpp skip and drop this run; the sequence's pointer keeps it
    // alive.
    part->isPart = true;
    sequence.parts.push_back({start, part});
    sequence.lastAppendedAt = start;
    sequence.seconds = std::max(sequence.seconds, start + part->Duration());
}

}  // namespace

Tween Tween::SetEase(Ease ease) const {
    if (run)
        run->ease = ease;
    // Clears the curve, since TweenRun::Show prefers one to the ease.
    return SetEase(Base::Curve());
}

Tween Tween::SetEase(Base::Curve curve) const {
    if (run)
        run->curve = std::move(curve);
    return *this;
}

Tween Tween::SetLoops(int count, Loop loop) const {
    if (run) {
        run->loops = count < 0 ? kForever : std::max(count, 1);
        run->loop = loop;
    }
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (run)
        run->delay = std::max(seconds, 0.0f);
    return *this;
}

Tween Tween::OnComplete(std::function<void()> action) const {
    if (run)
        run->onComplete = std::move(action);
    return *this;
}

Tween Tween::Append(const Tween& next) const {
    if (run && next.run)
        AddPart(*run, run->seconds, next.run);
    return *this;
}

Tween Tween::Join(const Tween& other) const {
    if (run && other.run)
        AddPart(*run, run->lastAppendedAt, other.run);
    return *this;
}

// An empty sequence lasts just as long as its delay. IsDone is asked first because a null run or a
// lost target could not be dereferenced.
Tween Tween::AppendInterval(float seconds) const {
    return IsDone() ? *this : Append(Tweens::Sequence(*run->target.Target()).SetDelay(seconds));
}

Tween Tween::AppendCall(std::function<void()> action) const {
    return IsDone() ? *this : Append(Tweens::Sequence(*run->target.Target()).OnComplete(std::move(action)));
}

float Tween::Duration() const {
    return run ? run->Duration() : 0;
}

bool Tween::IsDone() const {
    return !run || !run->IsAlive();
}

void Tween::Complete(bool withCalls) const {
    // The run is held here, since a call may overwrite this handle.
    if (const std::shared_ptr<TweenRun> held = run)
        held->Complete(withCalls);
}

void Tween::Kill() const {
    if (run)
        run->isOver = true;
}

}  // namespace Engine
