#pragma once

#include "QZR/Services/IService.h"

namespace QZR {

class CoreActionBase;
class CoreEventBase;
class CoreEventContainer;

// The service that owns the event containers. Each listener is added under a registering context, the object on whose
// behalf it listens, so that all of that object's can later go in one call.
class IEventSystem : public IService {
public:
    // Any object's address.
    using Context = const void*;

    // Both throw when no context is set. Unregister takes the context's latest such subscription, if it has one.
    virtual void Register(CoreEventBase& event, const CoreActionBase& action) = 0;
    virtual void Unregister(CoreEventBase& event, const CoreActionBase& action) = 0;

    // Sets the context, until the container's Dispose. Contexts do not nest.
    virtual Base::Ref<CoreEventContainer> RegisterContext(const std::type_info& containerType,
                                                          Context registeringObject) = 0;
    // By exact class; empty when there is none.
    virtual Base::Ref<CoreEventContainer> Get(const std::type_info& containerType) const = 0;

    DESCRIBE(IEventSystem, IService)
};

}  // namespace QZR
