/*
 * Listens to the world's events and turns them into gold, shards and statistics. Most payments
 * take a snapshot of the current boosts, biome and bonuses as an Earnings, let it compute the
 * amount and add that to the player. The biome flags and the current tier's shards are kept
 * between events, so they must be up to date before a payment reads them. The end of the file
 * holds the odds and rewards of eggs and TLE items.
 */
#include "Game/Core/GameManager.h"

#include "Game/Core/Earnings.h"
#include "Game/Data/Design/GameParametersData.h"
#include "Game/Data/Design/GameProgressionData.h"
#include "Game/Data/Design/GemstonesParametersData.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/Statistics/StatisticsData.h"
#include "Game/Data/WorldData.h"
#include "Game/Events/TLEParametersData.h"
#include "Game/Pets/Eggs/EggReward.h"
#include "Game/Pets/Roster/PetsList.h"
#include "Game/PowerUps/Runes/RunesList.h"
#include "Game/World/Biomes/Biome.h"
#include "Game/World/Boss/WorldCore.h"
#include "Game/World/Collectibles/Egg.h"
#include "Game/World/Voxels/ExtraVoxel.h"
#include "Game/World/Voxels/TerrainVoxel.h"
#include "Game/World/WorldManager.h"
#include "Hollowpine/Extensions/BigIntegerExtensions.h"

