/*
 * Draws one stat's card from a cached price and cached value texts, and buys levels at that price.
 * A level change, a data wipe or a new discount renews what is cached; a change of gold or
 * tutorial state only redraws colours and the button from it. A level bought by hand reaches the
 * display through OnLevelChanged, but automatic ones are ignored there, so whoever makes them
 * calls RefreshAllDisplay when done. Redraws of the button end in onButtonDisplayChanged.
 */
#include "Game/UI/Upgrades/UIUpgradePanel.h"

#include "Base/Log.h"
#include "Base/Maths.h"
#include "Base/Text.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Game/Core/GameManager.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/PlayerStat.h"
#include "Game/Data/Statistics/StatisticsData.h"
#include "Game/Effects/OverlayText.h"
#include "Game/UI/Text/ReadingDirection.h"
#include "Game/UI/Tutorial/FTUE.h"
#include "Game/UI/UIParameters.h"
#include "Game/UI/Widgets/HoldableButton.h"
#include "Hollowpine/Extensions/BigIntegerExtensions.h"
#include "Hollowpine/Extensions/StringExtensions.h"
#include "QZR/Localization/Localization.h"

// Matches the extern template in the header: the one instantiation sits here, where the types of
// the fields are included.
template const Base::Type& Base::TypeOf<Game::UIUpgradePanel>();

