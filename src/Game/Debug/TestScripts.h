#pragma once

#include "Engine/Scene/Behaviour.h"

#include <string>
#include <string_view>

namespace Game {

// Behaviours that a test scene holds to try one piece of the game at a time. The game refers to none of them.

// Shows a text before and after its words are joined in camel case.
class testScript : public Engine::Behaviour {
public:
    // An underscore is dropped and makes the next letter a capital. For ASCII text.
    static std::string ToCamelCase(std::string_view str);
    static bool IsLower(char c) { return c >= 'a' && c <= 'z'; }

private:
    void Start() override;

    DESCRIBE(testScript, Engine::Behaviour)
};

// Announces that the game has loaded, to whoever listens, as the end of the boot does.
class TEMP_POWERUPS : public Engine::Behaviour {
    void Start() override;

    DESCRIBE(TEMP_POWERUPS, Engine::Behaviour)
};

}  // namespace Game
