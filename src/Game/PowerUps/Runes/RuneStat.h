#pragma once

#include "Base/BigInteger.h"
#include "Base/Event.h"
#include "Game/PowerUps/Runes/RuneStatData.h"

#include <memory>

namespace Formulon {
class Expression;
}

namespace Game {

// A permanent bonus that is levelled with tesseracts and survives time travel. Level 0 is locked.
// `isAuto` marks one of many purchases in a row: it refreshes only what the next purchase needs, and tells nobody.
class RuneStat : public Engine::Asset {
public:
    static inline Base::Event<RuneStat&, bool> onRuneLevelChanged;  // automatic
    static inline Base::Event<RuneStat&> onRuneUnlocked;
    static inline Base::Event<RuneStat&, int, bool, std::string> onRuneUpgraded;  // levels bought, automatic, source

    RuneStat();
    ~RuneStat() override;

    // Takes on the design data's record of this ID. Comes before any level is set.
    void Init();
    RuneStatData GenerateRuneStatData() const;

    int ID() const { return _ID; }
    std::string RuneName() const;
    const std::string& DataRuneName() const { return _dataRuneName; }
    std::string Description() const;
    Base::Ref<Engine::Sprite> Icon() const { return _icon; }
    Base::Ref<StatEffect> GetStatEffect() const { return _statEffect; }
    bool Grants(StatEffect::Effect effect) const { return _statEffect && _statEffect->GetEffect() == effect; }
    bool DisplayAsFloat() const { return _displayAsFloat; }
    int ValueDivisor() const { return _valueDivisor; }
    void SetValueDivisor(int divisor);

    // Levels
    int Level() const { return _level; }
    int MaxLevel() const { return _maxLevel; }
    int BulkLevels() const { return bulkLevels; }
    bool IsUnlocked() const { return _level > 0; }
    bool IsMaxLevel() const { return _maxLevel >= 1 && _level == _maxLevel; }
    void SetLevel(int level, bool isAuto = false);
    void RefreshLevel() { SetLevel(_level); }
    void AddLevel(int levelCount);
    void DecreaseLevel();
    // Raises the rune to its maximum, if it has one.
    void SetMaxLevel();

    // Purchases. Only AutoUpgrade pays: the others leave that to the caller, who reads the price first.
    bool IsUpgradable() const { return CanPay(currentPrice); }
    bool IsBulkUpgradable() const { return CanPay(currentBulkPrice); }
    void IncreaseLevel(bool isAuto = false);
    void BulkUpgrade();
    void AutoUpgrade();
    // Back to level 1, with a refund.
    void ResetCompensate();

    // Values
    const Base::BigInteger& CurrentValue() const { return currentValue; }
    Base::BigInteger GetValueAtLevel(int level) const;
    Base::BigInteger GetValueAtCurrentLevel() const;
    Base::BigInteger GetValueAtNextLevel() const { return GetValueAtLevel(_level + 1); }
    float FloatCurrentValue() const { return ToFloat(currentValue); }
    float GetFloatValueAtLevel(int level) const { return ToFloat(GetValueAtLevel(level)); }
    float GetFloatValueAtCurrentLevel() const { return ToFloat(GetValueAtCurrentLevel()); }
    float GetFloatValueAtNextLevel() const { return ToFloat(GetValueAtNextLevel()); }
    void CacheValue() { currentValue = GetValueAtCurrentLevel(); }

    // Prices. The price at a level buys the level after it.
    const Base::BigInteger& CurrentPrice() const { return currentPrice; }
    const Base::BigInteger& CurrentBulkPrice() const { return currentBulkPrice; }
    Base::BigInteger GetPriceAtLevel(int level) const;
    Base::BigInteger GetPriceAtCurrentLevel() const;
    // What `levelCount` single purchases would cost.
    Base::BigInteger GetPriceFromCurrentLevel(int levelCount) const;
    // Both ends included.
    Base::BigInteger ComputePriceFromTo(int from, int to) const;
    void CachePrice() { currentPrice = GetPriceAtCurrentLevel(); }
    void CacheBulkPrice() { currentBulkPrice = GetPriceFromCurrentLevel(bulkLevels); }

    // A locked rune shows the value of level 1.
    std::string GetValueText() const;
    std::string GetNextValueText() const;
    std::string GetFloatValueText() const;
    std::string GetNextFloatValueText() const;

private:
    bool CanGrow() const { return _maxLevel == 0 || _level < _maxLevel; }
    bool CanPay(const Base::BigInteger& price) const;
    float ToFloat(const Base::BigInteger& value) const;

    int _ID = 0;
    std::string _runeNameKeyID;
    std::string _dataRuneName;
    Base::OptionalRef<Engine::Sprite> _icon;
    std::string _descriptionKeyID;
    Base::OptionalRef<StatEffect> _statEffect;
    int _level = 0;
    int _maxLevel = 0;
    std::string _valueProgressionExpression;
    std::string _priceProgressionExpression;
    int _valueDivisor = 1;
    bool _displayAsFloat = false;

    Base::BigInteger currentValue;
    Base::BigInteger currentPrice;
    Base::BigInteger currentBulkPrice;
    int bulkLevels = 0;
    std::unique_ptr<Formulon::Expression> _valueExpression;
    std::unique_ptr<Formulon::Expression> _priceExpression;

    DESCRIBE(RuneStat, Engine::Asset, _ID, _icon, _statEffect, Level, SetLevel)
};

}  // namespace Game
