#include "Engine/Scene/Scene.h"
#include "Engine/UI/Label.h"
#include "Game/Core/GameTest.h"
#include "Game/Data/WorldData.h"
#include "Game/UI/Hud/UISkipPanel.h"

namespace Game {
namespace {

class SkipPanelTest : public GameTest {
protected:
    static std::string Ribbon() {
        return Engine::Scene::FindFirst<UISkipPanel>()->Owner().GetInChildren<Engine::Label>(true)->Text();
    }
};

TEST_F(SkipPanelTest, TheRibbonSaysWhatWasSkipped) {
    WorldData::onWorldSkipped.Raise(5);
    EXPECT_EQ(Ribbon(), "Skipped to world 5!");
    WorldData::onTierSkipped.Raise(12);
    EXPECT_EQ(Ribbon(), "Tier skip! Now tier 12");
    // A warp tells the tiers it skipped, not the tier it reached.
    GameManager::onWarp.Raise();
    EXPECT_EQ(Ribbon(), "Warp! 10 tiers ahead");
}

}  // namespace
}  // namespace Game
