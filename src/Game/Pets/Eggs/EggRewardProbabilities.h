#pragma once

#include "Game/Pets/Eggs/EggReward.h"
#include "Game/Pets/Eggs/PetRarityDropRate.h"

namespace Game {

// An egg chest: how many eggs it holds, which grows with the highest tier reached, and how they are spread over the
// player's pets. It is a value, kept in design data and in rewards.
struct EggRewardProbabilities {
    // The first four have the numbers of PetRarity. `All` is a mixed chest.
    enum class Rarity { Common = 0, Rare = 1, Epic = 2, Legendary = 3, All = 4 };

    // The plan of a mixed chest, once what no owned pet can take has been moved to other rarities.
    struct EggsProbabilities {
        int m_TotalEggsAmount = 0;
        int m_NbRareEggsGuaranteed = 0;
        int m_NbEpicEggsGuaranteed = 0;
        int m_NbLegendaryEggsGuaranteed = 0;
        bool m_CanGetRareEggs = false;
        bool m_CanGetEpicEggs = false;
        bool m_CanGetLegendaryEggs = false;
        PetRarityDropRates m_PetRarityDropRates;

        int GetTotalEggsAmount() const { return m_TotalEggsAmount; }
        int GetNbRandomEggs() const;
        bool HasEggsGuaranteed() const;
        bool CanGetEggsForRarity(PetRarity rarity) const;
        int GetNbEggsGuaranteedForRarity(PetRarity rarity) const;
        PetRarityDropRate GetPetRarityDropRateForRarity(PetRarity rarity) const;
        int GetTotalPetRarityDropRate() const { return TotalDropRate(m_PetRarityDropRates); }
    };

    // Before the eggs are added. Chest index 0 is no chest.
    static inline Base::Event<std::vector<EggReward>, std::vector<PetData::Snapshot>, int> onRandomEggsRewardGenerated;

    Rarity _rarity = Rarity::Common;
    int _baseEggsAmount = 1;
    int _commonWeight = 1;
    int _commonSplit = 1;  // how many common pets share the common eggs
    int _rareWeight = 0;
    int _rareGuaranteed = 0;
    int _epicWeight = 0;
    int _epicGuaranteed = 0;
    int _legendaryWeight = 0;
    int _legendaryGuaranteed = 0;
    int _maxTierStep = 100;  // below 1: no growth
    float _multiplier = 1;   // growth for each step, as a fraction of the base amount

    static EggRewardProbabilities CreateEggRewardProbabilitiesInstance(Rarity rarity, int eggAmount, int maxTierStep,
                                                                       float multiplier, int commonWeight,
                                                                       int commonSplit, int rareWeight,
                                                                       int rareGuaranteed, int epicWeight,
                                                                       int epicGuaranteed, int legendaryWeight,
                                                                       int legendaryGuaranteed);

    static int GetMaxTier();
    int GetCurrentEggsAmount() const;
    bool CanGenerateEggRewards() const;
    // Throws unless the chest is mixed.
    EggsProbabilities GetAdjustedEggsProbabilities() const;
    EggsProbabilities GetAdjustedEggsProbabilities(int totalEggsAmount, int nbRareEggsGuaranteed,
                                                   int nbEpicEggsGuaranteed, int nbLegendaryEggsGuaranteed) const;

    // These only draw. Eggs that no pet can take are logged and left out.
    std::vector<EggReward> GenerateEggRewards() const;
    std::vector<EggReward> GenerateAndMultiplyEggRewards(int multiplier) const;
    // These draw, announce, apply and save.
    static void GenerateAndCollectEggRewardsFromChest(const EggRewardProbabilities& chest, int chestIndex,
                                                      int multiplier);
    static void GenerateAndCollectEggRewards(const EggRewardProbabilities& chest, int multiplier);

    // Rich text
    Base::Ref<Engine::Sprite> GetEggIcon() const;
    std::string GetShortInfoText() const;
    std::string GetInfoText() const;
    std::string GetProbabilitiesWeights() const;
    static std::string RarityCountText(PetRarity rarity, int amount);

    // As stored, whatever pets the player has.
    int GetWeight(PetRarity rarity) const;

    DESCRIBE_RECORD(EggRewardProbabilities, _rarity, _baseEggsAmount, _commonWeight, _commonSplit, _rareWeight,
                    _rareGuaranteed, _epicWeight, _epicGuaranteed, _legendaryWeight, _legendaryGuaranteed, _maxTierStep,
                    _multiplier)
};

}  // namespace Game
