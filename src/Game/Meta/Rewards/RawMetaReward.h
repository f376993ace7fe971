#pragma once

#include "Base/Reflection/Describe.h"

namespace Game {

// A reward as mails and promo codes carry it. The field names are its JSON keys, misspellings included.
struct RawMetaReward {
    // The numbers are those of MetaRewardType.
    enum class RewardType { HardCurrency, Eggs, RandomEggs, BronzeKey, SilverKey, GoldKey, TLECurrency, UnlockPet };
    enum class Rarity { Common, Rare, Epic, Legendary, All };

    RewardType type{};
    int amount = 0;
    Rarity rarity{};
    int petId = 0;
    int commonWeight = 0;
    int commonSplit = 0;
    int rareWeight = 0;
    int rareGuaranted = 0;
    int epicWeight = 0;
    int epicGuaranted = 0;
    int legendaryWeight = 0;
    int legendaryGuaranted = 0;

    DESCRIBE_RECORD(RawMetaReward, type, amount, rarity, petId, commonWeight, commonSplit, rareWeight, rareGuaranted,
                    epicWeight, epicGuaranted, legendaryWeight, legendaryGuaranted)
};

}  // namespace Game
