#pragma once

#include "Base/Curve.h"
#include "Base/Event.h"
#include "Game/World/AttackHit.h"
#include "Game/World/SwipeSampler.h"
#include "Game/World/WorldSkip.h"
#include "Hollowpine/Core/Singleton.h"

namespace Hollowpine {
struct TouchInfo;
}

namespace Game {

class Biome;
class CameraBehaviour;
class CollectibleItem;
class DestructibleVoxel;
class Egg;
class TLEItem;
class ExtraVoxel;
class PetData;
class TerrainVoxel;
class TouchManager_Orbix;
class VoxelTileMapping;
class WorldCore;

struct WorldManagerEvent {
    static inline Base::Event<const PetAttackHit&, TerrainVoxel&> onPetAttackHitVoxel;  // for each block damaged
};

// The planet in front of the camera, from its creation through its hits to its death and the next one. Every world is
// cut from one grid of blocks, as large as a boss, and all share the grid's top layer.
// Each topic below has a source file of its own, WorldManager.Topic.cpp.
class WorldManager : public Hollowpine::Singleton<WorldManager> {
public:
    using GeneratedWorldInfo = Game::GeneratedWorldInfo;
    using DestroyedWorldBlocks = Game::DestroyedWorldBlocks;
    using NewWorldSkipInfo = Game::NewWorldSkipInfo;
    using Voxels = std::vector<Base::Ref<TerrainVoxel>>;

    // Only a displayed world takes hits.
    enum class WorldState { CreatingWorld, WorldDisplayed, DestroyingWorld, DestroyingBoss, TimeTraveling };

    static inline Base::Event<Biome&, bool> onBiomeSet;               // true when it was restored, not drawn
    static inline Base::Event<WorldManager&> onWorldCreated;          // filled, and still hidden
    static inline Base::Event<WorldManager&> onWorldDisplayed;        // as it starts to grow in
    static inline Base::Event<int, int, bool, int> onWorldDestroyed;  // world, tier, is a boss, seconds that it took
    static inline Base::Event<> onWorldHiddenForTimeTravel;
    static inline Base::Event<int> onGoldenTouchWorldFeedback;  // the world's size

    static inline Base::Event<const AttackHit&> onHit;  // once for each hit
    // For each block that a hit damages, with the outward normal of the face that it struck.
    static inline Base::Event<DestructibleVoxel&, const AttackHit&, Base::Vec3> onVoxelHit;
    // For the first block of an aimed hit, and for every block of a hit on all.
    static inline Base::Event<DestructibleVoxel&, const AttackHit&> onHitApplied;
    static inline Base::Event<ExtraVoxel&, AttackHit::Origin> onExtraVoxelDeath;
    // A batch that an overkill passed over, and the block count of the world that it struck.
    static inline Base::Event<const DestroyedWorldBlocks&, int, AttackHit::Origin> onUndisplayedBlocksDestroyed;

    // ---- Life cycle (WorldManager.cpp) ----------------------------------------------------------------------------
public:
    // Once, before GameManager::onGameLoaded. Builds the grid, the boss core and the eggs.
    void Init();
    // A biome of -1 keeps the current one, and a size of -1 draws one. A creation under way starts over.
    void CreateWorld(int biomeID) { CreateWorld(0, biomeID, -1); }
    void CreateWorld(float delay, int biomeID, int size);
    // -1 draws the biome of the current tier.
    void GetNewBiome(int biomeID, bool load);

    WorldState State() const { return state; }
    bool IsBoss() const { return isBoss; }
    bool IsStunned() const { return isStunned; }
    const Base::Ref<Biome>& CurrentBiome() const { return currentBiome; }
    int CurrentWorldSize() const { return currentWorldSize; }
    const Base::BigInteger& CurrentWorldHP() const { return currentWorldHP; }
    bool CurrentWorldIsAlive() const { return currentWorldHP > 0; }
    // What the world started with.
    const Base::BigInteger& WorldHP() const { return _worldInfo.hp; }
    const Base::BigInteger& WorldGoldValue() const { return _worldInfo.gold; }
    // Half the diagonal of a face, and of the cube.
    float WorldRadius2() const;
    float WorldRadius3() const;
    static int WorldBossSize();
    static int WorldMinSize();
    static int WorldMaxSize();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

