#pragma once

#include "Base/Event.h"
#include "Engine/Assets/Asset.h"
#include "Game/Core/AttackDamage.h"
#include "Game/Data/Design/ProgressionCurve.h"
#include "Game/Pets/PetTypes.h"
#include "Game/PowerUps/StatEffect.h"

#include <optional>
#include <string>

namespace Game {

namespace BaseData {
struct PetInfo;
}
struct PetEffectData;
struct PetGameData;
struct PetGameDataContainer;

// One pet: its look, and how far the player has brought it. Its ID is its index in the roster and the key of its
// PetGameData. It never saves itself; the profile keeps a PetInfo of it.
class PetData : public Engine::Asset {
public:
    using Rarity = PetRarity;
    using Category = PetCategory;

    struct EggParameter {
        Base::OptionalRef<Engine::Material> eggMaterial;
        Base::Color outlineColor{0.5f, 0.5f, 0.5f, 1};
        float outlineOpacity = 1;

        DESCRIBE_RECORD(EggParameter, eggMaterial, outlineColor, outlineOpacity)
    };

    // The pet as it was before a reward, for the screens that fill its gauge from there.
    struct Snapshot {
        Base::Ref<PetData> petData;
        int level = 0;
        int effectiveLevel = 0;
        int eggCount = 0;
        bool isUnlocked = false;
        bool isChecked = false;

        // Unlocked at level 1 and not seen yet: a pet hatched and seen before wears no "New!" at its next reward.
        bool IsNew() const { return isUnlocked && level == 1 && !isChecked; }
        int Price() const;
    };

    static inline Base::Event<PetData&> onPetLevelChanged;  // the base level or the boost
    static inline Base::Event<PetData&> onPetBaseLevelChanged;
    static inline Base::Event<PetData&, int> onPetLevelUpgraded;  // new level
    static inline Base::Event<PetData&, bool> onPetBoostedLevelToggled;
    static inline Base::Event<PetData&> onEggCountChanged;
    static inline Base::Event<PetData&, int, std::string> onEggCountChangedAnalytics;  // eggs added, their source
    static inline Base::Event<PetData&> onCheckStatusChanged;
    static inline Base::Event<PetData&> onPetUnlocked;  // its level is still 0
    static inline Base::Event<PetData&> onPetLocked;
    static inline Base::Event<PetData&, int> onPetAddedToDeck;      // slot
    static inline Base::Event<PetData&, int> onPetRemovedFromDeck;  // slot

    int ID() const { return _ID; }
    // Throws when the design data has no record of this pet.
    const PetGameData& GetPetGameData() const;
    static Base::Ref<PetGameDataContainer> GetPetGameDataContainer();
    Rarity GetRarity() const;

    // Look
    Base::Ref<Engine::Material> MeshMaterial() const { return meshMaterial; }
    Base::Color VfxColor() const { return vfxColor; }
    Base::Ref<Engine::Sprite> PetArt() const { return petArt; }
    const EggParameter& GetEggParameter() const { return eggParameter; }
    Base::Ref<Engine::Sprite> EggIcon() const { return eggIcon; }

    // Ownership
    bool IsUnlocked() const { return unlocked; }
    void Unlock();
    // Leaves the deck as it is.
    void Lock();
    // These two raise nothing.
    void SetUnlocked(bool value) { unlocked = value; }
    void ResetPetData();
    // The player has seen the pet since it was unlocked.
    bool IsChecked() const { return check; }
    void SetCheck(bool value);

    // Levels. A boost raises the damage alone, and is never saved.
    int Level() const { return level; }
    int MaxLevel() const;
    bool IsMaxLevel() const { return level >= MaxLevel(); }
    int EffectiveLevel() const;
    void SetLevel(int levelToSet);
    void ForceSetLevel(int levelToSet) { SetLevel(levelToSet); }
    bool CanLevelUp() const;
    void LevelUp();
    bool IsBoosted() const { return boosted; }
    int BoostedLevel() const { return boostedLevel; }
    void EnableLevelBoost(int levelToSet);
    void DisableLevelBoost();
    void Cheat_IncreaseLevel();
    void Cheat_DecreaseLevel();

    // Eggs. Those beyond what the last level needs are paid out as tesseracts.
    int EggCount() const { return eggCount; }
    void SetEggCount(int newEggCount);
    void AddEggs(int count, const std::string& context);
    int GetEggPriceToLevelUp() const;
    int GetTotalEggsRequiredToReachMaxLevelFromCurrentLevel() const;
    bool HasEnoughEggsToReachMaxLevel() const;

    // The deck. A change saves the profile; -1 is the first free slot.
    void AddToDeck(int deckIndex = -1);
    void RemoveFromDeck();
    bool IsInDeck() const;

    // The event's: one of its pets, and one of those it will sell once its announcement is over.
    bool IsTLEPet() const;
    bool IsComingSoon() const;

    Snapshot GetSnapshot();
    BaseData::PetInfo ToPetInfo() const;
    void InitializeFromPetInfo(const BaseData::PetInfo& info);

