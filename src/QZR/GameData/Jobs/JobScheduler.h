#pragma once

#include "QZR/Core/AutoSingleton.h"
#include "QZR/GameData/Jobs/AsyncJob.h"

#include <deque>
#include <mutex>

namespace QZR::GameData::Jobs {

// Starts queued jobs as its own routines: the sequential ones one at a time, the parallel ones a few each frame.
// It judges a job by its context alone, so a routine that ends without ending its context holds up the sequence.
class JobScheduler : public AutoSingleton<JobScheduler> {
public:
    static constexpr size_t kMaxUnstackedParallelizedJobs = 10;

    bool CanPush() const { return true; }
    void PushSequentialJob(AsyncJob::Ptr job);
    // Any thread may call this.
    void PushParallelizedJob(AsyncJob::Ptr job);

    int SequentialJobsStacked() const { return static_cast<int>(sequentialJobWaitingList.size()); }
    bool SequentialJobIsRunning() const { return runningSequentialJob && runningSequentialJob->IsRunning(); }
    int SequentialJobsRunningCount() const { return SequentialJobIsRunning() ? 1 : 0; }

    void ClearStackedJobs();
    // The contexts of the stopped jobs stay running.
    void StopAndClearJobs();

private:
    void Update() override;
    void StartParallelJobs();
    void StartSequentialJob();

    std::mutex parallelizedJobListLock;
    std::deque<AsyncJob::Ptr> parallelizedJobWaitingList;
    // Kept until they end, so that their callbacks are heard.
    std::vector<AsyncJob::Ptr> runningParallelizedJobs;
    std::deque<AsyncJob::Ptr> sequentialJobWaitingList;
    AsyncJob::Ptr runningSequentialJob;
};

}  // namespace QZR::GameData::Jobs
