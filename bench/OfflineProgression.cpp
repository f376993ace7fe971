// The longest absence that pays, worked out at tier 500 by the strongest deck: it must fit in one frame (16 ms).
#include "Base/Random.h"
#include "Engine/Runtime.h"
#include "Game/Core/GameManager.h"
#include "Game/Core/TimeSkip/GameTimeSkipWorlds.h"
#include "Game/Core/TimeSkip/TimeSkipInfo.h"
#include "Game/Core/TimeSkip/TimeSkipSimulation.h"
#include "Game/Data/Design/GameParametersData.h"
#include "Game/Data/Design/GameProgressionData.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/Design/WorldParametersData.h"
#include "Game/Data/WorldData.h"
#include "Game/World/GeneratedWorldInfo.h"
#include "Game/World/WorldManager.h"
#include "Support/Base/TemporaryFolder.h"
#include "Support/LateGame.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Game;

// Both benchmarks boot a game in a temporary folder with a fixed seed and clock, ask for the
// longest offline time the game grants, and time the working out of that absence from tier 500.
// The first goes through GameManager with the strongest deck equipped, so it covers the whole
// reward calculation. The second calls the simulation directly with a damage figure no world
// should withstand. The booting and setting up happen before the timed loops.
constexpr int kTier = 500;
constexpr double kFrame = 1.0 / 60;

void LongestPayingAbsenceAtTier500(benchmark::State& state) {
    const Testing::TemporaryFolder folder;
    Engine::Runtime runtime({.dataFolder = folder.Path(), .seed = 1, .now = Base::DateTime(2027, 1, 4, 9)});
    Bench::BootGame(runtime);
    Bench::EquipTheStrongestDeck();
    WorldData::Instance()->SetTierCount(kTier);
    WorldData::Instance()->SetWorldCount(1);
    // A frame runs after the deck, tier and world are set, and before the calculation is asked
    // for.
    runtime.RunFrame(kFrame);

    GameManager& hub = *GameManager::Instance();
    const GameParametersData& parameters = *DesignData().GetGameParametersData();
    // 2^40 seconds is over 30,000 years, so the cap decides the result. The int64_t is needed
    // because a plain int cannot be shifted by 40.
    const int64_t seconds = GameManager::CapOfflineTime(int64_t{1} << 40);
    int worlds = 0, tiers = 0;
    for (auto _ : state) {
        const TimeSkipInfo info = hub.CalculateTimeSkipRewards(
            seconds, 0, parameters.offlingeGoldsMultiplier, static_cast<float>(parameters.offlineEggsMultiplier),
            static_cast<float>(parameters.offlineTLECurrencyMultiplier));
        worlds = info.worldsPassed;
        // The inputs are the same in each iteration, so the last one's counts are reported. Tiers
        // are those gained: from 500 to 512 would give 12.
        tiers = info.reachedTier - info.startTier;
        benchmark::DoNotOptimize(info);
    }
    state.counters["seconds"] = static_cast<double>(seconds);
    state.counters["worlds"] = worlds;
    state.counters["tiers"] = tiers;
}
BENCHMARK(LongestPayingAbsenceAtTier500)->Unit(benchmark::kMillisecond);

// The bound of any deck: one that breaks every world at once walks a world every two seconds, thousands of them.
void EveryWorldAtOnceFromTier500(benchmark::State& state) {
    const Testing::TemporaryFolder folder;
    Engine::Runtime runtime({.dataFolder = folder.Path(), .seed = 1, .now = Base::DateTime(2027, 1, 4, 9)});
    Bench::BootGame(runtime);
    const WorldParametersData& worldParameters = *DesignData().GetWorldParametersData();
    // The damage is a 1 followed by 400 zeros, parsed from text because 10^400 is beyond the range
    // of a double. The HP formula in bench/Formula.cpp gives about 2 * 10^50 at tier 500, far
    // below it.
    const TimeSkipSimulation::Rules rules{
        .elapsedSeconds = GameManager::CapOfflineTime(int64_t{1} << 40),
        .dps = Base::BigInteger::Parse("1" + std::string(400, '0')),
        .tier = kTier,
        .world = 1,
        .worldsPerTier = worldParameters.worldsPerTier,
        .minWorldSize = worldParameters.minWorldSize,
        .maxWorldSize = worldParameters.maxWorldSize,
        .bossSize = WorldManager::WorldBossSize(),
        .bossStunSeconds = 5,
        .bossHPPercentageToStun = DesignData().GetGameParametersData()->bossHPPercentageToStun,
        .eggProbabilityPercent = 6,
    };
    // Built once and shared by all the walks, so its construction is not timed. It needs the
    // GameManager instance, hence the boot above.
    GameTimeSkipWorlds worlds(*GameManager::Instance());
    int walked = 0, tiers = 0;
    for (auto _ : state) {
        const TimeSkipSimulation::Result result = TimeSkipSimulation::Walk(rules, worlds);
        walked = result.worldsPassed;
        tiers = result.reachedTier - kTier;
        benchmark::DoNotOptimize(result);
    }
    state.counters["worlds"] = walked;
    state.counters["tiers"] = tiers;
}
BENCHMARK(EveryWorldAtOnceFromTier500)->Unit(benchmark::kMillisecond);

}  // namespace
