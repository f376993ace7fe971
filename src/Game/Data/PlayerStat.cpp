/*
 * Holds an upgrade's level within its limits, works out values and prices from formulas of the
 * level, and formats values for display. Level changes pass through StoreLevel, which clamps;
 * SetLevel adds the level event, and the upgrade methods raise the static event after that. Design
 * data replaces the texts, limits and formula texts but not the level.
 */
#include "Game/Data/PlayerStat.h"

#include "Base/Errors.h"
#include "Base/Format.h"
#include "Base/Maths.h"
#include "Base/Text.h"
#include "Engine/Rendering/Sprite.h"
#include "Game/UI/UIParameters.h"
#include "Hollowpine/Extensions/StringExtensions.h"
#include "Hollowpine/Maths/BigIntegerDisplay.h"
#include "QZR/Localization/Localization.h"

namespace Game {

REGISTER(PlayerStat)

void PlayerStat::OnLoaded() {
    // The maximum must be cleaned before StoreLevel clamps the loaded level against it. StoreLevel
    // also keeps loading from raising onLevelChanged.
    SetMaxLevel(maxLevel);
    SetValueDivisor(valueDivisor);
    StoreLevel(level);
}

std::string PlayerStat::StatName() const {
    return QZR::Localization::Localize(statNameKeyID);
}

std::string PlayerStat::ValueDescription() const {
    return QZR::Localization::Localize(valueDescriptionKeyID);
}

// The minimum is applied last. With a maximum of 10, 15 becomes 10 and -3 becomes 1; with a
// maximum of 0, 15 stays.
void PlayerStat::StoreLevel(int value) {
    level = std::max(maxLevel > 0 ? std::min(value, maxLevel) : value, kMinLevel);
}

void PlayerStat::SetLevel(int value, bool isAuto) {
    StoreLevel(value);
    onLevelChanged.Raise(*this, isAuto);
}

void PlayerStat::IncreaseLevel(const std::string& context, bool isAuto) {
    SetLevel(Base::WrappingAdd(level, 1), isAuto);
    onPlayerStatUpgraded.Raise(*this, 1, isAuto, context);
}

void PlayerStat::AddLevel(int levelCount, const std::string& context) {
    SetLevel(Base::WrappingAdd(level, levelCount));
    // Reports the count asked for, not the gain after clamping: adding 5 at level 8 of 10 stores
    // 10 and reports 5.
    onPlayerStatUpgraded.Raise(*this, levelCount, false, context);
}

Base::BigInteger PlayerStat::GetBigIntegerValueAtLevel(int atLevel) const {
    return ValueExpression().Bind("level", atLevel).EvalAsBigInt();
}

Base::BigInteger PlayerStat::GetPriceAtLevel(int atLevel) const {
    return PriceExpression().Bind("level", atLevel).EvalAsBigInt();
}

bool PlayerStat::IsLevelInRange(int atLevel) const {
    // The loop below also evaluates atLevel + 1, which would overflow an int here.
    if (atLevel == std::numeric_limits<int>::max())
        return false;
    // Before the design data, there is nothing to tell by.
    if (priceProgressionExpression.empty() || valueProgressionExpression.empty())
        return true;
    // The results are dropped; only whether the evaluation overflows counts. The price is tried at
    // atLevel alone because it already covers the step to the next level, while the value is
    // needed at both. Other exceptions pass through to the caller.
    try {
        GetPriceAtLevel(atLevel);
        for (const int at : {atLevel, atLevel + 1}) {
            if (statType == StatType::Integer)
                GetIntValueAtLevel(at);
            else
                GetBigIntegerValueAtLevel(at);
        }
        return true;
    } catch (const Base::OverflowError&) {
        return false;
    }
}

std::string PlayerStat::GetValueText(int intValue) const {
    return valuePrefix + Hollowpine::SpaceSeparate(Base::ToString(intValue)) + valueSuffix;
}

std::string PlayerStat::GetBigValueText(const Base::BigInteger& bigIntegerValue) const {
    const auto& display = UIParameters::Instance()->GetBigIntegerDisplay();
    return valuePrefix + display.GetFullCleanDisplay(bigIntegerValue) + valueSuffix;
}

std::string PlayerStat::GetFloatValueText(float floatValue) const {
    const std::string number = Base::Replace(Base::ToString(floatValue, "0.#"), ".", ",");
    return valuePrefix + Hollowpine::SpaceSeparate(number, 3) + valueSuffix;
}

PlayerStatData PlayerStat::GeneratePlayerStatData() const {
    // Filled by position, so the order must match the fields of PlayerStatData. Swapping the two
    // formula texts would still compile.
    return {ID,
            statNameKeyID,
            valueDescriptionKeyID,
            valuePrefix,
            valueSuffix,
            statType,
            maxLevel,
            valueProgressionExpression,
            priceProgressionExpression,
            valueDivisor};
}

void PlayerStat::ApplyPlayerStatData(const PlayerStatData& data) {
    statNameKeyID = data.statNameKeyID;
    valueDescriptionKeyID = data.valueDescriptionKeyID;
    valuePrefix = data.valuePrefix;
    valueSuffix = data.valueSuffix;
    statType = data.statType;
    SetMaxLevel(data._maxLevel);
    valueProgressionExpression = data._valueProgressionExpression;
    priceProgressionExpression = data._priceProgressionExpression;
    // The setter raises a divisor of 0, the record's default, to 1.
    SetValueDivisor(data._valueDivisor);
}

}  // namespace Game
