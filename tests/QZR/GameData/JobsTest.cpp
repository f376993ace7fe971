/*
 * Checks how jobs end and how they are scheduled: a context holds the state and result, the
 * scheduler starts and advances jobs frame by frame, and MainThread carries posted actions and
 * finished tasks into the next frame. The tests run frames by hand, so they can look at the state
 * between steps.
 */
#include "QZR/GameData/Jobs/Jobifier.h"
#include "QZR/GameData/MainThread.h"
#include "Support/Engine/EngineTest.h"

#include <thread>

namespace {

using namespace QZR::GameData;
using namespace QZR::GameData::Jobs;
using JobsTest = Testing::EngineTest;

// Counts when the body first runs, not when the routine is created, so started shows how many jobs
// the scheduler has begun.
Engine::Routine Count(int* started) {
    ++*started;
    co_return;
}

TEST_F(JobsTest, AContextReportsEveryEndWithItsResultInPlace) {
    const auto job = JobContextWithResult<int>::Create();
    const Base::Object listener;
    std::vector<int> heard;
    // Reads the result inside the callback, so the result has to be stored before OnFinished
    // fires.
    job->OnFinished.Add(&listener, [&] { heard.push_back(job->Result); });

    std::promise<int> work;
    const Task<int> task = work.get_future();
    job->SetResultOnly(1).SetRunning();
    // The task has no value yet: the job stays running and the listener hears nothing, not even
    // the 1 set above.
    job->SetResultAndStateFromTask(task);
    EXPECT_TRUE(job->IsRunning());

    work.set_value(2);
    job->SetResultAndStateFromTask(task);
    // A job that has already ended can end again, and the listener is told again.
    job->SetFailureWithResult(3);
    EXPECT_EQ(heard, (std::vector{2, 3}));
    EXPECT_FALSE(AsyncJob::SuccessJob()->GetJobContextResult<int>());
}

TEST_F(JobsTest, AWaitThatTimesOutLeavesTheJobRunning) {
    const auto job = JobContext::Create();
    // The timeout is in milliseconds: the wait still runs after 0.4 seconds and is over by 0.6,
    // while the job itself goes on.
    const auto wait = Spawn<Engine::Behaviour>().StartRoutine(job->WaitUntilFinishedOrTimeout(500));
    RunSeconds(0.4);
    EXPECT_TRUE(wait.IsRunning());
    RunSeconds(0.2);
    EXPECT_FALSE(wait.IsRunning());
    EXPECT_TRUE(job->IsRunning());
}

TEST_F(JobsTest, TenParallelJobsStartInAFrame) {
    int started = 0;
    for (int i = 0; i < 25; ++i)
        JobScheduler::Instance()->PushParallelizedJob(std::make_shared<AsyncJob>(nullptr, Count(&started), "job"));
    // At most ten jobs start in a frame, so 25 need three: 10, 20, then the last 5.
    for (const int expected : {10, 20, 25}) {
        RunFrames();
        EXPECT_EQ(started, expected);
    }
}

TEST_F(JobsTest, SequentialJobsTakeTurnsAndACancelledOneFails) {
    std::promise<void> cancelled;
    std::promise<int> answered;
    answered.set_value(42);
    const auto first = Jobifier::CreateSeqJob([&] { return cancelled.get_future().share(); }, "first");
    const auto second = Jobifier::CreateSeqJob([&] { return answered.get_future().share(); }, "second");
    RunFrames(3);
    // Its answer was ready from the start, but it must wait for first, which holds the only
    // sequential turn.
    EXPECT_TRUE(second->IsRunning());
    EXPECT_EQ(JobScheduler::Instance()->SequentialJobsRunningCount(), 1);

    // Replacing the promise destroys the old one without a value, which breaks its future. That
    // fails first and gives second its turn.
    cancelled = {};
    RunFrames(2);
    EXPECT_TRUE(first->IsFailure());
    EXPECT_TRUE(second->IsSuccess());
    EXPECT_EQ(second->Result, 42);
    EXPECT_EQ(JobScheduler::Instance()->SequentialJobsRunningCount(), 0);
}

TEST_F(JobsTest, PostedActionsRunInTheNextFrameUntilTheQuit) {
    std::string trace;
    EXPECT_THROW(MainThread::Post([] {}), Base::InvalidOperationError);
    MainThread::Initialize();
    // Joining here puts "a" in the queue before "b", which makes the order of the trace certain.
    std::thread([&] { MainThread::Post([&] { trace += "a"; }); }).join();
    MainThread::Post([&] { trace += "b"; });
    MainThreadAccessor::Instance()->SendAction([&] { trace += "c"; });
    EXPECT_EQ(trace, "");
    RunFrames();
    EXPECT_EQ(trace, "abc");

    runtime->Quit();
    EXPECT_FALSE(MainThread::Instance());
    // After the quit a posted action is dropped quietly, whereas before Initialize it throws.
    EXPECT_NO_THROW(MainThread::Post([] {}));
}

TEST_F(JobsTest, ATaskEndsItsJobOnTheMainThread) {
    MainThread::Initialize();
    std::promise<int> good, bad;
    const auto won = JobContextWithResult<int>::Create(), lost = JobContextWithResult<int>::Create();
    MainThread::StartCoroutineFromTask<int>(good.get_future(), won, true, "good");
    MainThread::StartCoroutineFromTask<int>(bad.get_future(), lost, true, "bad");
    good.set_value(7);
    bad.set_exception(std::make_exception_ptr(Base::Error("no")));
    // The task's exception ends its job as a failure and is logged under the name passed in.
    Testing::ExpectError("Task failed:'bad'");
    RunFrames();
    EXPECT_TRUE(won->IsSuccess() && won->Result == 7 && lost->IsFailure());
}

}  // namespace
