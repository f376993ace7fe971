// The longest absence that pays, worked out at tier 500 by the strongest deck: it must fit in one frame (16 ms).
#include "Base/Random.h"
#include "Engine/Background.h"
#include "Engine/Runtime.h"
#include "Engine/Scene/Scene.h"
#include "Game/Core/GameManager.h"
#include "Game/Core/TimeSkip/GameTimeSkipWorlds.h"
#include "Game/Core/TimeSkip/TimeSkipInfo.h"
#include "Game/Core/TimeSkip/TimeSkipSimulation.h"
#include "Game/Data/Design/GameParametersData.h"
#include "Game/Data/Design/GameProgressionData.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/Design/WorldParametersData.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/WorldData.h"
#include "Game/Pets/PetDeck.h"
#include "Game/Pets/Roster/PetsList.h"
#include "Game/Popups/System/Popup_EULA_PP.h"
#include "Game/World/GeneratedWorldInfo.h"
#include "Game/World/WorldManager.h"
#include "Services/Http/Http.h"
#include "Support/Base/TemporaryFolder.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Game;

constexpr int kTier = 500;
constexpr double kFrame = 1.0 / 60;

void Boot(Engine::Runtime& runtime) {
    Services::Http::SetTransport([](const auto&, const auto& done) { done({.error = "No network"}); });
    runtime.Start();
    Engine::Scene::Load("Main");
    for (int frame = 0; !GameManager::Instance() || !GameManager::Instance()->GameInitialized(); ++frame) {
        if (frame == 1200)
            throw std::runtime_error("The game did not load.");
        if (const auto agreement = Engine::Scene::FindFirst<Popup_EULA_PP>();
            agreement && agreement->IsVisible() && !agreement->IsClosing())
            agreement->Accept();
        Engine::Background::WaitUntilIdle();
        runtime.RunFrame(kFrame);
    }
}

// Every pet at its highest level, and the last of the roster, the legendary ones, in every slot of the deck.
void EquipTheStrongestDeck() {
    PlayerData& player = *PlayerData::Instance();
    const auto& pets = PetsList::Instance()->GetAllPetDatas();
    for (const auto& pet : pets) {
        pet->SetUnlocked(true);
        pet->SetLevel(pet->MaxLevel());
    }
    for (size_t index = pets.size(); index-- > pets.size() - PetDeck::kNbSlots;) {
        if (player.PetDeckIsFull())
            player.UnlockPetSlot(player.GetNbPetSlotsUnlocked());
        pets[index]->AddToDeck();
    }
}

void LongestPayingAbsenceAtTier500(benchmark::State& state) {
    const Testing::TemporaryFolder folder;
    Engine::Runtime runtime({.dataFolder = folder.Path(), .seed = 1, .now = Base::DateTime(2027, 1, 4, 9)});
    Boot(runtime);
    EquipTheStrongestDeck();
    WorldData::Instance()->SetTierCount(kTier);
    WorldData::Instance()->SetWorldCount(1);
    runtime.RunFrame(kFrame);

    GameManager& hub = *GameManager::Instance();
    const GameParametersData& parameters = *DesignData().GetGameParametersData();
    const int64_t seconds = GameManager::CapOfflineTime(int64_t{1} << 40);
    int worlds = 0, tiers = 0;
    for (auto _ : state) {
        const TimeSkipInfo info = hub.CalculateTimeSkipRewards(
            seconds, 0, parameters.offlingeGoldsMultiplier, static_cast<float>(parameters.offlineEggsMultiplier),
            static_cast<float>(parameters.offlineTLECurrencyMultiplier));
        worlds = info.worldsPassed;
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
    Boot(runtime);
    const WorldParametersData& worldParameters = *DesignData().GetWorldParametersData();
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
