#pragma once

#include "QZR/Events/CoreEventContainer.h"

namespace QZR {

// What the profile store announces; each carries the profile's index.
class PlayerDataEventContainer : public CoreEventContainer {
public:
    IntEvent onProfileSelected;
    IntEvent onProfileDeleted;
    IntEvent onProfileCreated;
    IntEvent onProfileRenamed;

    DESCRIBE(PlayerDataEventContainer, CoreEventContainer, onProfileSelected, onProfileDeleted, onProfileCreated,
             onProfileRenamed)
};

}  // namespace QZR