    void OnGameLoaded();
    void OnWorldDataDeleted();
    void OnWorldCountChanged();
    void OnTierCountChanged();
    void OnTimeTravelStarted();

    Engine::Routine CoCreateWorld(float delay, int biomeID, int size);
    void FillWorld(int biomeID);
    Engine::Routine WorldCreationBump();
    Engine::Routine HideForTimeTravel();
    Engine::Routine ScaleAndTurn(Base::Curve curve);
    void PoseWorld(float grown);
    void FinishDeaths();

    Engine::Ref<Engine::SceneObject> worldGroup;   // scaled and turned
    Engine::Ref<Engine::SceneObject> worldAnchor;  // below it: centres the cells in use
    Engine::Ref<Engine::Template> worldCoreTemplate;
    Base::Curve worldCreationBumpCurve = Base::Curve::Linear(0, 0, 1, 1);
    Base::Curve timeTravelHideCurve = Base::Curve::Linear(0, 1, 1, 0);
    bool touchEnabledWhileDisplay = true;

    WorldState state = WorldState::CreatingWorld;
    Base::Ref<Biome> currentBiome;
    Base::Ref<WorldCore> worldCore;
    GeneratedWorldInfo _worldInfo;
    Base::BigInteger currentWorldHP;
    int currentWorldSize = 0;
    float planetTimer = 0;
    bool isBoss = false;
    bool worldIsDisplaying = false;
    Engine::RoutineHandle creation;
    Engine::RoutineHandle appearance;
    Engine::RoutineHandle hiding;

    // ---- Generation -----------------------------------------------------------------------------------------------
public:
    static float GetWorldHPReductionPercent(bool worldIsBoss);
    static Base::BigInteger GetWorldGoldValue(int tier);
    static GeneratedWorldInfo GenerateNewWorldInfo(int tier, int world, bool worldIsBoss, bool useMinValues);
    static GeneratedWorldInfo GenerateNewWorldInfo(int tier, int world, int worldSize, bool worldIsBoss);

    // The whole grid, shown or not; x runs fastest, then y, then z.
    const Voxels& CacheVoxels() const { return cacheVoxels; }
    const std::vector<Base::Ref<ExtraVoxel>>& CacheExtraVoxels() const { return cacheExtraVoxels; }
    // Null outside the grid.
    TerrainVoxel* VoxelAt(Base::Vec3Int cell) const;
    // Every neighbour of the cell fills its own: nothing in it can be seen.
    bool IsWalledIn(Base::Vec3Int cell) const;
    ExtraVoxel& ExtraVoxelAt(int x, int z) const;
    // The blocks that can still be hit.
    const Voxels& VoxelsAlive() const { return voxelsAlive; }
    int VoxelsAliveCount() const { return static_cast<int>(voxelsAlive.size()); }

private:
    static int DrawWorldSize();
    void UnpackVoxelsArray();
    bool IsBuilt() const { return gridSize > 0; }
    bool IsInWorld(Base::Vec3Int cell) const;
    bool IsOnTopLayer(const TerrainVoxel& voxel) const;
    Base::Ref<VoxelTileMapping> BiomeMappingOf(const TerrainVoxel& voxel) const;
    void InitWorldVoxels(bool goldenBoosted);
    void InitExtraVoxels();
    void SanityCheck();
    void SetNearbyOutlines(const TerrainVoxel& voxel, bool visibility);
    void RefreshBossMaterial(bool enchanted);
    void SetVoxelGoldenBoosted(TerrainVoxel& voxel, bool goldenBoosted, bool bump);
    // Also announces it.
    void SetAllVoxelsGoldenBoosted();
    void OnINeedARaiseToggle(bool goldenBoosted);

