#include "QZR/GameData/Jobs/JobContext.h"

#include "QZR/Extensions/TimeExtensions.h"

namespace QZR::GameData::Jobs {
namespace {

Engine::Routine WaitFor(std::shared_ptr<const JobContext> job, std::optional<int64_t> timeout) {
    const int64_t start = TimeMilli();
    while (job->IsRunning() && (!timeout || TimeMilli() - start < *timeout))
        co_await Engine::NextFrame();
}

}  // namespace

JobContextPtr JobContext::Create(JobState state) {
    auto job = std::make_shared<JobContext>();
    job->state = state;
    return job;
}

JobContext& JobContext::SetState(JobState value) {
    state = value;
    if (!IsRunning())
        Finish();
    return *this;
}

Engine::Routine JobContext::WaitUntilFinished() const {
    return WaitFor(shared_from_this(), std::nullopt);
}

Engine::Routine JobContext::WaitUntilFinishedOrTimeout(int64_t milliseconds) const {
    return WaitFor(shared_from_this(), milliseconds);
}

}  // namespace QZR::GameData::Jobs
