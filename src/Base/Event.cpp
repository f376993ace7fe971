/*
 * Keeps an event's listeners in a shared list that is copied on write. Dispatch holds on to the
 * list it began with, and Editable clones a list that a raise still holds before it is changed, so
 * a listener may add or remove listeners without disturbing the loop that called it.
 */
#include "Base/Event.h"

#include <algorithm>

namespace Base {

bool AnyEvent::HasListeners() const {
    return listeners && !std::ranges::all_of(*listeners, &Listener::IsOrphan);
}

void AnyEvent::RemoveAll(const Object* owner) {
    // Editable has dropped the orphans by now, so a null `owner` matches only what was added
    // without one.
    if (listeners)
        std::erase_if(Editable(), [&](const Listener& listener) { return listener.owner.Target() == owner; });
}

void AnyEvent::AddAuthored(Object& owner, Call call) {
    Insert(&owner, {}, std::move(call));
    listeners->back().isAuthored = true;
}

void AnyEvent::RemoveAuthored() {
    if (listeners)
        std::erase_if(Editable(), std::mem_fn(&Listener::isAuthored));
}

void AnyEvent::CopyAuthored(const AnyEvent& from, const std::function<Object*(Object*)>& remap) {
    if (!from.listeners)
        return;
    for (const Listener& listener : *from.listeners) {
        if (listener.isAuthored && listener.owner)
            AddAuthored(*remap(listener.owner.Target()), listener.call);
    }
}

void AnyEvent::Insert(const Object* owner, const Key& key, Call call) {
    Editable().push_back({owner, owner != nullptr, false, key, std::move(call)});
}

void AnyEvent::Erase(const Object* owner, const Key& key) {
    if (!Holds(owner, key))
        return;
    // Editable may clone the list, so the search must come after it. Holds has found a match that
    // is no orphan, so the pruning leaves it in and `latest` can be erased.
    auto& list = Editable();
    const auto latest = std::find_if(list.rbegin(), list.rend(), [&](auto& entry) { return entry.Is(owner, key); });
    list.erase(std::next(latest).base());
}

bool AnyEvent::Holds(const Object* owner, const Key& key) const {
    return listeners && std::ranges::any_of(*listeners, [&](auto& entry) { return entry.Is(owner, key); });
}

void AnyEvent::Dispatch(std::span<const void* const> values) const {
    const auto snapshot = listeners;
    if (!snapshot)
        return;
    for (const Listener& listener : *snapshot) {
        // Asked just before each call, since an earlier listener may have freed this one's owner.
        if (!listener.IsOrphan())
            listener.call(listener.owner.Target(), values);
    }
}

std::vector<AnyEvent::Listener>& AnyEvent::Editable() {
    if (!listeners)
        listeners = std::make_shared<std::vector<Listener>>();
    else if (listeners.use_count() > 1)
        listeners = std::make_shared<std::vector<Listener>>(*listeners);
    // Only after the clone, so that the list of a raise under way keeps its entries in place.
    std::erase_if(*listeners, std::mem_fn(&Listener::IsOrphan));
    return *listeners;
}

}  // namespace Base
