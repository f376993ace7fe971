#pragma once

#include "Game/Pets/Eggs/EggReward.h"
#include "Hollowpine/Core/SingletonScriptableObject.h"

namespace Game {

// The levels of the piggy bank, which fills as the player collects eggs and can then be bought. Levels count from 1.
// "Current" is the level that the profile is at.
class PiggyBankParameters : public Hollowpine::SingletonScriptableObject<PiggyBankParameters> {
public:
    // One level. A rarity's split is the number of pets that share its eggs.
    struct PiggyBankInfo {
        int price = 0;  // diamonds
        int diamonds = 0;
        int commonEggs = 0;
        int commonSplit = 0;
        int rareEggs = 0;
        int rareSplit = 0;
        int epicEggs = 0;
        int epicSplit = 0;
        int legendaryEggs = 0;
        int legendarySplit = 0;
        int fillCount = 0;  // eggs to collect before it can be bought

        // Equal stacks for random owned pets, by rising rarity. With too few pets there are fewer, larger stacks.
        std::vector<EggReward> GetEggsRewards() const;
        static void AddEggRewardsByRarity(std::vector<EggReward>& rewards, PetRarity rarity, int eggsPerStack,
                                          int split);

        DESCRIBE_RECORD(PiggyBankInfo, price, diamonds, commonEggs, commonSplit, rareEggs, rareSplit, epicEggs,
                        epicSplit, legendaryEggs, legendarySplit, fillCount)
    };

    // Before the eggs are added.
    static inline Base::Event<std::vector<EggReward>, std::vector<PetData::Snapshot>> onPiggyBankEggsCollected;

    const std::vector<PiggyBankInfo>& PiggyBankContents() const { return _piggyBankContents; }
    int LevelCount() const { return static_cast<int>(_piggyBankContents.size()); }
    const PiggyBankInfo& GetPiggyBankInfo(int level) const;
    const PiggyBankInfo& GetCurrentPiggyBankInfo() const;

    int Price() const { return GetCurrentPiggyBankInfo().price; }
    int EggsRequired() const { return GetCurrentPiggyBankInfo().fillCount; }
    bool IsReady() const;
    bool IsMaxLevel() const;
    // Paying, moving on to the next level and saving are left to the caller.
    void CollectContent() const;

    void Check() const override;

private:
    std::vector<PiggyBankInfo> _piggyBankContents;

    DESCRIBE(PiggyBankParameters, Engine::Asset, _piggyBankContents, Price, EggsRequired, IsReady)
};

}  // namespace Game
