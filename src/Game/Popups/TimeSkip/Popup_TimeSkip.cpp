/*
 * Works out what a fixed span of play would earn from the current tier, shows it, and hands the
 * same TimeSkipInfo to TimeSkipManager when the player accepts. Init reads the duration and cost,
 * lets Compute build the offer and fill the labels, then sets up the buttons for the paid or the
 * free mode. Both accept paths meet in StartTimeSkip, which rebuilds the offer if the tier has
 * changed since it was computed. The started flag, cleared by Init, limits each opening to one
 * skip.
 */
#include "Game/Popups/TimeSkip/Popup_TimeSkip.h"

#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Label.h"
#include "Game/Core/GameManager.h"
#include "Game/Core/TimeSkip/TimeSkipInfo.h"
#include "Game/Core/TimeSkip/TimeSkipManager.h"
#include "Game/Data/Design/GameParametersData.h"
#include "Game/Data/Design/GameProgressionData.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/WorldData.h"
#include "Game/Events/TLEManager.h"
#include "Game/Shop/DiamondPayment.h"
#include "Game/UI/UIParameters.h"
#include "Game/UI/Widgets/UI_HCButton.h"
#include "Hollowpine/Extensions/StringExtensions.h"
#include "Hollowpine/UI/EnhancedUI.h"

