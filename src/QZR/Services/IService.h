#pragma once

#include "Base/Reflection/Describe.h"

namespace QZR {

// What the "DynamicServices" asset can bind to an interface.
class IService : public Base::Object {
public:
    // Every bound service exists by now, so this one may look for its peers.
    virtual void OnAllServicesReady() = 0;

    DESCRIBE(IService, Base::Object)
};

}  // namespace QZR
