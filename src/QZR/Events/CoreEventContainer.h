#pragma once

#include "QZR/Events/CoreEvent.h"

namespace QZR {

class CoreEventSystem;

struct CoreEventInfo {
    std::string_view Name;
    CoreEventBase* Event;
};

// A group of named events: the described fields of a REGISTERed subclass. A name is unique among all containers.
class CoreEventContainer : public Base::Object {
public:
    void SetSystem(CoreEventSystem& system);
    // In the order in which they are described.
    std::vector<CoreEventInfo> Events();
    // Ends its system's registering context, whoever began that.
    void Dispose();

private:
    Base::Ref<CoreEventSystem> coreEventSystem;

    DESCRIBE(CoreEventContainer, Base::Object)
};

}  // namespace QZR
