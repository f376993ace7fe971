/*
 * Brings each world onto the screen, and takes it off again for a time travel, following the saved
 * world and tier counters. CreateWorld replaces a creation under way; its routine finishes the old
 * world's deaths, settles isBoss and the size that FillWorld relies on, fills the hidden grid,
 * waits, and starts the growth as a routine of its own. The creation, appearance and hiding
 * routines all pose or switch worldGroup, so starting one stops those that would fight it.
 * LateUpdate resolves the hits collected during the frame.
 */
#include "Game/World/WorldManager.h"

#include "Base/Log.h"
#include "Engine/Assets/Template.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Time.h"
#include "Game/Core/GameManager.h"
#include "Game/Core/Touch/TouchManager_Orbix.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/Design/WorldParametersData.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/WorldData.h"
#include "Game/Pets/PetEvents.h"
#include "Game/World/Biomes/Biome.h"
#include "Game/World/Biomes/BiomesList.h"
#include "Game/World/Boss/RespawnGauge.h"
#include "Game/World/Boss/WorldCore.h"
#include "Game/World/CameraBehaviour.h"
#include "Game/World/Collectibles/CollectibleItem.h"
#include "Game/World/Look/VoxelDisplay.h"
#include "Game/World/Voxels/ExtraVoxel.h"
#include "Game/World/Voxels/TerrainVoxel.h"
#include "Hollowpine/Extensions/BehaviourExtensions.h"

#include <numbers>

