/*
 * Turns a described method and its target into a listener that is called with the address of an
 * event's payload.
 */
#include "QZR/Events/CoreAction.h"

#include <algorithm>

namespace QZR {

std::optional<CoreActionBase> CoreActionBase::MakeDelegate(Base::Object& target, const Base::Method& method,
                                                           std::span<const Base::TypeGetter> parameters) {
    const Base::Type* type = Base::Type::Find(typeid(target));
    if (!type || !type->IsA(*method.owner->id) || !std::ranges::equal(method.parameters, parameters))
        return std::nullopt;

    // `&payload` serves as an argument array of one, and a method without parameters gets a span
    // of length 0. `method` is held by reference, so it must outlive the action.
    CoreActionBase action(&target, method.call, [&method](Base::Object* self, const void* payload) {
        method.Call(Base::PlaceOf(*self), {&payload, method.parameters.size()});
    });
    action.methodName = method.name;
    return action;
}

void CoreActionBase::Call(const void* payload) const {
    if (!IsOrphan())
        body(target.Target(), payload);
}

}  // namespace QZR
