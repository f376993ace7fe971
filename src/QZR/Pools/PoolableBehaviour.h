#pragma once

#include "QZR/Core/QZRBehaviour.h"

namespace QZR {

// A component that a pool hands out and takes back.
class PoolableBehaviour : public QZRBehaviour {
public:
    virtual void OnSpawn() {}
    virtual void OnDespawn() {}
    // Ends at once; a subclass may hide a longer one behind it.
    Engine::Routine PoolUpdate();

    DESCRIBE(PoolableBehaviour, QZRBehaviour)
};

}  // namespace QZR
