/*
 * Holds the queries on a milestone's rewards and the step that pays them out. The yes-or-no
 * queries share one search, which tries the big rewards first and then the small. Collecting turns
 * unlocks of owned pets into eggs in the stored lists, grants from a filtered copy and saves once
 * at the end. The first such swap keeps a copy of both lists, which a restore puts back.
 */
#include "Game/Meta/Metagoals/MetagoalRewardData.h"

#include "Game/Data/Player/PlayerData.h"
#include "Game/Meta/Metagoals/MetagoalProgression.h"

namespace Game {
namespace {

using enum MetaRewardType;

bool HasAny(const MetagoalRewardData& metagoal, const auto& matches) {
    return std::ranges::any_of(metagoal.rewards, matches) || std::ranges::any_of(metagoal.secondaryRewards, matches);
}

bool UnlocksOwnedPet(const MetaReward& reward) {
    return reward.Is(UnlockPet) && reward.GetPetData() && reward.GetPetData()->IsUnlocked();
}

}  // namespace

MetaRewards MetagoalRewardData::GetAllRewards() const {
    MetaRewards all = rewards;
    all.insert(all.end(), secondaryRewards.begin(), secondaryRewards.end());
    return all;
}

// Adds up over both lists: 50 among the big rewards and 20 among the small give 70, and a type
// that is absent gives 0.
int MetagoalRewardData::GetRewardTypeAmount(MetaRewardType type) const {
    int amount = 0;
    for (const MetaReward& reward : GetAllRewards())
        amount += reward.Is(type) ? reward.RewardAmount() : 0;
    return amount;
}

bool MetagoalRewardData::HasRewardType(MetaRewardType type) const {
    return HasAny(*this, [=](const MetaReward& reward) { return reward.Is(type); });
}

// Compares addresses, so a reward taken from GetAllRewards, which returns copies, does not match.
bool MetagoalRewardData::HasReward(const MetaReward& reward) const {
    return HasAny(*this, [&](const MetaReward& own) { return &own == &reward; });
}

bool MetagoalRewardData::HasDailyShop(int slot) const {
    return HasAny(*this,
                  [=](const MetaReward& reward) { return reward.Is(DailyShopDealSlot) && reward.Index() == slot; });
}

bool MetagoalRewardData::HasRuneFeature(RuneStatsEnum::RUNE rune) const {
    // Without this test, asking for NONE would match a rune unlock that carries no rune.
    return rune != RuneStatsEnum::RUNE::NONE &&
           HasAny(*this, [=](const MetaReward& reward) { return reward.Is(UnlockRune) && reward.RuneStat() == rune; });
}

bool MetagoalRewardData::HasAnyRuneFeature() const {
    return HasAny(*this, [](const MetaReward& reward) {
        return reward.Is(UnlockRune) && reward.RuneStat() != RuneStatsEnum::RUNE::NONE;
    });
}

bool MetagoalRewardData::HasPowerUpFeature(PowerUpID powerUp) const {
    return HasAny(*this,
                  [=](const MetaReward& reward) { return reward.Is(UnlockPowerUp) && reward.PowerUp() == powerUp; });
}

bool MetagoalRewardData::HasBiomeFeature(int biomeID) const {
    return HasAny(*this, [=](const MetaReward& reward) { return reward.Is(UnlockBiome) && reward.Index() == biomeID; });
}

bool MetagoalRewardData::HasPetRewardData(int petID) const {
    return HasAny(*this, [=](const MetaReward& reward) { return reward.UnlocksPet(petID); });
}

void MetagoalRewardData::CollectReward(bool fireEvent) {
    for (MetaRewards* list : {&rewards, &secondaryRewards}) {
        // Must run before the copy below is made, or the eggs would not be among what is granted.
        CheckAndFixUnlockPet(*list);
        // Any such unlock that is left has no eggs to stand in for it, which has been logged.
        MetaRewards granted = *list;
        // Erased from the copy only: the stored list keeps the entry, so the queries still find
        // it.
        std::erase_if(granted, UnlocksOwnedPet);
        CollectEach(granted, fireEvent, "meta_reward_metagoal");
    }
    PlayerData::Instance()->SaveData();
}

void MetagoalRewardData::CheckAndFixUnlockPet(MetaRewards& list) {
    for (MetaReward& reward : list) {
        if (!UnlocksOwnedPet(reward))
            continue;
        const auto pet = reward.GetPetData();
        const auto eggCount = MetagoalProgression::Instance()->GetUnlockPetEggCountFallback(pet->GetRarity());
        if (!eggCount)
            continue;
        // Taken once, before the first swap in either list. A second copy, made when the small
        // rewards follow, would already hold the eggs of the big ones.
        if (!originals)
            originals = {rewards, secondaryRewards};
        reward = MetaReward(Eggs, pet, *eggCount);
    }
}

void MetagoalRewardData::RestoreReplacedRewards() {
    if (!originals)
        return;
    rewards = originals->rewards;
    secondaryRewards = originals->secondaryRewards;
    // Emptied so that a further restore does nothing and the next swap keeps a fresh copy.
    originals.reset();
}

}  // namespace Game
