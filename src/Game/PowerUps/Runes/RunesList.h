#pragma once

#include "Game/PowerUps/Runes/RuneStat.h"
#include "Hollowpine/Core/SingletonScriptableObject.h"

#include <span>
#include <vector>

namespace Game {

// The catalogue of runes. IDs are distinct and run from 0 to TotalRunesCount() - 1.
class RunesList : public Hollowpine::SingletonScriptableObject<RunesList> {
public:
    using Runes = std::vector<Base::Ref<RuneStat>>;

    // A rune that UnlockNewRune must have given by the time that `maxUnlockCount` are unlocked.
    struct AutoUnlockRune {
        Base::Ref<RuneStat> runeStat;
        int maxUnlockCount = 0;

        DESCRIBE_RECORD(AutoUnlockRune, runeStat, maxUnlockCount)
    };

    // A rune's level as analytics reports it.
    struct RuneData {
        std::string rune_data_name;
        int rune_data_id = 0;
        int rune_data_level = 0;

        DESCRIBE_RECORD(RuneData, rune_data_name, rune_data_id, rune_data_level)
    };

    // Once the design data has loaded, and before the profile does.
    void Init();

    const Runes& RuneStats() const { return _runeStats; }
    const Runes& SpecialBiomeRuneStats() const { return _specialBiomeRuneStats; }
    // The normal runes, then the special-biome ones.
    Runes AllRunes() const;
    int TotalRunesCount() const;
    Base::Ref<RuneStat> GetRuneByID(int ID) const;

    // Sums over the normal runes.
    int GetStatEffectOverallValue(StatEffect::Effect effect) const;
    float GetStatEffectOverallFloatValue(StatEffect::Effect effect) const;
    Base::BigInteger GetStatEffectBigOverallValue(StatEffect::Effect effect) const;

    // Saved levels, indexed by ID.
    std::vector<int> GetRuneLevelsByID() const;
    void ApplyRuneLevels(std::span<const int> runeLevels);
    void ResetRuneLevels();
    int TotalRuneLevels() const;

    const std::vector<RuneData>& GetRuneData() const { return runeData; }
    bool RuneDataInitialized() const { return !runeData.empty(); }
    void InitRuneData();
    void UpdateRuneData(const RuneStat& rune);
    void ResetRuneData();

    // These replace `best` by an upgradable rune that is cheaper, or by any if it is empty.
    void GetCheapestRune(Base::Ref<RuneStat>& best) const;
    void GetCheapestSpecialBiomeRune(Base::Ref<RuneStat>& best) const;
    bool AnyRuneUpgradable() const;

    // Unlocking
    Base::BigInteger UnlockNewRunePrice() const { return 0; }
    bool CanUnlockNewRune() const;
    bool AllRunesUnlocked() const;
    int UnlockedRunesCount() const;
    void UnlockNewRune();
    void UnlockAllRunes();
    // Unlocks the runes whose milestone is already claimed.
    void CheckUnlockedMetagoalRunes();
    void GrantMetagoalUpdateCompensation();

    void OnLoaded() override;
    void Check() const override;

private:
    void OnRuneUpgraded(const RuneStat& rune, int levelDelta, bool isAuto, const std::string& source);
    Base::Ref<RuneStat> ChooseNewRune() const;

    Runes _runeStats;
    Runes _specialBiomeRuneStats;
    std::vector<AutoUnlockRune> autoUnlockRunes;
    std::vector<RuneData> runeData;

    DESCRIBE(RunesList, Engine::Asset, _runeStats, _specialBiomeRuneStats, autoUnlockRunes, TotalRuneLevels,
             UnlockedRunesCount)
};

}  // namespace Game