    Engine::Ref<Engine::Template> voxelTemplate;
    Engine::Ref<Engine::Template> extraVoxelTemplate;
    Engine::Ref<Engine::Material> goldenBoostedMaterial;
    Engine::Ref<VoxelTileMapping> goldenBoostedVoxelTileMapping;
    float goldenBoostedFeedbackDelay = 0.5f;

    int gridSize = 0;
    Voxels cacheVoxels;
    std::vector<Base::Ref<ExtraVoxel>> cacheExtraVoxels;
    Voxels voxelsAlive;
    Base::Ref<Engine::Material> currentTerrainMaterial;

    // ---- Swipes ---------------------------------------------------------------------------------------------------
public:
    static bool TouchCanHitWorld();

private:
    void UpdateTouchHit(const Hollowpine::TouchInfo& touch);
    void OnTouchRelease() { swipe.ResetVoxelTouchedData(); }
    std::optional<SwipeSampler::Contact> FindVoxelUnder(Base::Vec2 pixel) const;
    void ResolvePendingVoxelTouchHit();
    void TouchHitVoxel(Base::Vec3 point);

    Engine::Ref<CameraBehaviour> cameraBehaviour;
    int voxelsLayerMask = -1;

    Base::Ref<TouchManager_Orbix> touchManager;
    SwipeSampler swipe;
    std::vector<Base::Vec3> m_PendingVoxelTouchHits;

    // ---- Damage ---------------------------------------------------------------------------------------------------
public:
    // Breaks the living blocks nearest the hit's point, one after another. The caller sees to the state.
    void HitVoxel(const AttackHit& hit, Voxels* outVoxelsHit = nullptr);
    // Shares a hit among all living blocks; with `damageMultiplePlanets`, what the world cannot take goes on to those
    // that follow. Takes the place of a hit on all that is still on its way.
    void HitAll(const AttackHit& hit, bool damageMultiplePlanets);
    void GetAliveVoxelsByDistance(Base::Vec3 point, Voxels& list) const;
    Base::Ref<TerrainVoxel> GetClosestAliveVoxelFromPosition(Base::Vec3 point) const;

private:
    void OnPetAttackHit(const PetAttackHit& hit);
    void ResolvePendingPetAttackHits();
    void PetHitVoxel(PetAttackHit hit);
    void ClearPendingHits();
    void DamageAllAliveVoxels(const AttackHit& hit);
    void LowerWorldHP(const AttackHit& hit);
    Engine::Routine CoHitAll(AttackHit hit, bool damageMultiplePlanets);
    Engine::Routine CarryOverkill(Base::BigInteger* remaining, AttackHit::Origin origin);
    Engine::Routine AwaitWorld();

    std::vector<PetAttackHit> m_PendingPetAttackHits;
    Voxels m_CachedVoxelsHitByPetList;
    Voxels m_CachedAliveVoxelsByDistanceList;
    Engine::RoutineHandle hitAll;

    // ---- Destruction ----------------------------------------------------------------------------------------------
public:
    static WorldStep GetNextWorldIndiceAndNumberOfTierPassed(int startWorldIndex, int worldsToSkip);
    static NewWorldSkipInfo ComputePotentialWorldSkipFromDamage(const Base::BigInteger& damage, int startingWorldIndex,
                                                                int startingTier);
    static NewWorldSkipInfo ComputePotentialWorldSkipFromDamageAtCurrentWorld(const Base::BigInteger& damage);

private:
    void OnTerrainVoxelDeathReady(TerrainVoxel& voxel);
    void OnTerrainVoxelDeath(TerrainVoxel& voxel, AttackHit::Origin origin);
    void CheckRemainingVoxels(AttackHit::Origin origin);
    void BreakVoxel(TerrainVoxel& voxel, AttackHit::Origin origin);
    void DestroyAllVoxels(AttackHit::Origin origin);
    void EnterDestroyingState();
    void DestroyWorld();
    Engine::Routine CoKillWorld(AttackHit::Origin origin);

