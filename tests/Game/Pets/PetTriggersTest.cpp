/*
 * Checks which events in a running game start which pet-effect triggers. Each test hands its
 * action to StartedBy, which reads the triggers' start times from PetEffectsManager and keeps
 * those no older than the action.
 */
#include "Game/Core/GameTest.h"
#include "Game/Data/Statistics/StatisticsData.h"
#include "Game/Data/WorldData.h"
#include "Game/Pets/PetEffectsManager.h"
#include "Game/World/Biomes/BiomesList.h"
#include "Game/World/Boss/RespawnGauge.h"
#include "Game/World/WorldManager.h"

namespace Game {
namespace {

using enum PetEffectTriggerTypeEnum;
using testing::ElementsAre;
using testing::IsEmpty;

class PetTriggersTest : public GameTest {
protected:
    PetTriggersTest() { RunSeconds(1); }

    // The triggers that `action`, and the second after it, set going.
    std::vector<PetEffectTriggerTypeEnum> StartedBy(const std::function<void()>& action) {
        // Work still pending from the set-up or an earlier action gets its frames before the time
        // is noted, so that it isn't credited to this action.
        RunFrames();
        const double before = PetEffectsManager::GetCurrentTime();
        action();
        RunSeconds(1);
        std::vector<PetEffectTriggerTypeEnum> started;
        for (const auto trigger : {BossAppeared, BossStunned, SpecialBiomeAppeared, EggCollected, GiftBoxOpened}) {
            // Equality counts, since a trigger may start at the very time noted. The result
            // follows the order of the list above, not the order of starting.
            if (PetEffectsManager::Instance()->GetTriggerStartTime(trigger) >= before)
                started.push_back(trigger);
        }
        return started;
    }
};

TEST_F(PetTriggersTest, OnlyABossAppearsAndIsStunned) {
    const auto stun = [] {
        RespawnGauge::onStunStarted.Raise();
        RespawnGauge::onStunEnded.Raise();
    };
    EXPECT_THAT(StartedBy([] { WorldData::Instance()->SetWorldCount(2); }), IsEmpty());
    // World 2 brought no boss, so the stun events start nothing; the same two events at world 10
    // start BossStunned.
    EXPECT_THAT(StartedBy(stun), IsEmpty());
    EXPECT_THAT(StartedBy([] { WorldData::Instance()->SetWorldCount(10); }), ElementsAre(BossAppeared));
    EXPECT_THAT(StartedBy(stun), ElementsAre(BossStunned));
}

TEST_F(PetTriggersTest, SpecialBiomesAndGiftBoxesHaveTheirOwn) {
    const auto special = BiomesList::Instance()->specialBiomes.front();
    special->SetUnlocked(true);
    // Set before the world changes, so that the biome's appearance doesn't hang on a lucky draw.
    special->defaultProbability = 100;
    WorldData::Instance()->SetTierCount(2);
    EXPECT_THAT(StartedBy([] { WorldData::Instance()->SetWorldCount(2); }), ElementsAre(SpecialBiomeAppeared));
    EXPECT_THAT(StartedBy([] { StatisticsData::Instance()->IncreaseGiftBoxesOpened(); }), ElementsAre(GiftBoxOpened));
}

}  // namespace
}  // namespace Game
