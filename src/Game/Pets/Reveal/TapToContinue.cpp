#include "Engine/Time.h"
#include "Engine/UI/Label.h"

#include <cmath>

namespace Game {

// Makes the label that asks for a tap pulse.
class TapToContinue : public Engine::Behaviour {
    void Update() override {
        label->SetAlpha(0.25f + 0.75f * static_cast<float>(std::abs(std::cos(4 * Engine::Time::Elapsed()))));
    }

    Engine::Ref<Engine::Label> label;

    DESCRIBE(TapToContinue, Engine::Behaviour, label)
};

REGISTER(TapToContinue)

}  // namespace Game
