#pragma once

#include "QZR/Core/QZRBehaviour.h"

namespace QZR {

// Keeps its object across scene loads, from its first frame on.
class DontDestroyOnLoad : public QZRBehaviour {
    Engine::Routine Init() override;
};

}  // namespace QZR
