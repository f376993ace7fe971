#include "QZR/GameData/Jobs/JobScheduler.h"

namespace QZR::GameData::Jobs {

REGISTER(JobScheduler)

void JobScheduler::PushSequentialJob(AsyncJob::Ptr job) {
    sequentialJobWaitingList.push_back(std::move(job));
}

void JobScheduler::PushParallelizedJob(AsyncJob::Ptr job) {
    const std::scoped_lock lock(parallelizedJobListLock);
    parallelizedJobWaitingList.push_back(std::move(job));
}

void JobScheduler::ClearStackedJobs() {
    sequentialJobWaitingList.clear();
    const std::scoped_lock lock(parallelizedJobListLock);
    parallelizedJobWaitingList.clear();
}

void JobScheduler::StopAndClearJobs() {
    StopAllRoutines();
    ClearStackedJobs();
    runningParallelizedJobs.clear();
    runningSequentialJob.reset();
}

void JobScheduler::Update() {
    StartParallelJobs();
    StartSequentialJob();
}

void JobScheduler::StartParallelJobs() {
    std::erase_if(runningParallelizedJobs, [](const AsyncJob::Ptr& job) { return !job->IsRunning(); });

    // A job's first step may push another, so the lock is let go before any starts.
    std::vector<AsyncJob::Ptr> batch;
    std::unique_lock lock(parallelizedJobListLock);
    while (!parallelizedJobWaitingList.empty() && batch.size() < kMaxUnstackedParallelizedJobs) {
        batch.push_back(std::move(parallelizedJobWaitingList.front()));
        parallelizedJobWaitingList.pop_front();
    }
    lock.unlock();

    for (const AsyncJob::Ptr& job : batch) {
        runningParallelizedJobs.push_back(job);
        job->StartOperation(*this);
    }
}

void JobScheduler::StartSequentialJob() {
    if (SequentialJobIsRunning() || sequentialJobWaitingList.empty())
        return;
    const AsyncJob::Ptr job = std::move(sequentialJobWaitingList.front());
    sequentialJobWaitingList.pop_front();
    runningSequentialJob = job;
    job->StartOperation(*this);
}

}  // namespace QZR::GameData::Jobs
