#pragma once

#include "Base/Object.h"

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

// The vocabulary of pets. Design data stores the numbers of all these enumerations.
namespace Game {

class PetData;
using PetDatas = std::vector<Base::Ref<PetData>>;

enum class PetRarity { Common = 0, Rare = 1, Epic = 2, Legendary = 3 };
inline constexpr std::array kPetRarities{PetRarity::Common, PetRarity::Rare, PetRarity::Epic, PetRarity::Legendary};

inline constexpr std::array kRarerThanCommon{PetRarity::Rare, PetRarity::Epic, PetRarity::Legendary};

constexpr bool IsRarity(PetRarity value) {
    return value >= PetRarity::Common && value <= PetRarity::Legendary;
}

// A pet's family. Each is a bit, so that a set of families is a mask. Data gives it by number: the last two lie beyond
// the values whose names the type registry knows.
enum class PetCategory {
    Dragon = 1,
    Drake = 2,
    Blob = 4,
    Phoenix = 8,
    Wyvern = 16,
    Kirin = 32,
    Drabbit = 64,
    Sylvan = 128,
    Leviathan = 256
};
inline constexpr int kPetFamilyCount = 9;

// Its place in any array that has an entry for each family.
constexpr int FamilyIndex(PetCategory category) {
    return std::countr_zero(static_cast<unsigned>(category));
}

enum class AttackSystemTypeEnum : uint8_t { DefaultAttackSystem = 0, MultiHitAttackSystem = 1 };

enum class ProjectileTargetSystemTypeEnum : uint8_t {
    ClosestAliveVoxelProjectileTargetSystem = 0,
    ThroughWorldProjectileTargetSystem = 1,
    WorldCenterProjectileTargetSystem = 2,
};

// What a stacking effect counts: the tier, or something done since the last time travel.
enum class PetEffectStackingTypeEnum {
    CurrentTierCount = 0,
    TotalNbSkillUpgrades = 1,
    NbSpecialBiomeEncountered = 2,
    NbPowerUpUsed = 3,
    NbEggsCollected = 4,
    NbGiftBoxOpened = 5,
    NbTierSkipped = 6,
};

// What sets a trigger effect going.
enum class PetEffectTriggerTypeEnum {
    BossAppeared = 0,
    BossStunned = 1,
    BossKilled = 2,
    SpecialBiomeAppeared = 3,
    PowerUpUsed = 4,
    EggCollected = 5,
    GiftBoxOpened = 6,
};

}  // namespace Game
