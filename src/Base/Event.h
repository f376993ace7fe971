#pragma once

#include "Base/Object.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace Base {

// What all events share, whatever they carry.
class AnyEvent {
public:
    // Is handed the listener's owner (null for a free function) and the addresses of the event's values.
    using Call = std::function<void(Object* owner, std::span<const void* const> values)>;

    bool HasListeners() const;
    // Removes everything that `owner` listens with.
    void RemoveAll(const Object* owner);
    void Clear() { listeners.reset(); }

    // A listener that a template names. Only these go along when a scene object is copied.
    void AddAuthored(Object& owner, Call call);
    void RemoveAuthored();
    void CopyAuthored(const AnyEvent& from, const std::function<Object*(Object*)>& remap);

protected:
    // The bytes of a function or method pointer.
    using Key = std::array<char, 2 * sizeof(void*)>;

    template <class Function>
    static Key KeyOf(Function function) {
        static_assert(sizeof function <= sizeof(Key));
        Key key{};
        std::memcpy(key.data(), reinterpret_cast<const char*>(&function), sizeof function);
        return key;
    }

    void Insert(const Object* owner, const Key& key, Call call);
    void Erase(const Object* owner, const Key& key);
    bool Holds(const Object* owner, const Key& key) const;
    void Dispatch(std::span<const void* const> values) const;

private:
    struct Listener {
        AnyRef owner;
        bool isOwned;
        bool isAuthored;
        Key key;
        Call call;

        bool IsOrphan() const { return isOwned && !owner; }
        bool Is(const Object* object, const Key& other) const {
            return !IsOrphan() && owner.Target() == object && key == other;
        }
    };
    std::vector<Listener>& Editable();

    // Shared with the raises under way, and copied when changed during one.
    std::shared_ptr<std::vector<Listener>> listeners;
};

// Announces a fact. A raise is synchronous and runs, in order, the listeners that it began with, less those whose
// owner has been freed. What a listener throws reaches the raiser. A listener takes all the values or none.
// A value that cannot be copied travels by reference: `Event<Popup&>`.
template <class... Values>
class Event : public AnyEvent {
public:
    // Adding twice listens twice.
    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Add(Owner* owner, Method method) {
        Insert(owner, KeyOf(method), [method](Object* self, std::span<const void* const> values) {
            Deliver(values, method, static_cast<Owner*>(self));
        });
    }

    // A closure that lives as long as its owner, or until RemoveAll(owner).
    template <class Closure>
        requires std::is_class_v<Closure>
    void Add(const Object* owner, Closure closure) {
        Insert(owner, {}, [closure](Object*, std::span<const void* const> values) { Deliver(values, closure); });
    }

    template <class... Parameters>
    void Add(void (*function)(Parameters...)) {
        Insert(nullptr, KeyOf(function),
               [function](Object*, std::span<const void* const> values) { Deliver(values, function); });
    }

    // Removes the latest such listener, if there is one.
    template <class Method>
    void Remove(const Object* owner, Method method) {
        Erase(owner, KeyOf(method));
    }

    template <class... Parameters>
    void Remove(void (*function)(Parameters...)) {
        Erase(nullptr, KeyOf(function));
    }

    template <class Method>
    bool IsSubscribed(const Object* owner, Method method) const {
        return Holds(owner, KeyOf(method));
    }

    // The values are copied, so every listener sees them as they were, whatever an earlier one changes.
    void Raise(Values... values) const {
        const std::array<const void*, sizeof...(Values)> addresses{std::addressof(values)...};
        Dispatch(addresses);
    }

private:
    template <class Value>
    static const Value& Unpack(const void* address) {
        return *static_cast<std::remove_reference_t<Value>*>(const_cast<void*>(address));
    }

    template <class Function, class... Self>
    static void Deliver([[maybe_unused]] std::span<const void* const> values, const Function& function, Self... self) {
        if constexpr (std::is_invocable_v<const Function&, Self..., const Values&...>) {
            [&]<size_t... index>(std::index_sequence<index...>) {
                std::invoke(function, self..., Unpack<Values>(values[index])...);
            }(std::index_sequence_for<Values...>{});
        } else {
            std::invoke(function, self...);
        }
    }
};

}  // namespace Base
