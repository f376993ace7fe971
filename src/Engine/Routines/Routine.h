#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace Engine {

// What a routine can `co_await`, besides another Routine (which runs nested, starting and returning within the
// frame), a RoutineHandle, and any object with an `IsDone()` to poll.
struct NextFrame {};
struct EndOfFrame {};
// Game time. Zero or less is the next frame.
struct Seconds {
    explicit Seconds(double amount) : amount(amount) {}
    double amount;
};
struct RealSeconds {
    explicit RealSeconds(double amount) : amount(amount) {}
    double amount;
};
// Polled once a frame. Does not wait when it already holds.
struct Until {
    explicit Until(std::function<bool()> holds) : holds(std::move(holds)) {}
    std::function<bool()> holds;
};

struct RoutineRun;

// A routine that was started. Empty by default; stays filled after the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineRun> run) : run(std::move(run)) {}

    explicit operator bool() const { return run != nullptr; }
    bool IsRunning() const;
    // A routine that stops itself runs on to its next co_await.
    void Stop() const;

private:
    std::shared_ptr<RoutineRun> run;
};

// Timed behaviour, written as a coroutine. It does nothing until a Behaviour starts it, another routine awaits it or
// it is stepped by hand. Its parameters go by value, and a capturing lambda is never one.
class [[nodiscard]] Routine {
public:
    // What the routine paused for.
    struct Wait {
        enum class Kind { NextFrame, EndOfFrame, GameTime, RealTime, Condition, Handle };
        Kind kind = Kind::NextFrame;
        double until = 0;
        std::function<bool()> holds;
    };

    class promise_type;

    Routine() = default;
    Routine(Routine&& other) noexcept : innermost(std::exchange(other.innermost, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(innermost, other.innermost);
        return *this;
    }
    ~Routine();

    bool HasEnded() const { return !innermost; }
    const Wait& CurrentWait() const;

    // Runs to the next pause, whatever the last one was for; false once the routine has ended. What it throws reaches
    // the caller. When `isStopped` turns true on the way, no nested routine starts and no parent resumes.
    bool Step(const bool& isStopped = false);

private:
    using Frame = std::coroutine_handle<promise_type>;
    explicit Routine(Frame frame) : innermost(frame) {}

    Frame innermost;
};

class Routine::promise_type {
public:
    struct Pause : std::suspend_always {
        // What a nested routine threw goes on in its parent.
        void await_resume() const {
            if (promise.error)
                std::rethrow_exception(std::exchange(promise.error, nullptr));
        }
        promise_type& promise;
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    Pause await_transform(NextFrame);
    Pause await_transform(EndOfFrame);
    Pause await_transform(Seconds seconds);
    Pause await_transform(RealSeconds seconds);
    Pause await_transform(Until until);
    Pause await_transform(const RoutineHandle& handle);
    Pause await_transform(Routine routine);

    template <class Polled>
        requires requires(Polled& polled) { polled.IsDone(); }
    Pause await_transform(Polled&& polled) {
        return await_transform(Until([&polled] { return polled.IsDone(); }));
    }

private:
    friend class Routine;

    Pause PauseFor(Wait next);

    Wait wait;
    std::optional<Routine> nested;  // awaited, and not yet begun
    Frame parent;
    std::exception_ptr error;
};

}  // namespace Engine
