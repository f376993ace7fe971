/*
 * Holds two start-up test behaviours: one logs a sample text before and after its conversion to
 * camel case, the other raises the game-loaded event by hand if anything listens.
 */
#include "Game/Debug/TestScripts.h"

#include "Base/Log.h"
#include "Game/Core/GameManager.h"

namespace Game {

// An underscore is dropped and marks the next character, which is raised only if it is a
// lower-case letter: "coucou_comEment_ca_va" gives "coucouComEmentCaVa". Repeated underscores act
// as one, and "a_1b" gives "a1b", because the digit uses up the mark.
std::string testScript::ToCamelCase(std::string_view str) {
    std::string result;
    bool isMarked = false;
    for (const char c : str) {
        if (c == '_') {
            isMarked = true;
            continue;
        }
        result += isMarked && IsLower(c) ? static_cast<char>(c - 'a' + 'A') : c;
        isMarked = false;
    }
    return result;
}

void testScript::Start() {
    constexpr std::string_view kText = "coucou_comEment_ca_va";
    Base::Log::Info(fmt::format("[coucou] Original : {}", kText));
    Base::Log::Info(fmt::format("[coucou] Camel : {}", ToCamelCase(kText)));
}

void TEMP_POWERUPS::Start() {
    if (GameManager::onGameLoaded.HasListeners())
        GameManager::onGameLoaded.Raise();
}

REGISTER(testScript)
REGISTER(TEMP_POWERUPS)

}  // namespace Game