namespace Game {

REGISTER(Popup_TimeSkip)

namespace {

// Gold and shards are BigIntegers and take the shared full display; eggs and event currency are
// plain ints and are space-separated instead.
std::string Clean(const Base::BigInteger& amount) {
    return UIParameters::Instance()->GetBigIntegerDisplay().GetFullCleanDisplay(amount);
}

}  // namespace

void Popup_TimeSkip::Init(bool ftue) {
    // Duration comes before Compute, which builds the offer from it. Cost is read here once, so a
    // later Compute leaves the price on the button as it was.
    _timeSkipDuration = GetTimeSkipDuration();
    _timeSkipCost = GetTimeSkipCost();
    _ftue = ftue;
    started = false;
    Compute();
    if (ftue)
        SetInFTUEMode();
    else
        SetInNormalMode();
}

void Popup_TimeSkip::Compute() {
    // The tier is kept as well as shown: CalculateAndSetEndTier measures the reached tier against
    // it, and StartTimeSkip uses it to tell whether the offer is out of date.
    _startTier = GetCurrentTier();
    _timeSkipInfo = std::make_shared<TimeSkipInfo>(GetTimeSkipInfo(_timeSkipDuration));
    SetStartTier(_startTier);
    // Must run before SetShards, since it may replace shardsEarned in the info that the labels
    // below are filled from.
    CalculateAndSetEndTier();
    SetGold(_timeSkipInfo->goldEarned);
    SetShards(_timeSkipInfo->shardsEarned);
    SetEggs(_timeSkipInfo->eggsAmount);
    // Only the row's visibility depends on the event; its amount is written either way.
    TLEFrame->SetActive(TLEManager::LootActive());
    SetTLECurrency(_timeSkipInfo->TLECurrencyEarned);
}

void Popup_TimeSkip::SetStartTier(int tier) {
    startTierText->SetText(std::to_string(tier));
}

void Popup_TimeSkip::SetEndTier(int tier) {
    endTierText->SetText(std::to_string(tier));
}

void Popup_TimeSkip::SetGold(const Base::BigInteger& amount) {
    goldAmountText->SetText(Clean(amount));
}

void Popup_TimeSkip::SetShards(const Base::BigInteger& amount) {
    shardsAmountText->SetText(Clean(amount));
}

void Popup_TimeSkip::SetEggs(int amount) {
    eggsAmountText->SetText(Hollowpine::SpaceSeparate(std::to_string(amount)));
}

void Popup_TimeSkip::SetTLECurrency(int amount) {
    TLECurrencyAmountText->SetText(Hollowpine::SpaceSeparate(std::to_string(amount)));
}

int Popup_TimeSkip::GetCurrentTier() {
    return WorldData::Instance()->TierCount();
}

int Popup_TimeSkip::GetTimeSkipDuration() {
    return DesignData().GetGameParametersData()->timeSkipDuration;
}

int Popup_TimeSkip::GetTimeSkipCost() {
    return DesignData().GetGameParametersData()->timeSkipHCCost;
}

int Popup_TimeSkip::GetTimeSkipSwipeHitsPerSecond() {
    return DesignData().GetGameParametersData()->timeSkipSwipeHitsPerSecond;
}

// Gold at its plain rate; eggs and event currency at the skip's own percentages.
TimeSkipInfo Popup_TimeSkip::GetTimeSkipInfo(int seconds) {
    const GameParametersData& parameters = *DesignData().GetGameParametersData();
    return GameManager::Instance()->CalculateTimeSkipRewards(
        seconds, GetTimeSkipSwipeHitsPerSecond(), 100, static_cast<float>(parameters.timeSkipEggsMultiplier),
        static_cast<float>(parameters.timeSkipTLECurrencyMultiplier));
}

Base::BigInteger Popup_TimeSkip::GetShardsGivenAtTier(int tier) {
    return DesignData().GetGameProgression()->ComputeShardsEarningsPerTier(tier);
}

void Popup_TimeSkip::CalculateAndSetEndTier() {
    TimeSkipInfo& info = *_timeSkipInfo;
    // A skip always moves the player on by a tier at least, with that tier's shards.
    if (info.reachedTier <= _startTier) {
        // For example, a start at tier 12 that reaches 12 becomes 12 to 13 with world index 1. The
        // shards are overwritten with those of tier 13, not added to what was computed, while
        // gold, eggs and event currency stay as they were.
        info.startTier = _startTier;
        info.reachedTier = _startTier + 1;
        info.newWorldIndex = 1;
        info.shardsEarned = GetShardsGivenAtTier(_startTier + 1);
    }
    SetEndTier(info.reachedTier);
}

std::string Popup_TimeSkip::DurationText() const {
    return Hollowpine::EnhancedUI::SecondsToLargeTimer(_timeSkipDuration, true);
}

void Popup_TimeSkip::SetInFTUEMode() {
    // With the close buttons hidden here and the back key ignored while _ftue is set, the free
    // button is the way forward.
    ToggleHCButton(false);
    ToggleFTUEButton(true);
    ToggleCloseButtons(false);
    ftueArrow->SetActive(true);
    RefreshFTUEButton();
}

void Popup_TimeSkip::SetInNormalMode() {
    ToggleHCButton(true);
    ToggleFTUEButton(false);
    ToggleCloseButtons(true);
    ftueArrow->SetActive(false);
    RefreshHCButton();
}

void Popup_TimeSkip::ToggleHCButton(bool visible) {
    hcButton->Owner().SetActive(visible);
}

void Popup_TimeSkip::ToggleFTUEButton(bool visible) {
    ftueButton->SetActive(visible);
}

void Popup_TimeSkip::ToggleCloseButtons(bool enabled) {
    for (const auto& button : closeButtons)
        button->Owner().SetActive(enabled);
}

void Popup_TimeSkip::RefreshHCButton() {
    hcButton->SetPrice(_timeSkipCost);
    hcButton->SetText(DurationText());
}

void Popup_TimeSkip::RefreshFTUEButton() {
    ftueTimeButtonText->SetText(DurationText());
}

void Popup_TimeSkip::OnHCButtonClicked() {
    // The callback charges the price it is handed, which comes from the button and so from the
    // cost read in Init. The started check stops a repeated callback from starting and charging a
    // second skip.
    DiamondPayment::Of(*this).Arm(hcButton->Price(), [this](int price) {
        if (started)
            return;
        StartTimeSkip(false);
        PlayerData::Instance()->SpendDiamonds(price, "popup_time_skip");
        // Saved after the spend, so that the new diamond balance is part of the save.
        PlayerData::Instance()->SaveData();
        HidePopup();
    });
}

void Popup_TimeSkip::OnFTUEButtonClicked() {
    if (started)
        return;
    // The free path spends no diamonds; passing true tells TimeSkipManager that this is the
    // tutorial's skip.
    StartTimeSkip(true);
    HidePopup();
}

void Popup_TimeSkip::StartTimeSkip(bool ftue) {
    // Set before anything else, so that a further click on either button finds the skip already
    // begun.
    started = true;
    // The tier may have risen while the popup stood open (the free skip of the tutorial too): a skip never takes the
    // player back.
    if (WorldData::Instance()->TierCount() != _startTier)
        Compute();
    // The pointer is followed only now because Compute puts a new TimeSkipInfo behind it; a
    // reference taken before the tier check could be to the old offer.
    TimeSkipManager::Instance()->StartTimeSkip(*_timeSkipInfo, ftue);
}

}  // namespace Game
