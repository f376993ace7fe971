#pragma once

#include "Base/Event.h"
#include "Engine/Routines/Routine.h"

#include <cstdint>
#include <future>

namespace QZR::GameData::Jobs {

enum class JobState : uint8_t { Running, Success, Failure };

// Background work. A task that is cancelled abandons its promise, and so counts as failed.
template <class T = void>
using Task = std::shared_future<T>;

template <class T>
bool IsCompleted(const Task<T>& task) {
    return task.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// What a completed task failed with, if it did.
template <class T>
std::optional<std::string> ErrorOf(const Task<T>& task) {
    try {
        task.get();
        return std::nullopt;
    } catch (const std::exception& error) {
        return error.what();
    }
}

// How a routine tells its caller the outcome. Both hold it, so it travels as a shared_ptr. For the main thread only.
class JobContext : public std::enable_shared_from_this<JobContext> {
public:
    virtual ~JobContext() = default;

    static std::shared_ptr<JobContext> Create(JobState state = JobState::Running);
    static std::shared_ptr<JobContext> Success() { return Create(JobState::Success); }

    // Raised each time the job is ended: nothing keeps it from ending twice.
    Base::Event<const JobContext&> OnFinished;

    JobState State() const { return state; }
    bool IsRunning() const { return state == JobState::Running; }
    bool IsSuccess() const { return state == JobState::Success; }
    bool IsFailure() const { return state == JobState::Failure; }

    JobContext& SetState(JobState value);
    JobContext& SetRunning() { return SetState(JobState::Running); }
    JobContext& SetSuccess() { return SetState(JobState::Success); }
    JobContext& SetFailure() { return SetState(JobState::Failure); }
    void Finish() const { OnFinished.Raise(*this); }

    template <class T>
    void SetStateFromTask(const Task<T>& task) {
        if (!task.valid())
            return;
        if (IsCompleted(task))
            SetState(ErrorOf(task) ? JobState::Failure : JobState::Success);
        else
            SetRunning();
    }

    Engine::Routine WaitUntilFinished() const;
    // In game time. The job is left running when the time is up.
    Engine::Routine WaitUntilFinishedOrTimeout(int64_t milliseconds) const;

private:
    JobState state = JobState::Running;
};

using JobContextPtr = std::shared_ptr<JobContext>;

// An outcome with no routine behind it.
class JobResult {
public:
    static JobResult CreateSuccess() { return JobResult(true); }
    static JobResult CreateFailure() { return JobResult(false); }

    bool Success() const { return success; }
    bool Failure() const { return !success; }
    void SetSuccess() { success = true; }
    void SetFailure() { success = false; }

private:
    explicit JobResult(bool success) : success(success) {}

    bool success;
};

}  // namespace QZR::GameData::Jobs
