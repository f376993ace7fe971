/*
 * Drives a chain of coroutine frames: Step resumes the innermost, and its co_await leaves in the
 * promise either a wait, at which Step returns, or a nested routine, which Step begins in the same
 * call. When a frame ends, its error passes to its parent, or to Step's caller if there is none.
 */
#include "Engine/Routines/Routine.h"

#include "Engine/Time.h"

namespace Engine {

using Kind = Routine::Wait::Kind;
using Promise = Routine::promise_type;

// Nested routines form a chain from the innermost up. It is walked in loops, so depth costs no stack.
Routine::~Routine() {
    // The parent is read before the frame is destroyed, since it is stored inside it.
    while (innermost)
        std::exchange(innermost, innermost.promise().parent).destroy();
}

// Needs a routine that has not ended, as the wait lives in the innermost frame.
const Routine::Wait& Routine::CurrentWait() const {
    return innermost.promise().wait;
}

// The flag is a reference, so that a stop made while a frame runs is seen on the next turn.
bool Routine::Step(const bool& isStopped) {
    while (innermost && !isStopped) {
        innermost.resume();
        Promise& promise = innermost.promise();

        if (promise.nested) {
            const Frame child = std::exchange(promise.nested->innermost, {});
            promise.nested.reset();
            // An empty or ended routine has nothing to run, so the awaiting frame goes straight
            // on.
            if (!child)
                continue;
            // A routine already stepped by hand may be paused inside its own children: its top
            // frame gets the parent, and its innermost runs next.
            Frame outermost = child;
            while (outermost.promise().parent)
                outermost = outermost.promise().parent;
            outermost.promise().parent = std::exchange(innermost, child);
        } else if (innermost.done()) {
            const std::exception_ptr error = promise.error;
            std::exchange(innermost, promise.parent).destroy();
            if (innermost)
                innermost.promise().error = error;
            else if (error)
                std::rethrow_exception(error);
        } else {
            break;
        }
    }
    return !HasEnded();
}

Promise::Pause Promise::PauseFor(Wait next) {
    wait = std::move(next);
    return {{}, *this};
}

Promise::Pause Promise::await_transform(NextFrame) {
    return PauseFor({Kind::NextFrame});
}

Promise::Pause Promise::await_transform(EndOfFrame) {
    return PauseFor({Kind::EndOfFrame});
}

Promise::Pause Promise::await_transform(Seconds seconds) {
    return PauseFor({Kind::GameTime, Time::Elapsed() + seconds.amount});
}

Promise::Pause Promise::await_transform(RealSeconds seconds) {
    return PauseFor({Kind::RealTime, Time::RealElapsed() + seconds.amount});
}

Promise::Pause Promise::await_transform(Until until) {
    return PauseFor({Kind::Condition, 0, std::move(until.holds)});
}

Promise::Pause Promise::await_transform(const RoutineHandle& handle) {
    return PauseFor({Kind::Handle, 0, [handle] { return !handle.IsRunning(); }});
}

Promise::Pause Promise::await_transform(Routine routine) {
    // The wait set below is not paused on, for Step looks at the nested routine first.
    nested.emplace(std::move(routine));
    return PauseFor({});
}

}  // namespace Engine
