#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Hollowpine {
class SafeArea;
}

namespace Game {

// The band that fills the unsafe strip of the screen under the bottom bar.
class BottomBarNotchBackground : public Engine::Behaviour {
private:
    void OnEnable() override;
    void OnDisable() override;
    void OnSafeAreaSet(const Hollowpine::SafeArea& safeArea);

    DESCRIBE(BottomBarNotchBackground, Engine::Behaviour)
};

}  // namespace Game