    // Effects, at the base level. By kind: the first record of that kind, and 0 for a locked pet.
    int GetActiveEffectValue(StatEffect::Effect effect) const;
    int GetPassiveEffectValue(StatEffect::Effect effect) const;
    int GetActiveAndPassiveEffectsSumValue(StatEffect::Effect effect) const;
    float GetActiveEffectValueFloat(StatEffect::Effect effect) const;
    float GetPassiveEffectValueFloat(StatEffect::Effect effect) const;
    float GetActiveAndPassiveEffectsSumValueFloat(StatEffect::Effect effect) const;
    int GetSpecialBiomeExtraProbability(Base::Ref<SpecialBiome> specialBiome) const;

    // By record: 0 for none.
    static int GetEffectDataValueAtLevel(const PetEffectData* effect, int atLevel);
    static float GetEffectDataValueFloatAtLevel(const PetEffectData* effect, int atLevel);
    int GetEffectDataValue(const PetEffectData* effect) const;
    float GetEffectDataValueFloat(const PetEffectData* effect) const;
    int GetNextEffectDataValue(const PetEffectData* effect) const;
    float GetEffectDataNextValueFloat(const PetEffectData* effect) const;
    static int GetEffectDataValueWhenLocked(const PetEffectData* effect);
    static bool IsTriggerEffectActive(PetEffectTriggerTypeEnum trigger, float duration);
    static int GetStackingFactorValue(PetEffectStackingTypeEnum stacking);

    // Their texts: empty for none. A locked pet shows level 1.
    static std::string GetEffectTextAtLevel(const PetEffectData* effect, int atLevel);
    std::string GetActiveEffectTextAtIndex(int index) const;
    std::string GetNextActiveEffectTextAtIndex(int index) const;
    std::string GetAddedActiveEffectTextAtIndex(int index) const;
    std::string GetPassiveEffectTextAtIndex(int index) const;
    std::string GetNextPassiveEffectTextAtIndex(int index) const;
    std::string GetAddedPassiveEffectTextAtIndex(int index) const;

    // Combat. Every shot asks, so the base damages and the pet's own bonuses are those of the last CacheLevelValues.
    void CacheLevelValues();
    int ExtraDamage() const { return extraDamage; }
    float ExtraCriticalChance() const { return extraCriticalChance; }
    int ExtraAttackSpeedPercentage() const { return _extraSpeed; }
    Base::BigInteger GetProjectileDamageAtCurrentEffectiveLevel() const;
    Base::BigInteger GetProjectileDamageAtNextEffectiveLevel() const;
    Base::BigInteger GetDamageGainAtEffectiveNextLevel() const;
    const Base::BigInteger& GetCurrentLevelProjectileHitBaseDamage() const { return currentHitDamage; }
    const Base::BigInteger& GetNextLevelProjectileHitBaseDamage() const { return nextHitDamage; }
    Base::BigInteger GetCurrentLevelProjectileHitTotalDamage(DamageSeverity severity, bool withBoosts) const;
    float GetTotalFireRate() const;
    float GetTotalCriticalChance() const;
    float GetTotalCriticalChanceClamped() const;
    int GetTotalExtraAttackSpeedPercentage() const;
    float GetTotalAttackSpeed() const;
    float GetSizeAtCurrentLevel() const;

    // Damage a second, at the base attack speed.
    Base::BigInteger GetAverageDPSWithProjectileHitDamage(const Base::BigInteger& projectileHitDamage) const;
    Base::BigInteger GetCurrentLevelBaseAverageDPS() const;
    Base::BigInteger GetNextLevelBaseAverageDPS() const;
    Base::BigInteger GetAddedBaseAverageDPS() const;
    Base::BigInteger GetCurrentLevelTotalAverageDPS(bool withBoosts) const;
    Base::BigInteger GetCurrentLevelTotalAverageDPSWithCrits(bool withBoosts) const;

private:
    int _ID = 0;
    Base::OptionalRef<Engine::Material> meshMaterial;
    Base::Color vfxColor;
    Base::OptionalRef<Engine::Sprite> petArt;
    EggParameter eggParameter;
    Base::OptionalRef<Engine::Sprite> eggIcon;

    bool unlocked = false;
    bool check = false;
    int level = 0;
    int eggCount = 0;
    bool boosted = false;
    int boostedLevel = 0;

    Base::BigInteger currentHitDamage;
    Base::BigInteger nextHitDamage;
    // What the two damages were worked out from: a curve of many factors costs a big product for each level, and the
    // cache is refreshed ten times a second.
    struct DamageInputs {
        ProgressionCurve curve;
        int currentLevel = 0;
        int nextLevel = 0;

        bool operator==(const DamageInputs&) const = default;
    };
    std::optional<DamageInputs> damageInputs;
    int extraDamage = 0;
    float extraCriticalChance = 0;
    int _extraSpeed = 0;

    DESCRIBE(PetData, Engine::Asset, _ID, meshMaterial, vfxColor, petArt, eggParameter, eggIcon, IsUnlocked,
             SetUnlocked, Level, SetLevel, EggCount, SetEggCount)
};

}  // namespace Game
