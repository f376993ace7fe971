/*
 * Places eggs and event items on top of the world and takes them away again. A spawn draws a free
 * spot, records the item in itemSpots and then initialises it; once collected, the item gives up
 * its spot, and an egg also goes back to the pool. There is one slot for each column of the grid,
 * in the same order as the toppings. Eggs are reused through _eggPool and _activeEggs, while event
 * items are instantiated each time and only tracked so that they can be lifted out of a finished
 * world.
 */
#include "Game/World/WorldManager.h"

#include "Base/Log.h"
#include "Base/Random.h"
#include "Engine/Assets/Template.h"
#include "Game/Core/GameManager.h"
#include "Game/Data/Design/GameParametersData.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/WorldData.h"
#include "Game/Events/TLEManager.h"
#include "Game/Events/TLEParametersData.h"
#include "Game/Pets/PetData.h"
#include "Game/Pets/Roster/PetsList.h"
#include "Game/World/Biomes/Biome.h"
#include "Game/World/Collectibles/Egg.h"
#include "Game/World/Collectibles/TLEItem.h"
#include "Game/World/Voxels/ExtraVoxel.h"

namespace Game {

using Base::Ref;
using Base::Vec2Int;

namespace {

bool IsTutorialEggDue() {
    const GameParametersData& parameters = *DesignData().GetGameParametersData();
    const WorldData& position = *WorldData::Instance();
    return PlayerData::Instance()->CurrentFTUEState() == FTUEState::FindEgg &&
           position.TierCount() == parameters.firstEggTier && position.WorldCount() == parameters.firstEggWorld;
}

bool DrawEggChance() {
    // The draw is a whole number from 0 to 99, so 25 wins on 0 to 24, and 2.5 wins on 0, 1 and 2,
    // just as 3 would. 0 never wins and 100 always does.
    return GameManager::Instance()->GetEggSpawnProbabilityPercent() > static_cast<float>(Base::Random::Range(0, 100));
}

}  // namespace

void WorldManager::InitCollectibles() {
    // One slot per topping, so UnpackVoxelsArray must have filled cacheExtraVoxels before this
    // runs.
    itemSpots.resize(cacheExtraVoxels.size());
    for (int count = 1; count < eggPoolSize; ++count)
        _eggPool.emplace_back(InitNewEgg());
}

bool WorldManager::CollectingCollectible() {
    return CollectibleItem::ItemsInCollectingState() > 0;
}

// ---- Spots

size_t WorldManager::GetCollectibleIndexFromPosition(Vec2Int spot) const {
    // The spot's y is the grid's z. Rows are as long as the grid, not the current world, so an
    // index means the same column at every world size: with a grid of 6, spot (2, 3) is 2 + 3 * 6
    // = 20.
    return spot.x + spot.y * gridSize;
}

Ref<CollectibleItem> WorldManager::GetCollectibleItemAtPosition(Vec2Int spot) const {
    return itemSpots.at(GetCollectibleIndexFromPosition(spot));
}

void WorldManager::AddCollectibleItemAtPosition(CollectibleItem& item, Vec2Int spot) {
    if (GetCollectibleItemAtPosition(spot))
        Base::Log::Error("overlapping collectible position");
    // The newcomer takes the slot even after the error, so the former item is no longer found
    // through its spot.
    itemSpots[GetCollectibleIndexFromPosition(spot)] = item;
}

void WorldManager::RemoveCollectibleItemAtPosition(Vec2Int spot) {
    itemSpots[GetCollectibleIndexFromPosition(spot)] = {};
}

std::vector<Vec2Int> WorldManager::GetAvailableItemSpots() const {
    std::vector<Vec2Int> spots;
    // A world smaller than the grid starts at x = 0 and z = 0, so its columns are those below
    // currentWorldSize on both axes.
    for (int y = 0; y < currentWorldSize; ++y) {
        for (int x = 0; x < currentWorldSize; ++x) {
            if (!GetCollectibleItemAtPosition({x, y}))
                spots.emplace_back(x, y);
        }
    }
    return spots;
}

std::optional<Vec2Int> WorldManager::GetRandomAvailableItemSpot() const {
    const std::vector<Vec2Int> spots = GetAvailableItemSpots();
    if (spots.empty())
        return {};
    // Range leaves out its upper bound, so the size itself is the right limit: 3 spots give 0, 1
    // or 2.
    return spots[Base::Random::Range(0, static_cast<int>(spots.size()))];
}

void WorldManager::ClearCollectibleItems(bool collect) {
    for (Ref<CollectibleItem>& spot : itemSpots) {
        // The slot is emptied before the item is told anything, so code that the item calls back
        // finds it free already. An item past the Available state loses its slot too, but is
        // otherwise left alone.
        const Ref<CollectibleItem> item = std::exchange(spot, {});
        if (!item || item->State() != CollectibleItem::CollectibleState::Available)
            continue;
        if (collect)
            item->StartCollecting();
        else
            item->InterruptAndHide();
    }
}

void WorldManager::OnCollectibleDisplay(CollectibleItem& item) {
    // The topping of the same column gives way to the item. Index -1 stands for no topping, as in
    // InitExtraVoxels.
    ExtraVoxel& topping = ExtraVoxelAt(item.Spot().x, item.Spot().y);
    topping.SetDisplayIndex(-1);
    topping.Hide();
}

void WorldManager::OnCollectibleCollected(CollectibleItem& item) {
    // The spot may already hold the next world's item.
    if (GetCollectibleItemAtPosition(item.Spot()) == &item)
        RemoveCollectibleItemAtPosition(item.Spot());
    // Only eggs have a pool; entries of vanished event items are dropped from their list later.
    if (auto* egg = dynamic_cast<Egg*>(&item))
        ReturnEgg(*egg);
}

// ---- Eggs

void WorldManager::HandleCollectibleSpawns() {
    SpawnEggIfNeeded();
    SpawnTLEItemsIfNeeded();
}

void WorldManager::SpawnEggIfNeeded() {
    // The first case that holds wins, so a call places one egg at most, and the chance is drawn
    // only when neither the biome nor the tutorial decides.
    if (currentBiome->IsEggsBiome()) {
        InitRandomEggAtRandomPosition(GetEgg(), true);
    } else if (IsTutorialEggDue()) {
        const int petID = DesignData().GetGameParametersData()->firstEggPetDataID;
        Egg& egg = GetEgg();
        // The tutorial's spot is fixed rather than drawn: the corner with the highest x and z = 0,
        // which is (3, 0) in a world of size 4.
        InitEggAtPosition(egg, PetsList::Instance()->GetPetDataByID(petID), {currentWorldSize - 1, 0});
        egg.SetUnlockPet(true);
    } else if (PlayerData::Instance()->IsFTUECompleted() && DrawEggChance()) {
        InitRandomEggAtRandomPosition(GetEgg(), false);
    } else {
        HideAllEggs();
    }
}

void WorldManager::InitEggAtPosition(Egg& egg, Ref<PetData> pet, Vec2Int spot) {
    AddCollectibleItemAtPosition(egg, spot);
    egg.InitEgg(pet, spot.x, spot.y);
}

void WorldManager::InitEggAtRandomPosition(Egg& egg, Ref<PetData> pet) {
    if (const auto spot = DrawEggSpot())
        InitEggAtPosition(egg, std::move(pet), *spot);
}

void WorldManager::InitRandomEggAtPosition(Egg& egg, bool mysticNest, Vec2Int spot) {
    const PetsList& pets = *PetsList::Instance();
    const int tier = WorldData::Instance()->TierCount();
    if (!pets.HasAtLeastOneUnlockedPetAtTier(tier, mysticNest))
        return Base::Log::Error("No Unlocked Pet at tier {} to spawn an egg!", tier);
    InitEggAtPosition(egg, pets.GetRandomUnlockedPetDataAtTier(tier, mysticNest), spot);
}

void WorldManager::InitRandomEggAtRandomPosition(Egg& egg, bool mysticNest) {
    if (const auto spot = DrawEggSpot())
        InitRandomEggAtPosition(egg, mysticNest, *spot);
}

std::optional<Vec2Int> WorldManager::DrawEggSpot() const {
    const auto spot = GetRandomAvailableItemSpot();
    if (!spot)
        Base::Log::Error("No available spot found to spawn an egg !");
    return spot;
}

// ---- The event's items

void WorldManager::SpawnTLEItemsIfNeeded() {
    if (!TLEManager::LootActive())
        return;
    const TLEParametersData& parameters = TLEManager::Instance()->GetTLEParametersData();
    int chance = parameters.TLEItemSpawnChanceRate.GetValueAtStep(WorldData::Instance()->TierCount());
    if (PlayerData::Instance()->EggSpawnRateDoubled())
        chance *= 2;
    // Draws run from 0 to 99: a chance of 30 wins on 0 to 29, doubled on 0 to 59, and one of 100
    // or more always wins.
    if (Base::Random::Range(0, 100) < chance)
        SpawnInitTLEItemAtRandomPosition();
}

void WorldManager::SpawnInitTLEItemAtRandomPosition() {
    const auto spot = GetRandomAvailableItemSpot();
    if (!spot)
        return Base::Log::Error("No available spot found to spawn an item !");
    SpawnInitTLEItemAtPosition(*spot);
}

void WorldManager::SpawnInitTLEItemAtPosition(Vec2Int spot) {
    const TLEParametersData& parameters = TLEManager::Instance()->GetTLEParametersData();
    // Tested before the item is instantiated, so that none is left standing without a reward to
    // draw.
    if (parameters.TLEItemDestroyedRewardAmount.empty())
        return Base::Log::Error("The event has no items to place on the world.");
    TLEItem& item = SpawnTLEItem();
    AddCollectibleItemAtPosition(item, spot);
    // Drawn once and used twice, so that the amount and the index given to the item belong to the
    // same reward.
    const int index = parameters.GetTLEItemRandomIndex();
    item.Init(parameters.GetTLEItemRewardAmount(index), spot, index);
}

TLEItem& WorldManager::SpawnTLEItem() {
    TLEItem& item = tleItemTemplate->Instantiate<TLEItem>(worldAnchor);
    item.Owner().SetName("TLEItem");
    Park(item);
    // References to items that are gone test false. Dropping them at each spawn keeps the list
    // from growing world after world.
    std::erase_if(_activeTLEItems, [](const Ref<TLEItem>& active) { return !active; });
    _activeTLEItems.emplace_back(item);
    return item;
}

// ---- Their pool

Egg& WorldManager::InitNewEgg() {
    Egg& egg = eggTemplate->Instantiate<Egg>(worldAnchor);
    egg.Owner().SetName("Egg");
    Park(egg);
    egg.Hide();
    return egg;
}

void WorldManager::Park(CollectibleItem& item) const {
    Engine::SceneObject& object = item.Owner();
    // The parent comes first, because the position, angles and scale below are relative to it.
    // This also undoes LiftActiveCollectibles, which moves items out of the anchor. A height of
    // gridSize is one above the top layer of blocks, at gridSize - 1.
    object.SetParent(worldAnchor);
    object.SetLocalPosition({0, gridSize, 0});
    object.SetLocalEulerAngles(Base::Vec3(0));
    object.SetLocalScale(Base::Vec3(1));
}

Egg& WorldManager::GetEgg() {
    if (_eggPool.empty())
        _eggPool.emplace_back(InitNewEgg());
    // The active list takes its reference before the pool drops its own, so the egg is held
    // throughout. It stays there until ReturnEgg.
    _activeEggs.push_back(_eggPool.back());
    _eggPool.pop_back();
    return *_activeEggs.back();
}

void WorldManager::ReturnEgg(Egg& egg) {
    Park(egg);
    // Only an egg that was still active goes back, so returning one twice cannot put it in the
    // pool twice.
    if (std::erase(_activeEggs, &egg) > 0)
        _eggPool.emplace_back(egg);
}

// One that is being collected hides itself, when its animation is over.
void WorldManager::HideAllEggs() {
    for (const Ref<Egg>& egg : _activeEggs) {
        if (egg->State() != CollectibleItem::CollectibleState::Collecting)
            egg->Hide();
    }
}

// Out of the group, which is about to shrink and be switched off, so that they can finish being collected.
void WorldManager::LiftActiveCollectibles() {
    // The loop below dereferences each item, so the vanished ones have to go first.
    std::erase_if(_activeTLEItems, [](const Ref<TLEItem>& item) { return !item; });
    const auto lift = [this](CollectibleItem& item) {
        Engine::SceneObject& object = item.Owner();
        object.SetParent(worldGroup->Parent(), true);
        // Read after the change of parent, so that it is in the new parent's terms; only the
        // height is replaced.
        Base::Vec3 position = object.LocalPosition();
        // The cast keeps the half: a size of 5 gives 2.5, where whole numbers would give 2.
        position.y = static_cast<float>(currentWorldSize) / 2;
        object.SetLocalPosition(position);
        object.SetLocalScale(Base::Vec3(1));
    };
    for (const Ref<Egg>& egg : _activeEggs)
        lift(*egg);
    for (const Ref<TLEItem>& item : _activeTLEItems)
        lift(*item);
}

}  // namespace Game
