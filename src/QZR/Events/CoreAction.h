#pragma once

#include "Base/Reflection/Type.h"

#include <array>
#include <cstring>
#include <functional>
#include <optional>

namespace QZR {

// A listener, whatever it takes: an object and its method, or a free function. Two are equal when both parts are.
// One whose object has been freed does nothing.
class CoreActionBase {
public:
    // Nothing when the target lacks the method, or the method does not take exactly `parameters`.
    static std::optional<CoreActionBase> MakeDelegate(Base::Object& target, const Base::Method& method,
                                                      std::span<const Base::TypeGetter> parameters);

    // `payload` is the address of the one value, or null when there is none.
    void Call(const void* payload) const;

    // Null for a free function.
    const Base::Object* Target() const { return target.Target(); }
    // Known only when it was made by MakeDelegate.
    std::string_view MethodName() const { return methodName; }
    bool IsOrphan() const { return hasTarget && !target; }

    bool operator==(const CoreActionBase& other) const { return Target() == other.Target() && key == other.key; }

protected:
    using Body = std::function<void(Base::Object* target, const void* payload)>;

    template <class Function>
    CoreActionBase(const Base::Object* object, Function function, Body body)
        : target(object), hasTarget(object != nullptr), body(std::move(body)) {
        static_assert(sizeof(Function) <= sizeof key);
        std::memcpy(key.data(), reinterpret_cast<const char*>(&function), sizeof(Function));
    }

private:
    Base::AnyRef target;
    bool hasTarget;
    std::array<char, 2 * sizeof(void*)> key{};  // the bytes of the pointer to the function
    std::string_view methodName;
    Body body;
};

// A listener that takes one value, or none: CoreAction<>.
template <class... Payload>
    requires(sizeof...(Payload) <= 1)
class CoreAction : public CoreActionBase {
public:
    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    CoreAction(Owner* owner, Method method)
        : CoreActionBase(owner, method, [method](Base::Object* self, [[maybe_unused]] const void* payload) {
              std::invoke(method, static_cast<Owner*>(self), *static_cast<const Payload*>(payload)...);
          }) {}

    template <class... Parameters>
    CoreAction(void (*function)(Parameters...))
        : CoreActionBase(nullptr, function, [function](Base::Object*, [[maybe_unused]] const void* payload) {
              function(*static_cast<const Payload*>(payload)...);
          }) {}
};

}  // namespace QZR
