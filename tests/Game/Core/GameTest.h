#pragma once

#include "Game/Core/GameManager.h"
#include "Game/Popups/System/Popup_EULA_PP.h"
#include "Support/Engine/EngineTest.h"

namespace Game {

// The whole game, booted from an empty data folder as far as GameManager::onGameLoaded.
class GameTest : public Testing::EngineTest {
protected:
    GameTest() {
        constexpr int kMostFrames = 3600;
        runtime->Start("Main");
        for (int frame = 0; frame < kMostFrames && !GameManager::Instance()->GameInitialized(); ++frame) {
            RunFrames();
            if (const auto agreement = Engine::Scene::FindFirst<Popup_EULA_PP>(); agreement && agreement->IsVisible())
                agreement->Accept();
        }
    }
};

}  // namespace Game