namespace Game {

using Base::BigInteger;

namespace {

// A voxel without a gemstone gets a multiplier of 0, from which Earnings computes no extra gold
// and so no shards.
Earnings::Block BlockOf(const TerrainVoxel& voxel) {
    const auto* gemstone = voxel.GetGemstoneParameter();
    return {voxel.Gold(), gemstone ? gemstone->goldMultiplier : 0, voxel.IsGoldenBoostedBlock()};
}

BigInteger ShardsOfTier(int tier) {
    return DesignData().GetGameProgression()->ComputeShardsEarningsPerTier(tier);
}

void AddShards(const BigInteger& amount) {
    PlayerData::Instance()->AddShards(amount);
}

// Eggs and TLE items share this factor, so doubling the egg rate doubles both.
int SpawnRateFactor() {
    return PlayerData::Instance()->EggSpawnRateDoubled() ? 2 : 1;
}

}  // namespace

// Each event added here has its match in RemoveEarningsListeners. A new one needs both, or it
// would go on calling the manager after the others have stopped.
void GameManager::AddEarningsListeners() {
    WorldData::onTierSkipped.Add(this, &GameManager::OnTierSkipped);
    WorldManager::onWorldDestroyed.Add(this, &GameManager::OnWorldDestroyed);
    WorldManager::onExtraVoxelDeath.Add(this, &GameManager::OnExtraVoxelDeath);
    WorldManager::onVoxelHit.Add(this, &GameManager::OnVoxelHit);
    WorldManager::onHit.Add(this, &GameManager::OnHit);
    WorldManager::onBiomeSet.Add(this, &GameManager::OnBiomeSet);
    WorldManager::onUndisplayedBlocksDestroyed.Add(this, &GameManager::OnUndisplayedBlocksDestroyed);
    TerrainVoxel::onTerrainVoxelDeath.Add(this, &GameManager::OnTerrainVoxelDeath);
    WorldCore::onWorldCoreExplosion.Add(this, &GameManager::OnWorldCoreExplosion);
    CollectibleItem::onCollectibleStartCollect.Add(this, &GameManager::OnCollectibleStartCollect);
    CollectibleItem::onCollectibleCollected.Add(this, &GameManager::OnEggCollected);
}

void GameManager::RemoveEarningsListeners() {
    WorldData::onTierSkipped.RemoveAll(this);
    WorldManager::onWorldDestroyed.RemoveAll(this);
    WorldManager::onExtraVoxelDeath.RemoveAll(this);
    WorldManager::onVoxelHit.RemoveAll(this);
    WorldManager::onHit.RemoveAll(this);
    WorldManager::onBiomeSet.RemoveAll(this);
    WorldManager::onUndisplayedBlocksDestroyed.RemoveAll(this);
    TerrainVoxel::onTerrainVoxelDeath.RemoveAll(this);
    WorldCore::onWorldCoreExplosion.RemoveAll(this);
    CollectibleItem::onCollectibleStartCollect.RemoveAll(this);
    CollectibleItem::onCollectibleCollected.RemoveAll(this);
}

// Built anew for each call, so a boost or bonus that changes counts from the next payment on. The
// golden bonus of a displayed block includes what the pets add, while that of unseen blocks is the
// golden touch's own percent and applies only while it is enabled.
Earnings GameManager::GetEarnings() const {
    return {
        .tierShards = currentTierShards,
        .shardFactor = GetShardFactor(),
        .isGoldBoosted = goldBoostEnabled,
        .isOnGoldBiome = isOnGoldBiome,
        .isOnShardsBiome = isOnShardsBiome,
        .goldenBlockBonus =
            goldenTouchExtraValuePercent + PetsGoldenTouchExtraValuePercent() + PetsAllPowerUpsExtraStrengthPercent(),
        .unseenGoldenBonus = goldenTouchEnabled ? goldenTouchExtraValuePercent : 0,
        .gemstoneBonus = GemstoneEarningsMultiplier(),
        .gemstoneShardShare = GemstonesEarningsPercentGeneratesShards(),
        .bossGoldBonus = BossGoldExtraPercent(),
        .toppingGoldShare = WorldToppingGeneratesWorldGoldPercent(),
        .specialBiomeBonus = AllSpecialBiomeEffectsExtraPercent(),
        .shardBonus = ShardEarningsExtraPercent(),
    };
}

// The shards of the current tier are read from this stored amount, so after a move to another tier
// payments keep using the old one until this runs again.
void GameManager::RefreshCurrentTierShards() {
    currentTierShards = ShardsOfTier(WorldData::Instance()->TierCount());
}

// The design factor needs both boosts at once; either one alone leaves shards at 1.
int GameManager::GetShardFactor() const {
    return goldBoostEnabled && damageBoostEnabled
               ? DesignData().GetGameParametersData()->allTempBoosActivatedShardFactor
               : 1;
}

// Gold goes through here so that the balance and the overall total grow together. Adding it to
// PlayerData directly would leave the statistic behind.
void GameManager::AddGold(const BigInteger& amount) {
    PlayerData::Instance()->AddGold(amount);
    StatisticsData::Instance()->AddOverallGoldEarned(amount);
}

// A null voxel earns 0, as in the three getters below. Whether it is a boss is asked at the time
// of the call, not when the voxel was made.
BigInteger GameManager::GetTotalGoldEarningsFromVoxel(Base::Ref<TerrainVoxel> voxel) const {
    return voxel ? GetEarnings().BlockGold(BlockOf(*voxel), WorldManager::Instance()->IsBoss()) : 0;
}

BigInteger GameManager::GetTotalShardEarningsFromVoxel(Base::Ref<TerrainVoxel> voxel) const {
    return voxel ? GetEarnings().BlockShards(BlockOf(*voxel)) : 0;
}

BigInteger GameManager::GetTotalGoldEarningsFromExtraVoxel(Base::Ref<ExtraVoxel> voxel) const {
    return voxel ? GetEarnings().ToppingGold(WorldManager::Instance()->WorldGoldValue()) : 0;
}

BigInteger GameManager::GetTotalShardEarningsFromExtraVoxel(Base::Ref<ExtraVoxel> voxel) const {
    return voxel ? GetEarnings().ShareOfTierShards(WorldToppingGeneratesWorldShardsPercent()) : 0;
}

BigInteger GameManager::GetShardEarningsFromCurrentTierShardsPercentage(int percentage) const {
    return GetEarnings().ShareOfTierShards(percentage);
}

BigInteger GameManager::GetShardsGatheredFromShardsBiome() const {
    return GetEarnings().ShardsBiomeWorld();
}

// The three bonuses compound, each rounded before the next. With 10 percent from runes, 5 active
// and 5 passive, 1000 gold becomes 1100, 1155 and then 1213, where a single 20 percent would give
// 1200.
BigInteger GameManager::GetOverallVoxelEarningsAtTier(int tier) {
    constexpr auto kEffect = StatEffect::Effect::WorldGoldValueExtraPercent;
    const PetsList& roster = *PetsList::Instance();
    BigInteger gold = DesignData().GetGameProgression()->ComputeWorldGoldEarningsAtTier(tier);
    gold = Hollowpine::PlusPercent(gold, RunesList::Instance()->GetStatEffectBigOverallValue(kEffect));
    gold = Hollowpine::PlusPercent(gold, roster.GetActiveStatEffectOverallValue(kEffect));
    return Hollowpine::PlusPercent(gold, roster.GetPassiveStatEffectOverallValue(kEffect));
}

void GameManager::OnTerrainVoxelDeath(TerrainVoxel& voxel, AttackHit::Origin origin) {
    AddGold(GetTotalGoldEarningsFromVoxel(voxel));
    AddShards(GetTotalShardEarningsFromVoxel(voxel));
    StatisticsData& statistics = *StatisticsData::Instance();
    statistics.IncreaseBlocksDestroyed();
    if (origin == AttackHit::Origin::PowerUp)
        statistics.IncreasePowerUpsBlocksDestroyed();
    if (voxel.IsGemstoneBlock())
        statistics.IncreaseGemstonesBlocksDestroyed();
}

void GameManager::OnExtraVoxelDeath(ExtraVoxel& voxel, AttackHit::Origin) {
    AddGold(GetTotalGoldEarningsFromExtraVoxel(voxel));
    AddShards(GetTotalShardEarningsFromExtraVoxel(voxel));
}

void GameManager::OnVoxelHit() {
    StatisticsData::Instance()->IncreaseBlocksHit();
}

void GameManager::OnHit(const AttackHit& hit) {
    StatisticsData& statistics = *StatisticsData::Instance();
    if (hit.m_AttackDamage.IsCriticalHit())
        statistics.IncreaseCriticalHits();
    statistics.AddTotalDamage(hit.m_AttackDamage.m_Damage);
}

void GameManager::OnBiomeSet(Biome& biome, bool load) {
    // The flags are set for a loaded biome too, because later payments depend on them. Only the
    // statistics are skipped, so loading a save does not count the same biome again.
    isOnGoldBiome = biome.IsGoldBiome();
    isOnShardsBiome = biome.IsShardsBiome();
    if (load)
        return;
    StatisticsData::Instance()->IncreaseBiomeFound(biome.biomeID);
    if (biome.IsSpecialBiome())
        StatisticsData::Instance()->IncreaseSpecialBiomeEncountered();
}

// A boss world gets no shards here; OnWorldCoreExplosion makes its own payment, with the shards
// biome included. Paying in both places would reward the boss twice.
void GameManager::OnWorldDestroyed(int /*world*/, int /*tier*/, bool isBoss, int /*seconds*/) {
    StatisticsData::Instance()->IncreasePlanetsDestroyed();
    if (isBoss)
        StatisticsData::Instance()->IncreaseBossesDefeated();
    else if (isOnShardsBiome)
        AddShards(GetShardsGatheredFromShardsBiome());
}

// Pays in one go for blocks that were never displayed. The gold of one block is settled first and
// then multiplied: with 1000 gold, 300 blocks in the world and 120 destroyed, each is worth 3 and
// the payment is 360 before bonuses. The tier comes from the event, since the world passed over
// need not be in the current one.
void GameManager::OnUndisplayedBlocksDestroyed(const DestroyedWorldBlocks& blocks, int worldBlockCount,
                                               AttackHit::Origin origin) {
    const Earnings earnings = GetEarnings();
    const BigInteger each =
        earnings.UnseenBlockGold(GetOverallVoxelEarningsAtTier(blocks.tier), worldBlockCount, blocks.isBoss);
    StatisticsData& statistics = *StatisticsData::Instance();
    statistics.AddBlocksDestroyed(blocks.destroyedBlocksAmount);
    if (origin == AttackHit::Origin::PowerUp)
        statistics.AddPowerUpsBlocksDestroyed(blocks.destroyedBlocksAmount);
    AddGold(each * blocks.destroyedBlocksAmount);

    if (!blocks.worldDestroyed)
        return;
    statistics.IncreasePlanetsDestroyed();
    // Computed from the event's tier rather than from currentTierShards, and without the biome's
    // factor.
    if (blocks.isBoss)
        AddShards(earnings.Shards(ShardsOfTier(blocks.tier)));
}

// The snapshot is taken and the shards are paid before the position moves, so the payment belongs
// to the tier that was just beaten. A warp pays for its whole leap: from tier 40 with a biome
// bonus of 25, it leaps 11 tiers and the range runs from 40 to 51. The world count goes up last,
// on either path.
void GameManager::OnWorldCoreExplosion(WorldCore&, int tier, Biome& biome) {
    const Earnings earnings = GetEarnings();
    WorldData& position = *WorldData::Instance();
    if (biome.IsWarpBiome()) {
        const int leap = earnings.WarpTiers();
        AddShards(earnings.Shards(DesignData().GetGameProgression()->ComputeShardsEarningsPerTier(tier, tier + leap)));
        position.AddTierCount(leap);
        StatisticsData::Instance()->IncreaseTierSkipped(leap);
        onWarp.Raise();
    } else {
        AddShards(biome.IsShardsBiome() ? earnings.ShardsBiomeWorld() : earnings.Shards(currentTierShards));
    }
    position.IncreaseWorldCount(biome.IsWarpBiome(), TierSkipChance());
}

// Pays the new tier's shards with the usual bonus and factor, but without a shards biome's
// doubling. The amount is computed from the tier it is given, so it does not depend on
// currentTierShards having been refreshed.
void GameManager::OnTierSkipped(int newTier) {
    AddShards(GetEarnings().Shards(ShardsOfTier(newTier)));
    StatisticsData::Instance()->IncreaseTierSkipped(1);
}

void GameManager::OnCollectibleStartCollect(const CollectibleItem& item) {
    // An egg that an owned pet receives is counted by that pet.
    if (const auto* egg = dynamic_cast<const Egg*>(&item); egg && !egg->GetPetData()->IsUnlocked())
        StatisticsData::Instance()->IncreaseEggsCollected();
}

// The event comes for other collectibles too, so eggs are picked out by type. Without a percent
// from the bonuses an egg pays no shards.
void GameManager::OnEggCollected(const CollectibleItem& item) {
    const int percent = WorldEggGeneratesShardsPercent();
    if (item.CollectibleType() == CollectibleItem::CollectibleTypeEnum::Egg && percent > 0)
        AddShards(GetShardEarningsFromCurrentTierShardsPercentage(percent));
}

// The extra is a percentage of the base, not points on top of it: a base of 8 with 25 extra gives
// 10, and 20 when the rate is doubled. The result is not capped at 100.
float GameManager::GetEggSpawnProbabilityPercent() const {
    const auto base = static_cast<float>(DesignData().GetGameParametersData()->eggProbability);
    const float extra = static_cast<float>(WorldEggSpawnExtraProbability()) / 100 * base;
    return (base + extra) * static_cast<float>(SpawnRateFactor());
}

// Empty when no unlocked pet fits the tier and the nest, which is asked first because the random
// pick needs a candidate. Otherwise the reward is a single egg.
std::optional<EggReward> GameManager::GetEggRewardAtTier(int tier, bool isMysticNest) {
    const PetsList& roster = *PetsList::Instance();
    if (!roster.HasAtLeastOneUnlockedPetAtTier(tier, isMysticNest))
        return std::nullopt;
    return EggReward(roster.GetRandomUnlockedPetDataAtTier(tier, isMysticNest), 1);
}

// Keeps one entry for each pet: a second reward for the same pet raises the count of the first, so
// 2 eggs and 1 more become one entry of 3.
void GameManager::AddEggReward(std::vector<EggReward>& rewards, const EggReward& reward) {
    const auto found = std::ranges::find(rewards, reward.petData, &EggReward::petData);
    if (found == rewards.end())
        rewards.push_back(reward);
    else
        found->IncreaseEggCount(reward.eggCount);
}

int GameManager::GetTLEItemProbabilityAtTier(int tier) {
    return DesignData().GetTLEParametersData()->TLEItemSpawnChanceRate.GetValueAtStep(tier) * SpawnRateFactor();
}

int GameManager::GetTLEItemRandomIndex() {
    return DesignData().GetTLEParametersData()->GetTLEItemRandomIndex();
}

int GameManager::GetTLEItemDestroyedReward(int index) {
    return DesignData().GetTLEParametersData()->GetTLEItemRewardAmount(index);
}

}  // namespace Game
