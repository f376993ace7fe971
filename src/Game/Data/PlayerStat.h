#pragma once

#include "Base/Event.h"
#include "Engine/Assets/Asset.h"
#include "Formulon/CachedExpression.h"
#include "Game/Data/Design/ProgressionCurve.h"

namespace Game {

struct PlayerStatData;

// One upgrade that the player buys with gold: its level, and formulas of that level for its value and for the price of
// the next one. The asset gives the ID and the icon; the design data gives the rest at every load of the profile.
class PlayerStat : public Engine::Asset {
public:
    // Which of the three values its users read and show.
    enum class StatType { Integer, BigInteger, Float };

    static constexpr int kMinLevel = 1;

    // The stat, the levels bought, whether automatically, and where.
    static inline Base::Event<PlayerStat&, int, bool, std::string> onPlayerStatUpgraded;
    // The stat, and whether automatically. Raised by every SetLevel, even when the level stays.
    Base::Event<PlayerStat&, bool> onLevelChanged;

    std::string StatName() const;
    std::string ValueDescription() const;

    int Level() const { return level; }
    // Kept between kMinLevel and the maximum.
    void SetLevel(int value, bool isAuto = false);
    // The same, without the event.
    void StoreLevel(int value);
    void IncreaseLevel(const std::string& context, bool isAuto = false);
    void DecreaseLevel() { SetLevel(level - 1); }
    void AddLevel(int levelCount, const std::string& context);
    bool IsMaxLevel() const { return maxLevel != 0 && level == maxLevel; }

    // 0 for no limit.
    int MaxLevel() const { return maxLevel; }
    void SetMaxLevel(int value) { maxLevel = std::max(value, 0); }
    int ValueDivisor() const { return valueDivisor; }
    void SetValueDivisor(int value) { valueDivisor = std::max(value, 1); }

    // Made from their texts at the first use, and never again.
    Formulon::Expression& ValueExpression() const { return valueFormula.Of(valueProgressionExpression); }
    Formulon::Expression& PriceExpression() const { return priceFormula.Of(priceProgressionExpression); }

    int GetIntValueAtLevel(int atLevel) const { return GetBigIntegerValueAtLevel(atLevel).ToInt32(); }
    int GetIntRawValueAtLevel(int atLevel) const { return GetIntValueAtLevel(atLevel); }
    int GetIntValueAtCurrentLevel() const { return GetIntValueAtLevel(level); }
    int GetIntValueAtNextLevel() const { return GetIntValueAtLevel(level + 1); }
    Base::BigInteger GetBigIntegerValueAtLevel(int atLevel) const;
    Base::BigInteger GetBigIntegerValueAtCurrentLevel() const { return GetBigIntegerValueAtLevel(level); }
    Base::BigInteger GetBigIntegerValueAtNextLevel() const { return GetBigIntegerValueAtLevel(level + 1); }
    float GetFloatValueAtLevel(int atLevel) const { return GetBigIntegerValueAtLevel(atLevel).ToFloat(); }
    float GetFloatValueAtCurrentLevel() const { return GetFloatValueAtLevel(level); }
    float GetFloatValueAtNextLevel() const { return GetFloatValueAtLevel(level + 1); }
    // The price of going from that level to the next.
    Base::BigInteger GetPriceAtLevel(int atLevel) const;
    Base::BigInteger GetPriceAtCurrentLevel() const { return GetPriceAtLevel(level); }
    // Whether the formulas give the price, and a value of the stat's kind, at that level and the next. Far enough up
    // a stat without a maximum, the numbers grow too large for them. True while the stat has no formulas yet.
    bool IsLevelInRange(int atLevel) const;

    std::string GetValueText(int intValue) const;
    std::string GetBigValueText(const Base::BigInteger& bigIntegerValue) const;
    std::string GetFloatValueText(float floatValue) const;

    PlayerStatData GeneratePlayerStatData() const;
    // Leaves the ID, the level and formulas that are already in use as they are.
    void ApplyPlayerStatData(const PlayerStatData& data);

    int ID = 0;
    Engine::Ref<Engine::Sprite> icon;
    std::string statNameKeyID;
    std::string valueDescriptionKeyID;
    std::string valuePrefix;
    std::string valueSuffix;
    StatType statType = StatType::Integer;

private:
    void OnLoaded() override;

    int level = kMinLevel;
    int maxLevel = 0;
    int valueDivisor = 1;
    std::string valueProgressionExpression;
    std::string priceProgressionExpression;
    // Part of the asset's format; no rule reads them.
    ProgressionCurve valueProgression;
    ProgressionCurve priceProgression;

    Formulon::CachedExpression valueFormula;
    Formulon::CachedExpression priceFormula;

    DESCRIBE(PlayerStat, Engine::Asset, ID, icon, statNameKeyID, valueDescriptionKeyID, valuePrefix, valueSuffix,
             statType, level, maxLevel, valueDivisor, valueProgression, priceProgression, valueProgressionExpression,
             priceProgressionExpression, Level, SetLevel)
};

// A stat's entry in the design data.
struct PlayerStatData {
    int ID = 0;
    std::string statNameKeyID;
    std::string valueDescriptionKeyID;
    std::string valuePrefix;
    std::string valueSuffix;
    PlayerStat::StatType statType = PlayerStat::StatType::Integer;
    int _maxLevel = 0;
    std::string _valueProgressionExpression;
    std::string _priceProgressionExpression;
    int _valueDivisor = 0;

    DESCRIBE_RECORD(PlayerStatData, ID, statNameKeyID, valueDescriptionKeyID, valuePrefix, valueSuffix, statType,
                    _maxLevel, _valueProgressionExpression, _priceProgressionExpression, _valueDivisor)
};

}  // namespace Game
