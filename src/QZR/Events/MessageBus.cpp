/*
 * Routes each message by its exact type to callbacks held in one static map, where each type has a
 * permanent list and a one-shot list. Subscribing and unsubscribing edit those lists, while
 * dispatch runs from a local copy, so a callback may change subscriptions during delivery.
 */
#include "QZR/Events/MessageBus.h"

#include "Base/Log.h"
#include "Base/Reflection/Describe.h"
#include "Base/TypeName.h"
#include "Engine/Runtime.h"

#include <algorithm>
#include <map>
#include <typeindex>

namespace QZR {
namespace {

// The callbacks of one class of message.
struct MessageDispatcher {
    // Covers both lists, so a caller need not know which way a callback was subscribed.
    template <class Test>
    void RemoveIf(Test test) {
        std::erase_if(_callbacks, test);
        std::erase_if(_tmpCallbacks, test);
    }

    std::vector<CoreActionBase> _callbacks;
    std::vector<CoreActionBase> _tmpCallbacks;
};

std::map<std::type_index, MessageDispatcher> subscribers;

AT_STARTUP(Engine::Runtime::onShutdown.Add(&MessageBus::UnSubscribeAll));

}  // namespace

void MessageBus::UnSubscribe(const Base::Object* target) {
    for (auto& [type, dispatcher] : subscribers)
        dispatcher.RemoveIf([target](const CoreActionBase& held) { return held.Target() == target; });
}

void MessageBus::UnSubscribeAll() {
    subscribers.clear();
}

void MessageBus::AddListener(const std::type_info& type, const CoreActionBase& callback, bool once) {
    MessageDispatcher& dispatcher = subscribers[type];
    dispatcher.RemoveIf(std::mem_fn(&CoreActionBase::IsOrphan));
    // Both lists are searched, so the first subscription decides the kind: a one-shot callback
    // subscribed again as permanent stays one-shot.
    if (std::ranges::count(dispatcher._callbacks, callback) + std::ranges::count(dispatcher._tmpCallbacks, callback) ==
        0)
        (once ? dispatcher._tmpCallbacks : dispatcher._callbacks).push_back(callback);
}

void MessageBus::RemoveListener(const std::type_info& type, const CoreActionBase& callback) {
    if (const auto found = subscribers.find(type); found != subscribers.end())
        found->second.RemoveIf([&](const CoreActionBase& held) { return held == callback; });
}

void MessageBus::Dispatch(const std::type_info& type, const void* message) {
    const auto found = subscribers.find(type);
    if (found == subscribers.end())
        return;
    // A copy, because callbacks may edit or clear the map meanwhile. One that is unsubscribed
    // midway still runs this time.
    std::vector<CoreActionBase> callbacks = found->second._callbacks;
    // Emptied before any call, so a nested send of the same type does not run the one-shots twice,
    // and one that subscribes again waits for the next send.
    std::ranges::move(std::exchange(found->second._tmpCallbacks, {}), std::back_inserter(callbacks));
    for (const CoreActionBase& callback : callbacks)
        Base::Log::Guarded(Base::ShortTypeName(type), [&] { callback.Call(message); });
}

}  // namespace QZR
