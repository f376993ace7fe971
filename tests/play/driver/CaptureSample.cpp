#include "Engine/Scene/Behaviour.h"
#include "Engine/UI/Label.h"

#include <fmt/format.h>

namespace Play {

// Counts what the capture scene's marker and screenshot manager announce, and shows the count of clicks.
class CaptureSample : public Engine::Behaviour {
    void Clicked() {
        ++clicks;
        tapsLabel->SetText(fmt::format("Taps on the dragon: {}", clicks));
    }
    void Pressed() { ++presses; }
    void Released() { ++releases; }
    void Saved() { ++saves; }

    Engine::Ref<Engine::Label> tapsLabel;
    int clicks = 0;
    int presses = 0;
    int releases = 0;
    int saves = 0;

    DESCRIBE(CaptureSample, Engine::Behaviour, tapsLabel, clicks, presses, releases, saves, Clicked, Pressed, Released,
             Saved)
};

REGISTER(CaptureSample)

}  // namespace Play