namespace Game {

using Base::BigInteger;
using QZR::Localization;

namespace {

constexpr Base::Color kUnaffordableValueColor{1, 1, 1, 0.5f};

std::string White(std::string_view text) {
    return fmt::format("<color=white>{}</color>", text);
}

}  // namespace

REGISTER(UIUpgradePanel)

void UIUpgradePanel::OnCreate() {
    eventSystem.Listen({this, &UIUpgradePanel::OnLocalizationChanged});
    statImage->SetSprite(_playerStat->icon);
    // Taken before any redraw can put the lock in its place, since this is the sprite to go back
    // to.
    coinSprite = priceIcon->GetSprite();
    // The price has to be there first: OnLocalizationChanged leads to IsUpgradable, which compares
    // it with the gold.
    CachePrice();
    OnLocalizationChanged();
}

void UIUpgradePanel::OnEnable() {
    _playerStat->onLevelChanged.Add(this, &UIUpgradePanel::OnLevelChanged);
    PlayerData::onGoldChanged.Add(this, &UIUpgradePanel::RefreshAffordability);
    PlayerData::onPlayerDataDeleted.Add(this, &UIUpgradePanel::OnPlayerDataDeleted);
    GameManager::onUpgradesDiscountRefreshed.Add(this, &UIUpgradePanel::RefreshPrice);
    FTUE::onFTUEStateChanged.Add(this, &UIUpgradePanel::RefreshAffordability);
}

void UIUpgradePanel::OnDisable() {
    _playerStat->onLevelChanged.RemoveAll(this);
    PlayerData::onGoldChanged.RemoveAll(this);
    PlayerData::onPlayerDataDeleted.RemoveAll(this);
    GameManager::onUpgradesDiscountRefreshed.RemoveAll(this);
    FTUE::onFTUEStateChanged.RemoveAll(this);
}

void UIUpgradePanel::Check() const {
    Localization::RequireKnownKey(levelIDKey);
    Localization::RequireKnownKey(statLevelIncreasedKeyID);
}

void UIUpgradePanel::OnLocalizationChanged() {
    statNameText->SetText(_playerStat->StatName());
    valueDescriptionLocaText = _playerStat->ValueDescription();
    CacheValues();
    UpdateLevelInfo();
    UpdateValuesInfo();
}

void UIUpgradePanel::OnLevelChanged(const PlayerStat& /*stat*/, bool isAuto) {
    if (!isAuto)
        RefreshAllDisplay();
}

BigInteger UIUpgradePanel::ApplyDiscount(const BigInteger& price, float discount) {
    if (discount <= 0)
        return price;
    // The discount is a percentage: 12.5 becomes 125 thousandths, and anything finer is cut off.
    // On a price of 999 that is 124.875, rounded up to a rebate of 125, which leaves 874. A rebate
    // that reaches the price, as 50% of 1 does once rounded up, gives 0 and never a negative
    // price.
    const BigInteger rebate = Hollowpine::RationalCeil(price, Base::FloorToInt(discount * 10), 1000);
    return rebate < price ? price - rebate : BigInteger(0);
}

PlayerStat& UIUpgradePanel::GetPlayerStat() const {
    return *_playerStat;
}

bool UIUpgradePanel::IsUpgradable() const {
    return !_playerStat->IsMaxLevel() && PlayerData::Instance()->Gold() >= price && !IsHeldByTutorial();
}

bool UIUpgradePanel::IsHeldByTutorial() const {
    return std::ranges::count(m_FTUEStatesUpgradeDisabled, PlayerData::Instance()->CurrentFTUEState()) > 0;
}

// Looks at gold alone; the level cap and the tutorial are IsUpgradable's part, which decides
// whether the button is live.
bool UIUpgradePanel::CanPay() const {
    if (PlayerData::Instance()->Gold() >= price)
        return true;
    Base::Log::Error("Unable to increase stat {}: not enough gold!", _playerStat->AssetName());
    return false;
}

void UIUpgradePanel::IncreaseStatLevel() {
    if (!CanPay())
        return;
    PlayerData::Instance()->SpendGold(price);
    _playerStat->IncreaseLevel(_playerStat->AssetName() + "_increase", false);
    StatisticsData::Instance()->IncreaseUpgradesPurchased();
    // Saved once gold, level and statistics have all changed, so that the save holds them
    // together.
    PlayerData::Instance()->SaveData();
    OverlayText::DisplayText(
        Base::Replace(Localization::Localize(statLevelIncreasedKeyID), "%upgradeName%", _playerStat->StatName()));
}

std::optional<BigInteger> UIUpgradePanel::AutoIncreaseStatLevel() {
    if (!CanPay())
        return std::nullopt;
    // A copy, as CachePrice below overwrites the price before it is returned.
    BigInteger spent = price;
    _playerStat->IncreaseLevel(_playerStat->StatName() + "_auto", true);
    PlayerData::Instance()->SpendGold(spent);
    StatisticsData::Instance()->IncreaseUpgradesPurchased();
    // The card ignores an automatic level, so the next level's price is fetched here for the
    // purchase that may follow at once. The value texts stay old until RefreshAllDisplay.
    CachePrice();
    return spent;
}

void UIUpgradePanel::CachePrice() {
    price = ApplyDiscount(_playerStat->GetPriceAtCurrentLevel(), GameManager::Instance()->UpgradesDiscount());
}

void UIUpgradePanel::CacheValues() {
    currentValue = ValueTextAt(_playerStat->Level());
    // At the maximum level this still asks for one level beyond it; the text is then hidden by
    // UpdateValuesInfo.
    nextValue = ValueTextAt(_playerStat->Level() + 1);
}

std::string UIUpgradePanel::ValueTextAt(int level) const {
    const PlayerStat& stat = *_playerStat;
    switch (stat.statType) {
    case PlayerStat::StatType::Integer: return stat.GetValueText(stat.GetIntValueAtLevel(level));
    case PlayerStat::StatType::BigInteger: return stat.GetBigValueText(stat.GetBigIntegerValueAtLevel(level));
    case PlayerStat::StatType::Float: return stat.GetFloatValueText(stat.GetFloatValueAtLevel(level));
    }
    throw std::out_of_range("The stat " + stat.AssetName() + " has no known type");
}

void UIUpgradePanel::RefreshAllDisplay() {
    CacheValues();
    UpdateLevelInfo();
    RefreshPrice();
}

void UIUpgradePanel::RefreshPrice() {
    CachePrice();
    UpdatePriceDisplay();
    RefreshAffordability();
}

void UIUpgradePanel::RefreshAffordability() {
    // The next value's colour shows affordability too, so it is redrawn along with the button.
    UpdateValuesInfo();
    UpdateButtonDisplay();
}

void UIUpgradePanel::UpdateLevelInfo() {
    const std::string level = White(Hollowpine::SpaceSeparate(std::to_string(_playerStat->Level())));
    levelText->SetText(Base::Replace(Localization::Localize(levelIDKey), "%level%", level));
    upgradeButton->Owner().SetActive(!_playerStat->IsMaxLevel());
    maxLevelText->SetActive(_playerStat->IsMaxLevel());
}

void UIUpgradePanel::UpdateValuesInfo() {
    const std::string value = White(currentValue);
    valueText->SetText(valueDescriptionLocaText.empty() ? value : valueDescriptionLocaText + " " + value);
    nextValueArrow->SetActive(!_playerStat->IsMaxLevel());
    FaceReadingDirection(*nextValueArrow);
    nextValueText->Owner().SetActive(!_playerStat->IsMaxLevel());
    nextValueText->SetText(nextValue);
    nextValueText->SetColor(IsUpgradable() ? UIParameters::Instance()->textColorGreen : kUnaffordableValueColor);
}

void UIUpgradePanel::UpdatePriceDisplay() {
    priceText->SetText(UIParameters::Instance()->GetBigIntegerDisplay().GetFullCleanDisplay(price));
}

void UIUpgradePanel::UpdateButtonDisplay() {
    const bool upgradable = IsUpgradable();
    // A lock is no want of gold: it reads as the game's other locks do, never in the red of a price out of reach.
    const bool held = IsHeldByTutorial();
    priceIcon->SetSprite(held ? lockSprite : coinSprite);
    UIParameters::Instance()->ShowPrice(*upgradeButtonImage, *priceText, upgradable);
    // Comes after ShowPrice, which is handed the same text and would otherwise have the last word
    // on its colour.
    if (held)
        priceText->SetColor(lockedPriceColor);
    upgradeButton->SetInteractable(upgradable);
    // Disabled rather than made uninteractable, which would let a hold under way go on buying.
    upgradeHoldableButton->SetEnabled(upgradable);
    // Raised at every redraw, changed or not, so a listener that refreshed this card in answer
    // would start it over without end.
    onButtonDisplayChanged.Raise(*this);
}

}  // namespace Game
