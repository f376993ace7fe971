#pragma once

#include "Engine/Scene/Behaviour.h"

namespace QZR {

// Widens the drag threshold on a dense screen, where a steady finger still moves many pixels.
class DragThresholdUtil : public Engine::Behaviour {
    void Start() override;
};

}  // namespace QZR
