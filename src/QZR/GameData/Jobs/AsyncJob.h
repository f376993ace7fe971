#pragma once

#include "Engine/Forward.h"
#include "QZR/GameData/Jobs/JobContextWithResult.h"

namespace QZR::GameData::Jobs {

// A named routine that waits to be started, with the context through which it reports.
class AsyncJob : public Base::Object {
public:
    using Ptr = std::shared_ptr<AsyncJob>;
    using Callback = std::function<void(AsyncJob&)>;

    static const Ptr& SuccessJob();
    static const Ptr& FailedJob();
    static Engine::Routine EmptyOperation();
    static Engine::Routine WaitJobFinished(Ptr job);

    AsyncJob() : operation(EmptyOperation()) {}
    // Sets the context running, and makes one when none is given.
    AsyncJob(JobContextPtr jobContext, Engine::Routine operation, std::string name, Callback onFinished = {});

    std::string Name;
    Callback OnFinished;
    Engine::RoutineHandle Coroutine;

    const JobContextPtr& Context() const { return context; }
    bool IsRunning() const { return context && context->IsRunning(); }
    void Finish();
    AsyncJob& StartOperation(Engine::Behaviour& host);

    // Nothing unless the context carries a result of this type.
    template <class T>
    std::optional<T> GetJobContextResult() const {
        const auto* withResult = dynamic_cast<const JobContextWithResult<T>*>(context.get());
        return withResult ? std::optional(withResult->Result) : std::nullopt;
    }

protected:
    AsyncJob(Engine::Routine operation, std::string name, Callback onFinished);
    void Attach(JobContextPtr jobContext);

private:
    Engine::Routine operation;
    JobContextPtr context;
};

template <class T>
class AsyncJobWithResult : public AsyncJob {
public:
    using WithResult = JobContextWithResult<T>;

    // Leaves the context's state as it is, and makes one when none is given.
    AsyncJobWithResult(WithResult::Ptr jobContext, Engine::Routine operation, std::string name,
                       Callback onFinished = {})
        : AsyncJob(std::move(operation), std::move(name), std::move(onFinished)) {
        Attach(jobContext ? jobContext : WithResult::Create());
    }
    AsyncJobWithResult(Engine::Routine operation, std::string name, Callback onFinished = {})
        : AsyncJobWithResult(nullptr, std::move(operation), std::move(name), std::move(onFinished)) {}

    WithResult& ContextWithResult() const { return static_cast<WithResult&>(*Context()); }
    const T& Result() const { return ContextWithResult().Result; }
    void SuccessWithResult(T result) { ContextWithResult().SetSuccessWithResult(std::move(result)); }
    void SetAsFailure(T result) { ContextWithResult().SetFailureWithResult(std::move(result)); }
    void SetResultAndStateFromTask(const Task<T>& task) { ContextWithResult().SetResultAndStateFromTask(task); }
};

}  // namespace QZR::GameData::Jobs
