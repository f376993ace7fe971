#pragma once

#include "Engine/Animation/Tweens.h"

#include <vector>

namespace Engine {

// The state behind a Tween. A sequence is a run with parts in place of a step.
struct TweenRun {
    struct Part {
        float start = 0;
        std::shared_ptr<TweenRun> run;
        bool isReached = false;
        bool isFinished = false;
    };

    // Infinite for what loops for ever.
    float Duration() const;
    bool IsAlive() const { return !isOver && target; }
    // Puts the target as it is `time` after the start.
    void Seek(double time, bool withCalls);
    void Advance(float seconds);
    void Complete(bool withCalls);

    Base::AnyRef target;
    float seconds = 0;
    float delay = 0;
    int loops = 1;
    Tween::Loop loop = Tween::Loop::Restart;
    Ease ease = Ease::OutQuad;
    Base::Curve curve;
    Tweens::Begin begin;
    std::function<void()> onComplete;

    std::vector<Part> parts;
    float lastAppendedAt = 0;
    bool isPart = false;
    bool isOver = false;

private:
    void Show(float progress, bool withCalls);
    void ShowParts(float time, bool withCalls);

    Tweens::Step step;
    double elapsed = 0;
    int cycle = 0;
};

}  // namespace Engine
