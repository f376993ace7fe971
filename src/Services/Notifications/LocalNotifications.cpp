/*
 * Keeps planned notifications sorted by due time while one worker thread sleeps until the front
 * entry falls due and passes it to the presenter. Scheduling and cancelling change the list under
 * the planner's mutex and wake the worker, which then looks at the front entry again. The worker
 * runs only when a presenter is set and has connected; without one, entries stay until they are
 * replaced or cleared. Stop joins the worker before it drops the presenter, so no Show can be
 * running on a freed object.
 */
#include "Services/Notifications/LocalNotifications.h"

#include "Base/Log.h"
#include "Engine/Runtime.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace Services::LocalNotifications {
namespace {

using Clock = std::chrono::steady_clock;

struct Planned {
    Notification notification;
    Clock::time_point due;
};

struct Planner {
    std::mutex mutex;
    std::condition_variable_any changed;
    std::vector<Planned> planned;  // soonest first
    std::unique_ptr<Presenter> presenter;
    std::jthread worker;
    bool isInitialized = false;
    bool isConnected = false;
};

Planner& State() {
    static Planner planner;
    return planner;
}

// Shows each notification when it falls due. Only the presenter is called outside the lock.
void Deliver(const std::stop_token& stop) {
    Planner& state = State();
    std::unique_lock lock(state.mutex);
    while (!stop.stop_requested()) {
        if (state.planned.empty()) {
            state.changed.wait(lock, stop, [&] { return !state.planned.empty(); });
            continue;
        }
        const Clock::time_point due = state.planned.front().due;
        if (Clock::now() < due) {
            // Waits for the due time read above, or until the front entry has another one: with 10
            // s to go, a new entry due in 3 s ends the wait and the loop takes up the shorter one.
            state.changed.wait_until(lock, stop, due,
                                     [&] { return state.planned.empty() || state.planned.front().due != due; });
            continue;
        }
        // Taken out of the list before unlocking, since a Schedule or CancelAllScheduled during
        // Show may move or destroy the elements.
        const Notification notification = std::move(state.planned.front().notification);
        state.planned.erase(state.planned.begin());
        lock.unlock();
        Base::Log::Guarded("Showing a notification", [&] { state.presenter->Show(notification); });
        lock.lock();
    }
}

// Call it without the mutex held: the worker has to retake the mutex to leave its wait, so the
// join would never return.
void Stop() {
    Planner& state = State();
    if (state.worker.joinable()) {
        state.worker.request_stop();
        state.worker.join();
    }
    const std::scoped_lock lock(state.mutex);
    state.planned.clear();
    state.presenter.reset();
    state.isInitialized = state.isConnected = false;
}

}  // namespace

void UsePresenter(std::unique_ptr<Presenter> presenter) {
    Stop();
    State().presenter = std::move(presenter);
}

bool Initialize() {
    Planner& state = State();
    if (state.isInitialized)
        return state.isConnected;
    // Removing first keeps a single subscription when Initialize runs again after a Stop.
    Engine::Runtime::onShutdown.Remove(&Stop);
    Engine::Runtime::onShutdown.Add(&Stop);
    state.isInitialized = true;
    // No presenter counts as connected, so Schedule still keeps its entries.
    state.isConnected = !state.presenter || state.presenter->Connect();
    if (state.presenter && state.isConnected)
        state.worker = std::jthread(Deliver);
    return state.isConnected;
}

void Schedule(Notification notification) {
    Planner& state = State();
    const std::scoped_lock lock(state.mutex);
    if (!state.isConnected)
        return;
    std::erase_if(state.planned, [&](const Planned& planned) { return planned.notification.id == notification.id; });
    const auto delay = std::chrono::duration<double>(std::max(notification.delaySeconds, 0.0));
    const Planned planned{std::move(notification), Clock::now() + std::chrono::duration_cast<Clock::duration>(delay)};
    // The upper bound puts an entry behind those due at the same instant, so equals are shown in
    // the order they were scheduled.
    state.planned.insert(std::ranges::upper_bound(state.planned, planned.due, {}, &Planned::due), planned);
    state.changed.notify_all();
}

void CancelAllScheduled() {
    Planner& state = State();
    const std::scoped_lock lock(state.mutex);
    state.planned.clear();
    state.changed.notify_all();
}

void RemoveAllDisplayed() {
    Planner& state = State();
    if (state.presenter && state.isConnected)
        state.presenter->CloseAll();
}

std::vector<Notification> Scheduled() {
    Planner& state = State();
    const std::scoped_lock lock(state.mutex);
    std::vector<Notification> scheduled;
    for (const Planned& planned : state.planned)
        scheduled.push_back(planned.notification);
    return scheduled;
}

}  // namespace Services::LocalNotifications
