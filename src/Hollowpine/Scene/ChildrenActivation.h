#pragma once

#include "QZR/Core/QZRBehaviour.h"

#include <string>
#include <vector>

namespace Hollowpine {

// Names the children that the designers' tools switch on together. It does nothing in the game itself.
class ChildrenActivation : public QZR::QZRBehaviour {
public:
    std::vector<std::string> objectsToActivate;

    DESCRIBE(ChildrenActivation, QZR::QZRBehaviour, objectsToActivate)
};

}  // namespace Hollowpine
