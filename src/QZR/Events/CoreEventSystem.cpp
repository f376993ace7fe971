/*
 * Records a subscription twice: in the event's own list, which a raise runs, and under the context
 * that made it, so that one owner's listeners can be removed together. A caller sets a registering
 * context, adds or removes listeners through the events, then ends the context. There is one
 * current context and no stack of them, so ending an inner one leaves none set.
 */
#include "QZR/Events/CoreEventSystem.h"

#include "QZR/Events/CoreEventReflectionHelper.h"

#include <algorithm>

namespace QZR {
namespace {

IEventSystem::Context Required(IEventSystem::Context context) {
    if (!context)
        throw Base::NullError("The event system needs a registering context for this.");
    return context;
}

}  // namespace

REGISTER(IEventSystem)
REGISTER(CoreEventSystem)

void CoreEventSystem::Subscription::Remove() const {
    // The event may be gone before its subscription, for example when its container was replaced.
    if (event)
        event->Erase(delegate);
}

void CoreEventSystem::Register(CoreEventBase& event, const CoreActionBase& action) {
    listeners[Required(registeringObject)].push_back({event, action});
    event.Append(action);
}

void CoreEventSystem::Unregister(CoreEventBase& event, const CoreActionBase& action) {
    UnregisterFor(Required(registeringObject), event, action);
}

void CoreEventSystem::UnregisterFor(Context context, CoreEventBase& event, const CoreActionBase& action) {
    const auto entry = listeners.find(context);
    if (entry == listeners.end())
        return;
    std::vector<Subscription>& subscriptions = entry->second;
    const auto match = std::find_if(subscriptions.rbegin(), subscriptions.rend(), [&](const Subscription& held) {
        return held.event == &event && held.delegate == action;
    });
    if (match == subscriptions.rend())
        return;

    // Another context may hold an equal delegate. Erase drops the event's latest equal one, and
    // the one left serves the other context.
    match->Remove();
    subscriptions.erase(std::next(match).base());
    if (subscriptions.empty())
        listeners.erase(entry);
}

Base::Ref<CoreEventContainer> CoreEventSystem::RegisterContext(const std::type_info& containerType, Context context) {
    // The context stays set after the return, even when no such container is found, until
    // EndRegistering or the container's Dispose.
    registeringObject = Required(context);
    return Get(containerType);
}

Base::Ref<CoreEventContainer> CoreEventSystem::Get(const std::type_info& containerType) const {
    const auto* container = eventContainers.Find(containerType);
    return container ? container->get() : nullptr;
}

void CoreEventSystem::AddEventContainer(std::unique_ptr<CoreEventContainer> container) {
    CoreEventContainer& added = *container;
    eventContainers[typeid(added)] = std::move(container);
    added.SetSystem(*this);
}

CoreEventSystem::NoContainerRegistering CoreEventSystem::SetRegisteringContext(Context context) {
    registeringObject = Required(context);
    // The caller must keep the result in a variable, as a discarded one ends the context at once.
    return NoContainerRegistering(*this);
}

bool CoreEventSystem::Register(std::string_view gameEventName, Base::Object& target, const Base::Method& call,
                               const std::function<void(std::string_view)>& log) {
    std::vector<CoreEventContainer*> containers;
    for (const auto& [type, container] : eventContainers)
        containers.push_back(container.get());
    try {
        const CoreEventReflectionHelper helper(gameEventName, target, call, containers);
        return true;
    } catch (const std::exception& error) {
        if (log)
            log(error.what());
        return false;
    }
}

void CoreEventSystem::UnregisterFromAllEvents(Context context) {
    // The whole record leaves the map in one step; a context without subscriptions yields an empty
    // node, and nothing happens.
    if (const auto entry = listeners.extract(Required(context)))
        std::for_each(entry.mapped().rbegin(), entry.mapped().rend(), std::mem_fn(&Subscription::Remove));
}

}  // namespace QZR