namespace Game {

REGISTER(WorldManager)

using Hollowpine::DestroyCoroutine;
using Hollowpine::StopAndStartCoroutine;

namespace {

constexpr int kFirstWorldSize = 3;
constexpr std::array kTutorialWorldSizes{kFirstWorldSize, 4, 3};
constexpr float kSecondsBetweenWorlds = 0.5f;
constexpr float kSecondsBeforeHiding = 0.5f;

std::optional<int> TutorialWorldSize() {
    const WorldData& position = *WorldData::Instance();
    if (PlayerData::Instance()->IsFTUECompleted() || position.TierCount() > 1 ||
        position.WorldCount() > std::ssize(kTutorialWorldSizes))
        return {};
    // A count of 0 is read as 1. World 2 gives index 1 and so size 4; from world 4 on the function
    // has already returned nothing.
    return kTutorialWorldSizes[std::max(position.WorldCount(), 1) - 1];
}

}  // namespace

void WorldManager::Init() {
    touchManager = Engine::Scene::FindFirst<TouchManager_Orbix>();
    // gridSize starts at 0 and is read below to centre the core, so the grid comes first.
    UnpackVoxelsArray();

    worldCore = worldCoreTemplate->Instantiate<WorldCore>(worldAnchor);
    worldCore->Owner().SetName("WorldCore");
    worldCore->SetLocalPosition(Base::Vec3(static_cast<float>(gridSize) / 2));
    worldCore->Hide();

    InitCollectibles();
}

// The events are static and can outlive this object, so each Add here needs its RemoveAll in
// OnDisable.
void WorldManager::OnEnable() {
    Hollowpine::TouchManager::onTouchRelease.Add(this, &WorldManager::OnTouchRelease);
    GameManager::onGameLoaded.Add(this, &WorldManager::OnGameLoaded);
    GameManager::onTimeTravelStarted.Add(this, &WorldManager::OnTimeTravelStarted);
    GameManager::onINeedARaiseToggle.Add(this, &WorldManager::OnINeedARaiseToggle);
    WorldData::onWorldDataDeleted.Add(this, &WorldManager::OnWorldDataDeleted);
    WorldData::onWorldCountChanged.Add(this, &WorldManager::OnWorldCountChanged);
    WorldData::onTierCountChanged.Add(this, &WorldManager::OnTierCountChanged);
    TerrainVoxel::onTerrainVoxelDeathReady.Add(this, &WorldManager::OnTerrainVoxelDeathReady);
    TerrainVoxel::onTerrainVoxelDeath.Add(this, &WorldManager::OnTerrainVoxelDeath);
    TerrainVoxel::onTerrainVoxelRespawned.Add(this, &WorldManager::OnTerrainVoxelRespawned);
    RespawnGauge::onStunStarted.Add(this, &WorldManager::OnStunStarted);
    RespawnGauge::onStunEnded.Add(this, &WorldManager::OnStunEnded);
    PetEvents::onPetAttackHit.Add(this, &WorldManager::OnPetAttackHit);
    CollectibleItem::onCollectibleDisplay.Add(this, &WorldManager::OnCollectibleDisplay);
    CollectibleItem::onCollectibleCollected.Add(this, &WorldManager::OnCollectibleCollected);
}

void WorldManager::OnDisable() {
    Hollowpine::TouchManager::onTouchRelease.RemoveAll(this);
    GameManager::onGameLoaded.RemoveAll(this);
    GameManager::onTimeTravelStarted.RemoveAll(this);
    GameManager::onINeedARaiseToggle.RemoveAll(this);
    WorldData::onWorldDataDeleted.RemoveAll(this);
    WorldData::onWorldCountChanged.RemoveAll(this);
    WorldData::onTierCountChanged.RemoveAll(this);
    TerrainVoxel::onTerrainVoxelDeathReady.RemoveAll(this);
    TerrainVoxel::onTerrainVoxelDeath.RemoveAll(this);
    TerrainVoxel::onTerrainVoxelRespawned.RemoveAll(this);
    RespawnGauge::onStunStarted.RemoveAll(this);
    RespawnGauge::onStunEnded.RemoveAll(this);
    PetEvents::onPetAttackHit.RemoveAll(this);
    CollectibleItem::onCollectibleDisplay.RemoveAll(this);
    CollectibleItem::onCollectibleCollected.RemoveAll(this);
}

void WorldManager::LateUpdate() {
    // Runs on during a time travel too; FillWorld sets it back to 0.
    planetTimer += Engine::Time::Delta();
    if (!IsBuilt() || PlayerData::Instance()->IsTimeTravel())
        return;
    // Swipes go before pets, so a pet's hit meets the world as the swipes left it.
    ResolvePendingVoxelTouchHit();
    ResolvePendingPetAttackHits();
}

// ---- Sizes

float WorldManager::WorldRadius2() const {
    return std::numbers::sqrt2_v<float> * static_cast<float>(currentWorldSize) / 2;
}

float WorldManager::WorldRadius3() const {
    return std::numbers::sqrt3_v<float> * static_cast<float>(currentWorldSize) / 2;
}

int WorldManager::WorldBossSize() {
    return DesignData().GetWorldParametersData()->worldBossSize;
}

int WorldManager::WorldMinSize() {
    return DesignData().GetWorldParametersData()->minWorldSize;
}

int WorldManager::WorldMaxSize() {
    return DesignData().GetWorldParametersData()->maxWorldSize;
}

// ---- Following the saved counters, which also change while the save is being loaded

void WorldManager::OnGameLoaded() {
    if (PlayerData::Instance()->IsTimeTravel())
        return;
    const WorldData& position = *WorldData::Instance();
    GetNewBiome(position.BiomeID(), true);
    // The very first world gets size 3 even when TutorialWorldSize gives nothing.
    CreateWorld(0, -1, position.TierCount() == 1 && position.WorldCount() == 1 ? kFirstWorldSize : -1);
}

void WorldManager::OnWorldDataDeleted() {
    if (!IsBuilt())
        return;
    // An overkill on its way would put the old counters back.
    DestroyCoroutine(this, hitAll);
    GetNewBiome(0, true);
    CreateWorld(0, -1, kFirstWorldSize);
}

void WorldManager::OnWorldCountChanged() {
    if (IsBuilt())
        CreateWorld(kSecondsBetweenWorlds, -1, -1);
}

void WorldManager::OnTierCountChanged() {
    // A creation fills its world two frames after its start at the earliest, so a biome drawn in
    // the same frame as a change of world is still in time for it.
    if (IsBuilt())
        GetNewBiome(-1, false);
}

void WorldManager::GetNewBiome(int biomeID, bool load) {
    BiomesList& biomes = *BiomesList::Instance();
    Base::Ref<Biome> biome =
        biomeID == -1 ? biomes.GetNewBiomeAtCurrentTier(currentBiome) : biomes.GetBiomeByID(biomeID);
    // With nothing found the current biome stays. Before there is one, biome 0 serves, and it must
    // exist because the result is dereferenced below.
    if (!biome)
        biome = currentBiome ? currentBiome : biomes.GetBiomeByID(0);
    currentBiome = biome;
    WorldData::Instance()->SetBiomeID(biome->biomeID);
    onBiomeSet.Raise(*biome, load);
}

// ---- Coming and going

void WorldManager::CreateWorld(float delay, int biomeID, int size) {
    DestroyCoroutine(this, appearance);
    DestroyCoroutine(this, hiding);
    // A tutorial size overrides the caller's; a boss ignores both and takes the whole grid.
    StopAndStartCoroutine(this, creation, CoCreateWorld(delay, biomeID, TutorialWorldSize().value_or(size)));
}

Engine::Routine WorldManager::CoCreateWorld(float delay, int biomeID, int size) {
    CancelRespawnBehaviour();
    ClearCollectibleItems(true);
    // Leaving WorldDisplayed at once makes UpdateTouchHit reset the stroke while the old world is
    // still on show.
    state = WorldState::CreatingWorld;
    worldIsDisplaying = !touchEnabledWhileDisplay;
    worldCore->Hide();
    co_await NextFrame();

    // First, while the blocks that this finishes off are still paid as those of the old world.
    FinishDeaths();
    isBoss = WorldData::Instance()->IsWorldBoss();
    if (isBoss)
        currentWorldSize = gridSize;
    else
        currentWorldSize = size >= 0 ? size : DrawWorldSize();
    LiftActiveCollectibles();
    worldGroup->SetLocalScale(Base::Vec3(0));
    worldGroup->SetActive(false);
    co_await NextFrame();

    FillWorld(biomeID);
    // Read together with the fill, so a toggle during the delay does not change whether the
    // feedback below follows.
    const bool goldenBoostOnWorldCreation = GameManager::Instance()->GoldenTouchEnabled();
    co_await Seconds(delay);

    // A routine of its own, so the golden feedback can come while the world is still growing.
    StopAndStartCoroutine(this, appearance, WorldCreationBump());
    if (goldenBoostOnWorldCreation) {
        co_await Seconds(goldenBoostedFeedbackDelay);
        SetAllVoxelsGoldenBoosted();
    }
}

void WorldManager::FillWorld(int biomeID) {
    WorldData& position = *WorldData::Instance();
    _worldInfo = GenerateNewWorldInfo(position.TierCount(), position.WorldCount(), currentWorldSize, isBoss);
    if (biomeID >= 0)
        GetNewBiome(biomeID, false);
    else if (!currentBiome)
        GetNewBiome(position.BiomeID(), true);  // the game was loaded in the middle of a time travel
    currentTerrainMaterial = currentBiome->terrainMaterial;

    const float half = static_cast<float>(currentWorldSize) / 2;
    // Centres the cells in use on the origin of worldGroup, about which it scales and turns. With
    // a grid of 9 and a world of 4 the anchor is (-2, -7, -2): the top of the grid, at 9, comes to
    // 2, and the bottom of the world, at 5, to -2.
    worldAnchor->SetLocalPosition({-half, half - static_cast<float>(gridSize), -half});
    InitWorldVoxels(GameManager::Instance()->GoldenTouchEnabled());
    InitExtraVoxels();
    currentWorldHP = _worldInfo.hp;
    // The blocks are used again from world to world, so the stroke must not carry over from the
    // old one.
    swipe.ResetVoxelTouchedData();
    SanityCheck();
    if (isBoss)
        worldCore->Show();
    planetTimer = 0;

    // Saved once the biome is settled, so its ID goes along. The event comes last, when listeners
    // can read a filled world.
    position.SaveData();
    onWorldCreated.Raise(*this);
}

Engine::Routine WorldManager::WorldCreationBump() {
    DestroyCoroutine(this, hiding);
    worldGroup->SetActive(true);
    // Set before the growth, so a growing world can already be hit unless worldIsDisplaying holds
    // touches back.
    state = WorldState::WorldDisplayed;
    onWorldDisplayed.Raise(*this);
    HandleCollectibleSpawns();

    co_await ScaleAndTurn(worldCreationBumpCurve);
    // The curve need not end at exactly 1, so the full pose is set outright.
    PoseWorld(1);
    worldIsDisplaying = false;
}

void WorldManager::OnTimeTravelStarted() {
    // First: it pays the boss and moves the counters on, which starts a creation.
    worldCore->CancelExplosation();
    DestroyCoroutine(this, creation);
    DestroyCoroutine(this, appearance);
    CancelRespawnBehaviour();
    StopAndStartCoroutine(this, hiding, HideForTimeTravel());
}

Engine::Routine WorldManager::HideForTimeTravel() {
    co_await Seconds(kSecondsBeforeHiding);
    co_await ScaleAndTurn(timeTravelHideCurve);
    ClearCollectibleItems(false);
    state = WorldState::TimeTraveling;
    FinishDeaths();
    LiftActiveCollectibles();
    worldGroup->SetActive(false);
    onWorldHiddenForTimeTravel.Raise();
}

Engine::Routine WorldManager::ScaleAndTurn(Base::Curve curve) {
    // Time moves on before each pose. A duration of 1 with frames of 0.4 s gives poses at 0.4, 0.8
    // and 1.2; a duration of 0 gives none.
    for (float time = 0; time < curve.Duration();) {
        time += Engine::Time::Delta();
        PoseWorld(curve.Evaluate(time));
        co_await NextFrame();
    }
}

void WorldManager::PoseWorld(float grown) {
    worldGroup->SetLocalScale(Base::Vec3(grown));
    // Growth 0 is turned to -90 degrees, 0.5 to -45 and 1 to 0; a curve that rises to 1.1 swings
    // past to 9.
    worldGroup->SetLocalEulerAngles({0, grown * 90 - 90, 0});
}

// Switching the world off would cut these deaths short of the event that pays for them.
void WorldManager::FinishDeaths() {
    // The blocks first: their deaths start those of their toppings.
    for (const Base::Ref<TerrainVoxel>& voxel : cacheVoxels)
        voxel->FinishDeath();
    for (const Base::Ref<ExtraVoxel>& topping : cacheExtraVoxels)
        topping->FinishDeath();
}

}  // namespace Game
