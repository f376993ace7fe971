/*
 * Turns a rune's level into its value and its price, using formulas from the design data, and
 * caches the results. Init copies the record and builds both expressions but fills no cache, so a
 * level has to be set afterwards before prices and values can be read. Every level change ends in
 * SetLevel, which clamps the level, refreshes the caches and raises the change event. The
 * affordability tests and AutoUpgrade work from the cached prices.
 */
#include "Game/PowerUps/Runes/RuneStat.h"

#include "Base/Log.h"
#include "Engine/Rendering/Sprite.h"
#include "Formulon/Expression.h"
#include "Game/Data/Design/GameParametersData.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Pets/PetStatEffectContainer.h"
#include "Game/World/Biomes/SpecialBiome.h"
#include "QZR/Localization/Localization.h"

namespace Game {

using Base::BigInteger;

namespace {

constexpr int kBulkStep = 10;

std::string AsCurrent(const std::string& text) {
    return "<color=yellow>" + text + "</color>";
}

std::string AsNext(const std::string& text) {
    return "<color=green>" + text + "</color>";
}

}  // namespace

REGISTER(RuneStat)

RuneStat::RuneStat() = default;
RuneStat::~RuneStat() = default;

void RuneStat::Init() {
    const RuneStatData* record = DesignData().GetGameParametersData()->GetRuneStatData(_ID);
    if (!record) {
        Base::Log::Error("The design data has no record of rune {}.", _ID);
        return;
    }
    _runeNameKeyID = record->_runeNameKeyID;
    _dataRuneName = record->_dataRuneName;
    _descriptionKeyID = record->_descriptionKeyID;
    _maxLevel = record->_maxLevel;
    _valueProgressionExpression = record->_valueProgressionExpression;
    _priceProgressionExpression = record->_priceProgressionExpression;
    _valueDivisor = record->_valueDivisor;
    _displayAsFloat = record->_displayAsFloat;

    // Special-biome runes share one effect, and differ in the biome that their own asset names.
    if (!Grants(record->_statEffect)) {
        // When no effect of that type is found, the one from the asset stays.
        if (const auto effect = PetStatEffectContainer::Instance()->GetStatEffectOfType(record->_statEffect))
            _statEffect = effect;
    }

    // Until these exist, GetValueAtLevel quietly returns 0, while GetPriceAtLevel logs an error
    // and returns 0.
    _valueExpression = std::make_unique<Formulon::Expression>(_valueProgressionExpression);
    _priceExpression = std::make_unique<Formulon::Expression>(_priceProgressionExpression);
}

RuneStatData RuneStat::GenerateRuneStatData() const {
    return {
        ._ID = _ID,
        ._runeNameKeyID = _runeNameKeyID,
        ._dataRuneName = _dataRuneName,
        ._descriptionKeyID = _descriptionKeyID,
        ._statEffect = _statEffect->GetEffect(),
        ._maxLevel = _maxLevel,
        ._valueProgressionExpression = _valueProgressionExpression,
        ._priceProgressionExpression = _priceProgressionExpression,
        ._valueDivisor = _valueDivisor,
        ._displayAsFloat = _displayAsFloat,
    };
}

std::string RuneStat::RuneName() const {
    return QZR::Localization::Localize(_runeNameKeyID);
}

std::string RuneStat::Description() const {
    return QZR::Localization::Localize(_descriptionKeyID);
}

void RuneStat::SetValueDivisor(int divisor) {
    // ToFloat divides by this, so 0 and negative numbers become 1.
    _valueDivisor = std::max(divisor, 1);
}

void RuneStat::SetLevel(int level, bool isAuto) {
    const bool hasMaximum = _maxLevel > 0;
    // With a maximum of 25, level 30 becomes 25; a negative level becomes 0, which is locked.
    _level = std::max(hasMaximum ? std::min(level, _maxLevel) : level, 0);
    // Level 18 of 25 leaves a bulk step of 7 instead of 10; at the maximum it is 0.
    bulkLevels = hasMaximum ? std::min(kBulkStep, _maxLevel - _level) : kBulkStep;
    CachePrice();
    // An automatic purchase leaves the value, the bulk price and the biome's probability as they
    // were, until a call without isAuto, such as RefreshLevel, brings them up to date.
    if (isAuto)
        return;

    // The value comes first because FloatCurrentValue below reads the cache, and the bulk price
    // needs the bulkLevels set above.
    CacheValue();
    CacheBulkPrice();
    if (_statEffect && _statEffect->GetBiome())
        _statEffect->GetBiome()->SetRuneExtraProbability(FloatCurrentValue());
    onRuneLevelChanged.Raise(*this, false);
}

void RuneStat::AddLevel(int levelCount) {
    if (CanGrow())
        SetLevel(_level + levelCount);
}

// Stops at level 1, so it never locks a rune again.
void RuneStat::DecreaseLevel() {
    if (_level > 1)
        SetLevel(_level - 1);
}

void RuneStat::SetMaxLevel() {
    if (_maxLevel > 0)
        SetLevel(_maxLevel);
}

// A locked rune is not payable here at any price; its first level comes through IncreaseLevel.
bool RuneStat::CanPay(const BigInteger& price) const {
    return IsUnlocked() && !IsMaxLevel() && PlayerData::Instance()->Tesseracts() >= price;
}

void RuneStat::IncreaseLevel(bool isAuto) {
    if (!CanGrow())
        return;
    SetLevel(_level + 1, isAuto);
    if (isAuto)
        return;
    // Going from 0 to 1 counts as an unlock, not an upgrade. Either event follows
    // onRuneLevelChanged.
    if (_level == 1)
        onRuneUnlocked.Raise(*this);
    else
        onRuneUpgraded.Raise(*this, 1, false, "increase_level_1");
}

void RuneStat::BulkUpgrade() {
    // Copied first, because SetLevel recomputes bulkLevels: going from 18 to 25 buys 7 levels but
    // leaves 0 in the field, and the event must report 7.
    const int levels = bulkLevels;
    AddLevel(levels);
    onRuneUpgraded.Raise(*this, levels, false, "increase_level_10");
}

void RuneStat::AutoUpgrade() {
    if (!CanGrow())
        return;
    // Paying comes first, since it throws when the tesseracts fall short.
    PlayerData::Instance()->SpendTesseracts(currentPrice, true);
    IncreaseLevel(true);
}

void RuneStat::ResetCompensate() {
    if (!IsUnlocked())
        return;
    PlayerData::Instance()->AddTesseracts(ComputePriceFromTo(1, _level));
    SetLevel(1);
}

BigInteger RuneStat::GetValueAtLevel(int level) const {
    return _valueExpression ? _valueExpression->Bind("level", BigInteger(level)).EvalAsBigInt() : 0;
}

// A locked rune is worth 0, whatever the formula gives for level 0.
BigInteger RuneStat::GetValueAtCurrentLevel() const {
    return IsUnlocked() ? GetValueAtLevel(_level) : 0;
}

// A value of 125 with a divisor of 100 gives 1.25. The value passes through a 32-bit integer on
// the way.
float RuneStat::ToFloat(const BigInteger& value) const {
    return static_cast<float>(value.ToInt32()) / static_cast<float>(_valueDivisor);
}

BigInteger RuneStat::GetPriceAtLevel(int level) const {
    if (!_priceExpression) {
        Base::Log::Error("Price Expression not yet initialized.");
        return 0;
    }
    return _priceExpression->Bind("level", BigInteger(level)).EvalAsBigInt();
}

BigInteger RuneStat::GetPriceAtCurrentLevel() const {
    return GetPriceAtLevel(std::max(_level, 1));
}

// At level 4, three purchases add the prices at levels 4, 5 and 6. A count of 0 gives an empty
// range and so a sum of 0.
BigInteger RuneStat::GetPriceFromCurrentLevel(int levelCount) const {
    return ComputePriceFromTo(_level, _level + levelCount - 1);
}

BigInteger RuneStat::ComputePriceFromTo(int from, int to) const {
    BigInteger sum;
    for (int level = from; level <= to; ++level)
        sum += GetPriceAtLevel(level);
    return sum;
}

std::string RuneStat::GetValueText() const {
    return AsCurrent(_statEffect->GetBigValueText(GetValueAtLevel(std::max(_level, 1))));
}

// For a locked rune the next level is 1, so this shows the same value as GetValueText.
std::string RuneStat::GetNextValueText() const {
    return AsNext(_statEffect->GetBigValueText(GetValueAtNextLevel()));
}

std::string RuneStat::GetFloatValueText() const {
    return AsCurrent(_statEffect->GetFloatValueText(GetFloatValueAtLevel(std::max(_level, 1))));
}

std::string RuneStat::GetNextFloatValueText() const {
    return AsNext(_statEffect->GetFloatValueText(GetFloatValueAtNextLevel()));
}

}  // namespace Game
