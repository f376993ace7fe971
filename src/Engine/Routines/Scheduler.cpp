#include "Engine/Routines/Scheduler.h"

#include "Base/Log.h"
#include "Base/TypeName.h"
#include "Engine/Time.h"

namespace Engine {

struct RoutineRun {
    Routine routine;
    const std::type_info* host;
    int64_t lastFrame = 0;  // in which it took a step
    bool isOver = false;
    bool isStepping = false;
};

namespace {

using Kind = Routine::Wait::Kind;

// Frame times are sums of floats: sixty sixtieths must count as a second.
constexpr double kTolerance = 1e-6;

std::vector<std::shared_ptr<RoutineRun>> runs;

bool IsPolled(const Routine::Wait& wait) {
    return wait.kind == Kind::Condition || wait.kind == Kind::Handle;
}

// A polled wait is always due: Advance asks its condition, where a throw is caught.
bool IsDue(const Routine::Wait& wait) {
    switch (wait.kind) {
    case Kind::GameTime: return Time::Elapsed() + kTolerance >= wait.until;
    case Kind::RealTime: return Time::RealElapsed() + kTolerance >= wait.until;
    default: return wait.kind != Kind::EndOfFrame;
    }
}

void StepWhileReady(RoutineRun& run) {
    const auto wait = [&]() -> const Routine::Wait& { return run.routine.CurrentWait(); };
    if (IsPolled(wait()) && !wait().holds())
        return;
    while (run.routine.Step(run.isOver) && !run.isOver && IsPolled(wait()) && wait().holds()) {
    }
}

void Advance(RoutineRun& run) {
    run.lastFrame = Time::FrameCount();
    run.isStepping = true;
    try {
        StepWhileReady(run);
    } catch (const std::exception& error) {
        Base::Log::Error("A routine of {}: {}", Base::ShortTypeName(*run.host), error.what());
        run.isOver = true;
    }
    run.isStepping = false;
    run.isOver |= run.routine.HasEnded();
    if (run.isOver)
        run.routine = {};
}

template <class IsReady>
void AdvanceAll(IsReady isReady) {
    // By index, and no further than the present end: steps start routines.
    for (size_t index = 0, count = runs.size(); index < count; ++index) {
        RoutineRun& run = *runs[index];
        if (!run.isOver && isReady(run))
            Advance(run);
    }
}

}  // namespace

bool RoutineHandle::IsRunning() const {
    return run && !run->isOver;
}

void RoutineHandle::Stop() const {
    // A copy, since this handle may itself live in the frame that is about to go.
    const auto stopped = run;
    if (!stopped)
        return;
    stopped->isOver = true;
    if (!stopped->isStepping)
        stopped->routine = {};
}

void Scheduler::Start(Routine routine, const std::type_info& host,
                      const std::function<void(const RoutineHandle&)>& onListed) {
    const auto run = std::make_shared<RoutineRun>(std::move(routine), &host);
    run->isOver = run->routine.HasEnded();
    runs.push_back(run);
    onListed(RoutineHandle(run));
    if (!run->isOver)
        Advance(*run);
}

void Scheduler::Resume() {
    const int64_t frame = Time::FrameCount();
    AdvanceAll([frame](const RoutineRun& run) { return run.lastFrame != frame && IsDue(run.routine.CurrentWait()); });
}

void Scheduler::ResumeAtEndOfFrame() {
    AdvanceAll([](const RoutineRun& run) { return run.routine.CurrentWait().kind == Kind::EndOfFrame; });
    std::erase_if(runs, [](const auto& run) { return run->isOver; });
}

void Scheduler::Reset() {
    for (const auto& run : std::exchange(runs, {}))
        RoutineHandle(run).Stop();
}

}  // namespace Engine
