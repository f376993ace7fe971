#pragma once

#include "QZR/Events/CoreAction.h"

namespace QZR {

// The base of what travels on the MessageBus.
struct Message {};

template <class T>
struct GenericMessage : Message {
    explicit GenericMessage(T value) : value(std::move(value)) {}

    T value;
};

// Carries a message from anywhere to whoever subscribed to its class, as the sender names that class.
//     MessageBus::Subscribe<DoorOpened>({this, &Guard::OnDoorOpened});
//     MessageBus::Send(DoorOpened{});
class MessageBus {
public:
    MessageBus() = delete;

    // A callback that is subscribed already, in either way, is not added again.
    template <std::derived_from<Message> T>
    static void Subscribe(const CoreAction<T>& callback) {
        AddListener(typeid(T), callback, false);
    }

    template <std::derived_from<Message> T>
    static void SubscribeOnce(const CoreAction<T>& callback) {
        AddListener(typeid(T), callback, true);
    }

    // Runs the callbacks that it began with: the permanent ones, then the one-shot ones. What one throws is logged.
    template <std::derived_from<Message> T>
    static void Send(const T& param) {
        Dispatch(typeid(T), &param);
    }

    template <std::derived_from<Message> T>
    static void UnSubscribe(const CoreAction<T>& callback) {
        RemoveListener(typeid(T), callback);
    }

    // From every class of message.
    static void UnSubscribe(const Base::Object* target);
    static void UnSubscribeAll();

private:
    static void AddListener(const std::type_info& type, const CoreActionBase& callback, bool once);
    static void RemoveListener(const std::type_info& type, const CoreActionBase& callback);
    static void Dispatch(const std::type_info& type, const void* message);
};

}  // namespace QZR
