#pragma once

#include "Base/Log.h"
#include "QZR/GameData/Jobs/JobContext.h"

namespace QZR::GameData::Jobs {

// A job that also yields a value. The value is in place before OnFinished is raised.
template <class T>
class JobContextWithResult : public JobContext {
public:
    using Ptr = std::shared_ptr<JobContextWithResult>;

    static Ptr Create() { return std::make_shared<JobContextWithResult>(); }
    static Ptr CreateFailure() {
        const Ptr job = Create();
        job->SetFailure();
        return job;
    }

    T Result{};

    JobContextWithResult& SetResultOnly(T result) {
        Result = std::move(result);
        return *this;
    }
    void SetResultAndState(T result, JobState newState) { SetResultOnly(std::move(result)).SetState(newState); }
    void SetSuccessWithResult(T result) { SetResultAndState(std::move(result), JobState::Success); }
    void SetFailureWithResult(T result) { SetResultAndState(std::move(result), JobState::Failure); }
    void SetResultAndStateFrom(const JobContextWithResult& other) { SetResultAndState(other.Result, other.State()); }

    void SetResultAndStateFromTask(const Task<T>& task) {
        if (!task.valid()) {
            Base::Log::Warning("Tried to set result and state from a null task.");
        } else if (!IsCompleted(task)) {
            Base::Log::Warning("Tried to set result and state from an uncompleted task.");
        } else if (const auto error = ErrorOf(task)) {
            Base::Log::Error("Exception occured during task: {}", *error);
            SetFailure();
        } else {
            SetSuccessWithResult(task.get());
        }
    }
};

using TextJob = JobContextWithResult<std::string>;

}  // namespace QZR::GameData::Jobs
