#pragma once

#include "QZR/GameData/Jobs/JobScheduler.h"

// Turns background tasks into jobs of the scheduler. The task starts at once: only the waiting for it is queued.
namespace QZR::GameData::Jobs::Jobifier {

template <class T>
using ContextFor = std::conditional_t<std::is_void_v<T>, JobContext, JobContextWithResult<T>>;

template <class T>
Engine::Routine TaskAsIEnumerator(Task<T> task, std::shared_ptr<ContextFor<T>> context) {
    while (!IsCompleted(task))
        co_await Engine::NextFrame();
    if constexpr (!std::is_void_v<T>) {
        if (!ErrorOf(task))
            context->SetResultOnly(task.get());
    }
    context->SetStateFromTask(task);
}

template <class T>
auto CreateJob(Task<T> task, std::string desc, void (JobScheduler::*push)(AsyncJob::Ptr)) {
    const auto context = ContextFor<T>::Create();
    auto job = std::make_shared<AsyncJob>(context, TaskAsIEnumerator(std::move(task), context), std::move(desc));
    std::invoke(push, *JobScheduler::Instance(), std::move(job));
    return context;
}

// `taskCreation` returns a Task. The job's context carries the task's result, if it has one.
auto CreateSeqJob(const std::invocable auto& taskCreation, std::string desc) {
    return CreateJob(taskCreation(), std::move(desc), &JobScheduler::PushSequentialJob);
}

auto CreateParallelJob(const std::invocable auto& taskCreation, std::string desc) {
    return CreateJob(taskCreation(), std::move(desc), &JobScheduler::PushParallelizedJob);
}

}  // namespace QZR::GameData::Jobs::Jobifier
