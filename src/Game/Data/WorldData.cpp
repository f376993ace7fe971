/*
 * Steps the player's position forward and back through worlds and tiers, and saves and restores
 * it. IncreaseWorldCount and DecreaseWorldCount carry over between tiers, and go through the
 * setters, which clamp and raise events. Loading and resetting write the fields directly without
 * the change events, so a listener has to read the position afresh after them.
 */
#include "Game/Data/WorldData.h"

#include "Base/Maths.h"
#include "Base/Random.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/Design/WorldParametersData.h"
#include "Game/Data/Saving/BaseData.h"
#include "Game/World/Biomes/BiomesList.h"

namespace Game {
namespace {

int WorldsPerTier() {
    return DesignData().GetWorldParametersData()->worldsPerTier;
}

// The lower bound is applied last, so the result is at least 1 even if the design gives a tier no
// worlds. With 10 worlds, 14 becomes 10 and 0 becomes 1.
int ClampWorld(int world) {
    return std::max(std::min(world, WorldsPerTier()), 1);
}

// The comparison is strict and the draw starts at 0, so a chance of 0 or less never succeeds.
bool Roll(int chancePercent) {
    return Base::Random::Range(0, 100) < chancePercent;
}

}  // namespace

REGISTER(WorldData)

bool WorldData::IsWorldBoss() const {
    return worldCount == WorldsPerTier();
}

void WorldData::SetTierCount(int count, bool /*fireEvent*/) {
    tierCount = std::max(count, 1);
    onTierCountChanged.Raise(*this);
}

// A sum past the largest int wraps to a negative number, which SetTierCount then turns into tier
// 1.
void WorldData::AddTierCount(int count, bool fireEvent) {
    SetTierCount(Base::WrappingAdd(tierCount, count), fireEvent);
}

void WorldData::SetWorldCount(int count) {
    worldCount = ClampWorld(count);
    onWorldCountChanged.Raise(*this);
}

void WorldData::IncreaseWorldCount(bool warp, int tierSkipChance) {
    if (!IsWorldBoss()) {
        SetWorldCount(worldCount + 1);
        return;
    }
    if (!warp)
        TrySkipTier(tierSkipChance);
    // Tier before world: listeners of onTierCountChanged still see the boss's world number. From
    // the boss of tier 3, a successful skip makes tier 4, this line tier 5, and the next line
    // world 1.
    IncreaseTierCount();
    SetWorldCount(1);
}

void WorldData::DecreaseWorldCount() {
    if (tierCount < 2 || worldCount != 1) {
        // In world 1 of tier 1 this asks for world 0, which is clamped back to 1; the event is
        // raised all the same.
        SetWorldCount(worldCount - 1);
        return;
    }
    DecreaseTierCount();
    SetWorldCount(WorldsPerTier());
}

void WorldData::TrySkipWorld(int worldSkipChance) {
    if (worldCount >= WorldsPerTier() - 1 || !Roll(worldSkipChance))
        return;
    // Written past the setter, so onWorldCountChanged waits for the IncreaseWorldCount that
    // follows. With 10 worlds, a skip from 8 gives 9 and the increase then reaches the boss at 10;
    // from 9 no skip is tried.
    ++worldCount;
    onWorldSkipped.Raise(worldCount);
}

void WorldData::TrySkipTier(int tierSkipChance) {
    if (!Roll(tierSkipChance))
        return;
    IncreaseTierCount();
    onTierSkipped.Raise(tierCount);
}

void WorldData::DeleteData(bool fireEvent) {
    DeleteSaveFile();
    ResetPosition();
    if (fireEvent)
        onWorldDataDeleted.Raise(*this);
}

SaveDictionary WorldData::GetDictionaryToSerialize() {
    return {{"biomeID", biomeID}, {"tierCount", tierCount}, {"worldCount", worldCount}};
}

SaveDictionary WorldData::DefaultDictionary() const {
    return {{"biomeID", 0}, {"tierCount", 1}, {"worldCount", 1}};
}

void WorldData::Apply(const SaveDictionary& data) {
    biomeID = BaseData::TryCastInt32(data.At("biomeID"), 0);
    if (biomeID < 0 || biomeID >= BiomesList::Instance()->GetBiomesCount())
        biomeID = 0;
    tierCount = std::max(BaseData::TryCastInt32(data.At("tierCount"), 1), 1);
    // The clamp uses the present tier length, so a saved world 12 loads as 10 once tiers have 10
    // worlds.
    worldCount = ClampWorld(BaseData::TryCastInt32(data.At("worldCount"), 1));
}

void WorldData::ApplyNoData() {
    IBaseData::ApplyNoData();
    ResetPosition();
}

void WorldData::ResetPosition() {
    biomeID = 0;
    tierCount = 1;
    worldCount = 1;
}

}  // namespace Game
