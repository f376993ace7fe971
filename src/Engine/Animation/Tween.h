#pragma once

#include "Base/Curve.h"
#include "Engine/Animation/Ease.h"
#include "Engine/Forward.h"

#include <functional>
#include <memory>

namespace Engine {

struct TweenRun;

// A handle on a change over game time, made by the functions of Tweens.h. It runs whether or not the handle is kept,
// also on an inactive object, and dies with its target. It takes its start value when it first moves, and eases
// OutQuad unless told otherwise. A routine can co_await it. An empty handle is done, and ignores every call.
class Tween {
public:
    enum class Loop { Restart, Yoyo, Incremental };
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(std::shared_ptr<TweenRun> run) : run(std::move(run)) {}

    Tween SetEase(Ease ease) const;
    // The curve is stretched over the tween, whatever the time of its last key.
    Tween SetEase(Base::Curve curve) const;
    // Each way of a yoyo counts as one.
    Tween SetLoops(int count, Loop loop = Loop::Restart) const;
    Tween SetDelay(float seconds) const;
    Tween OnComplete(std::function<void()> action) const;

    // These build a sequence, before it first moves. A tween that is added no longer runs by itself.
    Tween Append(const Tween& next) const;
    // Starts together with what was last appended.
    Tween Join(const Tween& other) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCall(std::function<void()> action) const;

    // With its delay and its loops.
    float Duration() const;
    bool IsDone() const;

    // Jumps to the end and calls OnComplete's action; a sequence makes its remaining calls only `withCalls`.
    // What loops for ever has no end: a yoyo goes back to its start, and any other stops where it stands.
    void Complete(bool withCalls = false) const;
    // Stops where it stands.
    void Kill() const;

private:
    std::shared_ptr<TweenRun> run;
};

}  // namespace Engine
