/*
 * Works out what a piggy bank level holds and hands it to the player. The player's level and
 * collected eggs are read from PlayerData at each call, while the amounts come from the asset's
 * list of levels. Collecting adds the diamonds, draws random pets for the eggs, announces them and
 * then applies them.
 */
#include "Game/Shop/PiggyBankParameters.h"

#include "Game/Data/Player/PlayerData.h"
#include "Game/Pets/Roster/PetsList.h"
#include "Hollowpine/Extensions/ListExtensions.h"

namespace Game {

using PiggyBankInfo = PiggyBankParameters::PiggyBankInfo;

REGISTER(PiggyBankParameters)

std::vector<EggReward> PiggyBankInfo::GetEggsRewards() const {
    const std::tuple<PetRarity, int, int> shares[] = {
        {PetRarity::Common, commonEggs, commonSplit},
        {PetRarity::Rare, rareEggs, rareSplit},
        {PetRarity::Epic, epicEggs, epicSplit},
        {PetRarity::Legendary, legendaryEggs, legendarySplit},
    };
    const PetsList& roster = *PetsList::Instance();
    std::vector<EggReward> rewards;
    for (const auto& [rarity, eggs, split] : shares) {
        const int owned = static_cast<int>(roster.GetUnlockedPetsWithRarity(rarity).size());
        // A pet takes one stack of its rarity at most, so the owned pets cap the number. With a
        // split of 3 and 2 pets to share them, 10 eggs become 2 stacks of 5.
        const int stacks = std::min({split, roster.GetAvailablePetsCountByRarity(rarity, false), owned});
        // The test on stacks also guards the division, as a rarity without an owned pet gives 0.
        if (eggs > 0 && stacks > 0)
            AddEggRewardsByRarity(rewards, rarity, eggs / stacks, stacks);
    }
    return rewards;
}

void PiggyBankInfo::AddEggRewardsByRarity(std::vector<EggReward>& rewards, PetRarity rarity, int eggsPerStack,
                                          int split) {
    PetDatas pets = PetsList::Instance()->GetUnlockedPetsWithRarity(rarity);
    // Taking pets from the front of a shuffled list makes a random choice without drawing the same
    // entry twice.
    Hollowpine::Shuffle(pets);
    for (int stack = 0; stack < split && stack < std::ssize(pets); ++stack)
        rewards.emplace_back(pets[stack], eggsPerStack);
}

const PiggyBankInfo& PiggyBankParameters::GetPiggyBankInfo(int level) const {
    // Level 1 is at index 0.
    return Hollowpine::ElementAt(_piggyBankContents, level - 1);
}

const PiggyBankInfo& PiggyBankParameters::GetCurrentPiggyBankInfo() const {
    return GetPiggyBankInfo(PlayerData::Instance()->PiggyBankLevel());
}

bool PiggyBankParameters::IsReady() const {
    return PlayerData::Instance()->PiggyBankEggsCollected() >= EggsRequired();
}

bool PiggyBankParameters::IsMaxLevel() const {
    return PlayerData::Instance()->PiggyBankLevel() >= LevelCount();
}

void PiggyBankParameters::CollectContent() const {
    const PiggyBankInfo& info = GetCurrentPiggyBankInfo();
    PlayerData::Instance()->AddDiamonds(info.diamonds, "piggy_bank_collect");

    // Drawn once and kept: a second call would shuffle again, and the announced pets could differ
    // from the rewarded ones.
    const std::vector<EggReward> rewards = info.GetEggsRewards();
    std::vector<PetData::Snapshot> snapshots;
    snapshots.reserve(rewards.size());
    // Snapshots are taken before a reward is applied, so they show the pets as they were.
    for (const EggReward& reward : rewards)
        snapshots.push_back(reward.petData->GetSnapshot());
    onPiggyBankEggsCollected.Raise(rewards, std::move(snapshots));
    for (const EggReward& reward : rewards)
        reward.ApplyReward("piggy_bank");
}

void PiggyBankParameters::Check() const {
    if (_piggyBankContents.empty())
        throw Base::FormatError("The piggy bank needs a level.");
    // A fillCount of 0 would make IsReady true with no egg collected, since 0 >= 0.
    for (int level = 1; level <= LevelCount(); ++level) {
        if (GetPiggyBankInfo(level).fillCount < 1)
            throw Base::FormatError("Level {} of the piggy bank is full without an egg.", level);
    }
}

}  // namespace Game
