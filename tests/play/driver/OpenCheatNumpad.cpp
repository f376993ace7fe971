#include "Base/Log.h"
#include "Base/Reflection/Describe.h"
#include "Game/Debug/CheatNumpad.h"
#include "play/driver/Driver.h"

namespace Play {

// The cheats' keypad as a developer's cheat opens it, asking for a number by its title; the number is logged.
class OpenCheatNumpad : public Engine::Behaviour {
private:
    void Start() override {
        Game::CheatNumpad::Show(title, [](int value) { Base::Log::Info("The keypad gave {}", value); });
    }

    std::string title;

    DESCRIBE(OpenCheatNumpad, Engine::Behaviour, title)
};

REGISTER(OpenCheatNumpad)

}  // namespace Play
