#include "QZR/GameData/MainThread.h"

#include "Base/Errors.h"
#include "Engine/Runtime.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Time.h"

#include <atomic>

namespace QZR::GameData {
namespace {

constexpr double kProgressLogSeconds = 0.5;

Engine::Ref<MainThread> instance;
Engine::Ref<MainThreadAccessor> accessor;

// Other threads may not touch a reference, so what Post needs stands apart from the instance.
ActionQueue postedActions;
std::atomic<bool> isInitialized;
std::atomic<bool> isAppQuitting;
std::atomic<bool> isApplicationPlaying;

void Reset() {
    isInitialized = isAppQuitting = isApplicationPlaying = false;
    postedActions.Clear();
}
AT_STARTUP(Engine::Runtime::onShutdown.Add(&Reset));

template <class Dispatcher>
void Ensure(Engine::Ref<Dispatcher>& dispatcher) {
    if (dispatcher)
        return;
    auto& object = Engine::SceneObject::Create("MainThread");
    object.KeepAcrossScenes();
    dispatcher = object.Add<Dispatcher>();
}

}  // namespace

void MainThread::Initialize() {
    Ensure(instance);
    isInitialized = true;
}

Engine::Ref<MainThread> MainThread::Instance() {
    return isAppQuitting ? nullptr : instance;
}

bool MainThread::IsApplicationPlaying() {
    return isApplicationPlaying;
}

void MainThread::Post(ActionQueue::Action action) {
    if (isAppQuitting)
        return;
    if (!isInitialized)
        throw Base::InvalidOperationError("MainThread::Initialize must come before the first Post.");
    postedActions.Push(std::move(action));
}

void MainThread::ResetActions() {
    postedActions.Clear();
}

Engine::RoutineHandle MainThread::StartCoroutineFromEnumerator(Engine::Routine routine) {
    return Instance()->StartRoutine(std::move(routine));
}

Engine::RoutineHandle MainThread::CoroutineFromTask(Jobs::Task<> task, bool debug, std::string taskName) {
    return StartCoroutineFromEnumerator(CoroutineFromTaskImpl(std::move(task), debug, std::move(taskName)));
}

Engine::Routine MainThread::CoroutineFromTaskImpl(Jobs::Task<> task, bool debug, std::string taskName) {
    co_await WaitForTask([task] { return Jobs::IsCompleted(task); }, debug, taskName);
    if (debug && Jobs::ErrorOf(task))
        Base::Log::Error("Task failed:'{}'", taskName);
    else if (debug)
        Base::Log::Info("<color=green>Task success:'{}'</color>", taskName);
}

Engine::Routine MainThread::WaitForTask(std::function<bool()> isCompleted, bool logProgress, std::string taskName) {
    double lastLogged = 0;
    while (!isCompleted()) {
        if (logProgress && Engine::Time::RealElapsed() - lastLogged > kProgressLogSeconds) {
            lastLogged = Engine::Time::RealElapsed();
            Base::Log::Info("<color=yellow>Task in progress:'{}'</color>", taskName);
        }
        co_await NextFrame();
    }
}

void MainThread::Update() {
    while (!isAppQuitting && postedActions.RunNext()) {
    }
    isApplicationPlaying = true;
}

void MainThread::OnQuit() {
    isAppQuitting = true;
}

Engine::Ref<MainThreadAccessor> MainThreadAccessor::Instance() {
    Ensure(accessor);
    return accessor;
}

void MainThreadAccessor::Update() {
    while (actions.RunNext()) {
    }
}

}  // namespace QZR::GameData
