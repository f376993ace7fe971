#include "QZR/GameData/Jobs/AsyncJob.h"

#include "Engine/Scene/Behaviour.h"

namespace QZR::GameData::Jobs {
namespace {

AsyncJob::Ptr EndedJob(std::string name, JobState state) {
    const auto job = std::make_shared<AsyncJob>(nullptr, AsyncJob::EmptyOperation(), std::move(name));
    job->Context()->SetState(state);
    return job;
}

}  // namespace

const AsyncJob::Ptr& AsyncJob::SuccessJob() {
    static const Ptr job = EndedJob("SuccessJob", JobState::Success);
    return job;
}

const AsyncJob::Ptr& AsyncJob::FailedJob() {
    static const Ptr job = EndedJob("FailedJob", JobState::Failure);
    return job;
}

Engine::Routine AsyncJob::EmptyOperation() {
    co_return;
}

Engine::Routine AsyncJob::WaitJobFinished(Ptr job) {
    while (job->IsRunning())
        co_await Engine::NextFrame();
}

AsyncJob::AsyncJob(Engine::Routine operation, std::string name, Callback onFinished)
    : Name(std::move(name)), OnFinished(std::move(onFinished)), operation(std::move(operation)) {}

AsyncJob::AsyncJob(JobContextPtr jobContext, Engine::Routine operation, std::string name, Callback onFinished)
    : AsyncJob(std::move(operation), std::move(name), std::move(onFinished)) {
    Attach(jobContext ? jobContext : JobContext::Create());
    context->SetRunning();
}

void AsyncJob::Attach(JobContextPtr jobContext) {
    context = std::move(jobContext);
    context->OnFinished.Add(this, &AsyncJob::Finish);
}

void AsyncJob::Finish() {
    if (OnFinished)
        OnFinished(*this);
}

AsyncJob& AsyncJob::StartOperation(Engine::Behaviour& host) {
    Coroutine = host.StartRoutine(std::exchange(operation, EmptyOperation()));
    return *this;
}

}  // namespace QZR::GameData::Jobs
