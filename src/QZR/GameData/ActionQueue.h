#pragma once

#include <deque>
#include <functional>
#include <mutex>

namespace QZR::GameData {

// Actions on their way from any thread to the main one.
class ActionQueue {
public:
    using Action = std::function<void()>;

    // An empty action is dropped.
    void Push(Action action) {
        const std::scoped_lock lock(mutex);
        if (action)
            actions.push_back(std::move(action));
    }

    // Runs the oldest action. False when there is none.
    bool RunNext() {
        std::unique_lock lock(mutex);
        if (actions.empty())
            return false;
        const Action action = std::move(actions.front());
        actions.pop_front();
        lock.unlock();
        action();
        return true;
    }

    void Clear() {
        const std::scoped_lock lock(mutex);
        actions.clear();
    }

private:
    std::mutex mutex;
    std::deque<Action> actions;
};

}  // namespace QZR::GameData
