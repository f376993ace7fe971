#pragma once

#include "Base/Format.h"
#include "Engine/Scene/Behaviour.h"
#include "QZR/GameData/ActionQueue.h"
#include "QZR/GameData/Jobs/JobContextWithResult.h"

namespace QZR::GameData {

// Runs posted actions in the frame update, and hosts routines for code that has no behaviour of its own.
class MainThread : public Engine::Behaviour {
public:
    static void Initialize();
    // Empty before Initialize, and while the application quits.
    static Engine::Ref<MainThread> Instance();
    static bool IsApplicationPlaying();

    // Any thread may post. Throws before Initialize; while the application quits, the action is dropped.
    static void Post(ActionQueue::Action action);
    static void ResetActions();

    static void DoStartCoroutine(Engine::Routine routine) { StartCoroutineFromEnumerator(std::move(routine)); }
    static Engine::RoutineHandle StartCoroutineFromEnumerator(Engine::Routine routine);
    // A routine that ends with the task. With `debug` it logs the progress and the outcome.
    static Engine::RoutineHandle CoroutineFromTask(Jobs::Task<> task, bool debug, std::string taskName);

    template <class T>
    static Engine::RoutineHandle StartCoroutineFromTask(Jobs::Task<T> task, Jobs::JobContextWithResult<T>::Ptr job,
                                                        bool debug, std::string taskName) {
        return StartCoroutineFromEnumerator(CoroutineFromTaskImpl(task, job, debug, std::move(taskName)));
    }

private:
    static Engine::Routine CoroutineFromTaskImpl(Jobs::Task<> task, bool debug, std::string taskName);
    static Engine::Routine WaitForTask(std::function<bool()> isCompleted, bool logProgress, std::string taskName);

    template <class T>
    static Engine::Routine CoroutineFromTaskImpl(Jobs::Task<T> task, Jobs::JobContextWithResult<T>::Ptr job, bool debug,
                                                 std::string taskName) {
        co_await WaitForTask([task] { return Jobs::IsCompleted(task); }, true, taskName);
        if (Jobs::ErrorOf(task)) {
            if (debug)
                Base::Log::Error("Task failed:'{}'", taskName);
            job->SetFailure();
            co_return;
        }
        std::string detail;
        if constexpr (std::is_arithmetic_v<T>)
            detail = " with Result:" + Base::ToString(task.get()) + "'";
        if (debug)
            Base::Log::Info("<color=green>Task success:'{}.{}</color>", taskName, detail);
        job->SetSuccessWithResult(task.get());
    }

    void Update() override;
    void OnQuit() override;
};

// The plainer of the two dispatchers: it is made on first use and pays no heed to the quit.
class MainThreadAccessor : public Engine::Behaviour {
public:
    static Engine::Ref<MainThreadAccessor> Instance();

    // Any thread may send.
    void SendAction(ActionQueue::Action action) { actions.Push(std::move(action)); }

private:
    void Update() override;

    ActionQueue actions;
};

}  // namespace QZR::GameData
