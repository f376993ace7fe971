#include "Game/Debug/CheatCenter.h"
#include "play/driver/Driver.h"

namespace Play {

// The cheat center as a developer's build creates it, opened at a category for scripts to look at.
class OpenCheatCenter : public Engine::Behaviour {
private:
    void Start() override { Game::CheatCenter::Init().Open(category); }

    std::string category;

    DESCRIBE(OpenCheatCenter, Engine::Behaviour, category)
};

REGISTER(OpenCheatCenter)

}  // namespace Play
