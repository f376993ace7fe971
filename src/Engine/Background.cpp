/*
 * Runs each piece of work on a thread of its own and brings the results back to the main thread in
 * Deliver. The job list belongs to the main thread; a worker touches only the flag of its own job
 * and, through Post, the locked queue.
 */
#include "Engine/Background.h"

#include "Base/Log.h"

#include <atomic>
#include <list>
#include <mutex>
#include <thread>
#include <utility>

namespace Engine::Background {
namespace {

struct Job {
    std::function<void()> done;
    std::atomic<bool> hasEnded = false;
    // Declared last and so destroyed first: its destructor joins the thread while the flag that
    // the thread writes still exists.
    std::jthread thread;
};

std::list<Job> jobs;  // the main thread's own
std::mutex postedMutex;
std::vector<std::function<void()>> posted;

std::vector<std::function<void()>> TakePosted() {
    const std::scoped_lock lock(postedMutex);
    return std::exchange(posted, {});
}

}  // namespace

void Run(std::function<void()> work, std::function<void()> done) {
    // A list never moves its elements, so the worker's reference to its job stays good while
    // others come and go.
    Job& job = jobs.emplace_back();
    job.done = std::move(done);
    job.thread = std::jthread([&job, work = std::move(work)] {
        Base::Log::Guarded("Background work", work);
        job.hasEnded = true;
    });
}

void Post(std::function<void()> action) {
    const std::scoped_lock lock(postedMutex);
    posted.push_back(std::move(action));
}

void WaitUntilIdle() {
    for (Job& job : jobs) {
        if (job.thread.joinable())
            job.thread.join();
    }
}

void Deliver() {
    // Gathered first: what these start in their turn belongs to a later frame.
    auto due = TakePosted();
    jobs.remove_if([&](Job& job) {
        if (!job.hasEnded)
            return false;
        if (job.done)
            due.push_back(std::move(job.done));
        return true;
    });
    // The lock is no longer held here, so an action may itself call Post or Run.
    for (const auto& action : due)
        Base::Log::Guarded("The result of background work", action);
}

void Reset() {
    // Clearing waits for running work. Only then is the queue emptied, which also drops what that
    // work posted before it ended.
    jobs.clear();
    TakePosted();
}

}  // namespace Engine::Background
