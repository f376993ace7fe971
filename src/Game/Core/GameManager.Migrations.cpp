/*
 * Brings older profiles in line with changed rules for metagoals and egg prices. One step
 * compensates saves from before the metagoal update, another claims the milestones already reached
 * and grants their unlocks, and a third converts pet levels when the stored egg prices differ from
 * the current ones. Each is guarded by a condition of its own.
 */
#include "Game/Core/GameManager.h"

#include "Base/Log.h"
#include "Game/Core/PetRelevelling.h"
#include "Game/Data/AppData.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/GameVersionExtension.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/Statistics/StatisticsData.h"
#include "Game/Meta/Metagoals/MetagoalRewardDataContainer.h"
#include "Game/Pets/PetEvents.h"
#include "Game/Pets/Roster/PetsList.h"
#include "Game/PowerUps/Runes/RunesList.h"

namespace Game {
namespace {

// The migration marks a milestone's tier as claimed but collects only what passes here, so its
// rewards of other types are not handed out.
bool UnlocksSomething(const MetaReward& reward) {
    using enum MetaRewardType;
    constexpr std::array kUnlocks{UnlockPet, DailyShopDealSlot, UnlockRune, UnlockPowerUp, UnlockBiome};
    return std::ranges::find(kUnlocks, reward.RewardType()) != kUnlocks.end();
}

// Needs the prices of both sides; a rarity without either leaves the pet alone. The new level is
// capped at the pet's maximum, and the setters run only for values that change.
void RelevelPet(PetData& pet, std::span<const int> oldPrices, std::span<const int> newPrices) {
    if (oldPrices.empty() || newPrices.empty())
        return;
    const auto progress = Relevel({pet.Level(), pet.EggCount()}, oldPrices, newPrices);
    if (!progress) {
        Base::Log::Error("Pet {} keeps its level: an egg price of its rarity is not above 0.", pet.ID());
        return;
    }
    if (const int level = std::min(progress->level, pet.MaxLevel()); level != pet.Level())
        pet.ForceSetLevel(level);
    if (progress->eggCount != pet.EggCount())
        pet.SetEggCount(progress->eggCount);
}

}  // namespace

void GameManager::CompensateForMetagoalUpdate() {
    if (!AppData::Instance()->LastSaveBeforeMetagoalUpdate())
        return;
    PetsList::Instance()->MetagoalUpdateReduceSpareEggs();
    RunesList::Instance()->GrantMetagoalUpdateCompensation();
}

bool GameManager::NeedsMetagoal2022() {
    const std::string& version = AppData::Instance()->Version();
    // A migrated profile without a version has lost its AppData. Another migration would cost it unclaimed rewards.
    if (version.empty())
        return !PlayerData::Instance()->UsesMetagoal2022();
    return GameVersionExtension::IsLowerThan(version, "1.7.2");
}

void GameManager::UpdateToMetagoal2022() {
    PlayerData& player = *PlayerData::Instance();
    // The unlock visuals are off while the rewards are collected, since many pets may unlock at
    // once. They must come back on afterwards, or later unlocks would stay without them.
    QZR::MessageBus::Send(PetEvents::SetVisualsShouldPlayPetUnlock(false));

    MetaRewards unlocks;
    for (const MetagoalRewardData& milestone : DesignData().GetMetagoalRewardDataContainer()->metagoalRewardDatas) {
        // Skips rather than stops, so the milestones need not be sorted. With a highest tier of
        // 30, those at 10 and 25 count and one at 50 is left to be earned.
        if (milestone.tier > StatisticsData::Instance()->HighestTierReached())
            continue;
        player.SafeSetHighestMetagoalRewardTierClaimed(milestone.tier);
        std::ranges::copy_if(milestone.GetAllRewards(), std::back_inserter(unlocks), UnlocksSomething);
    }
    CollectEach(unlocks, true, "update_to_metagoal_2022");

    QZR::MessageBus::Send(PetEvents::SetVisualsShouldPlayPetUnlock(true));
    // Lets NeedsMetagoal2022 recognise the profile even if its version is lost.
    player.SetUsesMetagoal2022();
    player.SaveData();
}

void GameManager::UpdatePetLevelsIfEggPricesHaveChanged() {
    PlayerData& player = *PlayerData::Instance();
    const PetsList& roster = *PetsList::Instance();
    const std::string current = roster.SerializeAllCurrentEggPricesToLevelUp();
    if (player.SavedSerializedEggPricesToLevelUpPets() == current)
        return;

    // Prices that cannot be read must not keep the game from starting: the pets then stay as they are.
    Base::Log::Guarded("Re-levelling the pets", [&] {
        const auto previous = roster.DeserializeAllEggPricesToLevelUp(player.SavedSerializedEggPricesToLevelUpPets());
        for (const auto& pet : roster.GetUnlockedPets())
            RelevelPet(*pet, previous.ForRarity(pet->GetRarity()),
                       roster.GetEggPricesToLevelUpForRarity(pet->GetRarity()));
    });
    // Stored even when the conversion was cut short, so the next start finds equal prices and does
    // not convert pets a second time.
    player.SetSavedSerializedEggPricesToLevelUpPets(current);
}

}  // namespace Game
