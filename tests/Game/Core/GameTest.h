#pragma once

#include "Game/Core/ProgramTest.h"

namespace Game {

// The whole game, booted from an empty data folder as far as GameManager::onGameLoaded.
class GameTest : public ProgramTest {
protected:
    GameTest() { Boot(); }
};

}  // namespace Game
