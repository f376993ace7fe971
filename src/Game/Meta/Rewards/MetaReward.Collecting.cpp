/*
 * Decides whether a reward can be given now, and gives it. Both steps switch on the reward type:
 * currencies and keys go to PlayerData, eggs and pets to PetData or a generator, and the other
 * unlocks are only announced by events. CollectReward does not ask CanCollectReward, so a caller
 * that cares must do so first. CollectEach gives a list in order and looks for missing pets
 * beforehand, because CollectEggs and CollectPet throw on them.
 */
#include "Game/Meta/Rewards/MetaReward.h"

#include "Base/Errors.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Meta/Metagoals/MetagoalRewardDataContainer.h"

namespace Game {
namespace {

using enum MetaRewardType;

bool IsEventLootActive() {
    // Calling an empty std::function throws, so a hook that nobody has set is tested first and
    // means that no event is running.
    return MetaReward::isEventLootActive && MetaReward::isEventLootActive();
}

}  // namespace

bool MetaReward::CanCollectReward() const {
    switch (rewardType) {
    case HardCurrency:
    case Keys01:
    case Keys02:
    case Keys03:
    case UnlockRune:
    case UnlockPowerUp:
    case UnlockBiome: return true;
    case Eggs: return static_cast<bool>(GetPetData());
    case RandomEggs: return eggsProbabilities && eggsProbabilities->CanGenerateEggRewards();
    case TLECurrency: return IsEventLootActive();
    case UnlockPet: return GetPetData() && !GetPetData()->IsUnlocked();
    case UnlockRandomPet: return petUnlockGenerator && petUnlockGenerator->CanGeneratePetUnlock();
    case DailyShopDealSlot: return !DesignData().GetMetagoalRewardDataContainer()->IsDailyShopSlotUnlocked(index);
    }
    // Every enumerator returns above. A number from data that is no enumerator, such as 9, ends
    // here and cannot be collected.
    return false;
}

// `fireEvent` affects only diamonds and the eggs of one pet. The unlock events are raised whatever
// it says, since without them nothing would be unlocked.
void MetaReward::CollectReward(bool fireEvent, const std::string& analyticsRewardType, int fromChestIndex) const {
    PlayerData& player = *PlayerData::Instance();
    switch (rewardType) {
    case HardCurrency:
        player.AddDiamonds(rewardAmount, analyticsRewardType);
        if (fireEvent)
            onMetaRewardDimaondCollected.Raise();
        return;
    case Eggs: return CollectEggs(fireEvent);
    case RandomEggs: return CollectRandomEggs(fromChestIndex);
    case Keys01: return player.AddKeys01(rewardAmount);
    case Keys02: return player.AddKeys02(rewardAmount);
    case Keys03: return player.AddKeys03(rewardAmount);
    case TLECurrency:
        // Tested again at the moment of giving: currency claimed after the event has ended is
        // dropped without a log entry.
        if (IsEventLootActive())
            player.AddTLECurrency(rewardAmount, analyticsRewardType);
        return;
    case UnlockPet: return CollectPet();
    case UnlockRandomPet: return CollectRandomPets();
    case DailyShopDealSlot: return onDailyShopDeralSlotUnlocked.Raise(index);
    case UnlockRune: return onRuneUnlocked.Raise(runeStat);
    case UnlockPowerUp: return onPowerUpUnlocked.Raise(powerUp);
    case UnlockBiome: return onBiomeUnlocked.Raise(index);
    }
    Base::Log::Error("Unsupported MetaRewardType {}.", static_cast<int>(rewardType));
}

void MetaReward::CollectEggs(bool fireEvent) const {
    const auto pet = GetPetData();
    if (!pet)
        throw Base::NullError("PetData should not be null for MetaRewardType Eggs.");
    // Raised before AddEggs, because GetSnapshot must read the pet without the new eggs.
    if (fireEvent)
        onMetaRewardEggsCollected.Raise({EggReward(pet, rewardAmount)}, {pet->GetSnapshot()});
    // Analytics knows eggs from any reward by this one name.
    pet->AddEggs(rewardAmount, "metagoal_reward");
}

void MetaReward::CollectRandomEggs(int fromChestIndex) const {
    if (eggsProbabilities)
        EggRewardProbabilities::GenerateAndCollectEggRewardsFromChest(*eggsProbabilities, fromChestIndex, 1);
    else
        Base::Log::Error("A reward of random eggs has no chest.");
}

void MetaReward::CollectPet() const {
    const auto pet = GetPetData();
    if (!pet)
        throw Base::NullError("Pet ID: {} is invalid for MetaRewardType UnlockPet.", index);
    pet->Unlock();
}

void MetaReward::CollectRandomPets() const {
    // With an amount of 0 or less there is nothing to draw, so a missing generator is not logged.
    if (rewardAmount > 0 && !petUnlockGenerator) {
        Base::Log::Error("A reward of random pets has no generator.");
        return;
    }
    // Each pet is unlocked before the next draw, so that draw already finds it unlocked. A draw
    // that yields no pet is skipped and the others still run.
    for (int draw = 0; draw < rewardAmount; ++draw) {
        if (const auto pet = petUnlockGenerator->GeneratePetUnlock())
            pet->Unlock();
    }
}

void CollectEach(std::span<const MetaReward> rewards, bool fireEvent, const std::string& analyticsRewardType,
                 int fromChestIndex) {
    for (const MetaReward& reward : rewards) {
        // The kind is asked first because `index` has other meanings: a reward for biome 3 would
        // otherwise be checked as pet 3.
        if (reward.IsForOnePet() && !reward.GetPetData())
            Base::Log::Error("A reward of {} names pet {}, which does not exist.", analyticsRewardType, reward.Index());
        else
            reward.CollectReward(fireEvent, analyticsRewardType, fromChestIndex);
    }
}

}  // namespace Game