    // ---- Regeneration: a boss regrows its blocks unless it is stunned ----------------------------------------------
private:
    void AddRespawnVoxel(TerrainVoxel& voxel);
    Engine::Routine VoxelRespawnBehaviour();
    // Stops the regrowth; the blocks keep waiting.
    void InterruptRespawnBehaviour();
    // Also ends a stun.
    void CancelRespawnBehaviour();
    void RegrowVoxels(Base::BigInteger& bankedHP);
    void OnTerrainVoxelRespawned(TerrainVoxel& voxel);
    void OnStunStarted();
    void OnStunEnded();

    Voxels respawnVoxels;  // oldest first
    Engine::RoutineHandle regeneration;
    bool isStunned = false;

    // ---- Collectibles: a spot is a cell (x, z) of the top face -----------------------------------------------------
public:
    static bool CollectingCollectible();
    Base::Ref<CollectibleItem> GetCollectibleItemAtPosition(Base::Vec2Int spot) const;
    void AddCollectibleItemAtPosition(CollectibleItem& item, Base::Vec2Int spot);
    void RemoveCollectibleItemAtPosition(Base::Vec2Int spot);
    std::vector<Base::Vec2Int> GetAvailableItemSpots() const;
    std::optional<Base::Vec2Int> GetRandomAvailableItemSpot() const;

    Egg& GetEgg();
    void InitEggAtPosition(Egg& egg, Base::Ref<PetData> pet, Base::Vec2Int spot);
    void InitEggAtRandomPosition(Egg& egg, Base::Ref<PetData> pet);
    void InitRandomEggAtPosition(Egg& egg, bool mysticNest, Base::Vec2Int spot);
    void InitRandomEggAtRandomPosition(Egg& egg, bool mysticNest);
    // The event's items, worth and look drawn from the event's data.
    void SpawnInitTLEItemAtPosition(Base::Vec2Int spot);
    void SpawnInitTLEItemAtRandomPosition();

private:
    void InitCollectibles();
    size_t GetCollectibleIndexFromPosition(Base::Vec2Int spot) const;
    // An available item starts its collection when `collect`, and else just goes.
    void ClearCollectibleItems(bool collect);
    void HandleCollectibleSpawns();
    void SpawnEggIfNeeded();
    void SpawnTLEItemsIfNeeded();
    TLEItem& SpawnTLEItem();
    std::optional<Base::Vec2Int> DrawEggSpot() const;
    Egg& InitNewEgg();
    void Park(CollectibleItem& item) const;
    void ReturnEgg(Egg& egg);
    void HideAllEggs();
    void LiftActiveCollectibles();
    void OnCollectibleDisplay(CollectibleItem& item);
    void OnCollectibleCollected(CollectibleItem& item);

    Engine::Ref<Engine::Template> eggTemplate;
    int eggPoolSize = 3;
    Engine::Ref<Engine::Template> tleItemTemplate;

    std::vector<Base::Ref<CollectibleItem>> itemSpots;
    std::vector<Base::Ref<Egg>> _eggPool;
    std::vector<Base::Ref<Egg>> _activeEggs;
    std::vector<Base::Ref<TLEItem>> _activeTLEItems;  // a destroyed one tests false until it is swept out

    DESCRIBE(WorldManager, Singleton, worldGroup, worldAnchor, worldCoreTemplate, worldCreationBumpCurve,
             timeTravelHideCurve, touchEnabledWhileDisplay, voxelTemplate, extraVoxelTemplate, goldenBoostedMaterial,
             goldenBoostedVoxelTileMapping, goldenBoostedFeedbackDelay, cameraBehaviour, voxelsLayerMask, eggTemplate,
             eggPoolSize, tleItemTemplate, State, IsBoss, IsStunned, CurrentWorldSize, CurrentWorldHP, WorldHP,
             WorldGoldValue, VoxelsAliveCount)
};

}  // namespace Game
