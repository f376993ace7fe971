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

std::string Clean(const Base::BigInteger& amount) {
    return UIParameters::Instance()->GetBigIntegerDisplay().GetFullCleanDisplay(amount);
}

}  // namespace

void Popup_TimeSkip::Init(bool ftue) {
    const GameParametersData& parameters = *DesignData().GetGameParametersData();
    _timeSkipDuration = parameters.timeSkipDuration;
    _timeSkipCost = parameters.timeSkipHCCost;
    _ftue = ftue;
    started = false;
    Compute();
    if (ftue)
        SetInFTUEMode();
    else
        SetInNormalMode();
}

void Popup_TimeSkip::Compute() {
    const GameParametersData& parameters = *DesignData().GetGameParametersData();
    _startTier = WorldData::Instance()->TierCount();
    _timeSkipInfo = std::make_shared<TimeSkipInfo>(GameManager::Instance()->CalculateTimeSkipRewards(
        _timeSkipDuration, parameters.timeSkipSwipeHitsPerSecond, 100,
        static_cast<float>(parameters.timeSkipEggsMultiplier),
        static_cast<float>(parameters.timeSkipTLECurrencyMultiplier)));
    startTierText->SetText(std::to_string(_startTier));
    CalculateAndSetEndTier();
    goldAmountText->SetText(Clean(_timeSkipInfo->goldEarned));
    shardsAmountText->SetText(Clean(_timeSkipInfo->shardsEarned));
    eggsAmountText->SetText(Hollowpine::SpaceSeparate(std::to_string(_timeSkipInfo->eggsAmount)));
    TLEFrame->SetActive(TLEManager::LootActive());
    SetTLECurrency(_timeSkipInfo->TLECurrencyEarned);
}

void Popup_TimeSkip::SetTLECurrency(int amount) {
    TLECurrencyAmountText->SetText(Hollowpine::SpaceSeparate(std::to_string(amount)));
}

void Popup_TimeSkip::CalculateAndSetEndTier() {
    TimeSkipInfo& info = *_timeSkipInfo;
    // A skip always moves the player on by a tier at least, with that tier's shards.
    if (info.reachedTier <= _startTier) {
        info.startTier = _startTier;
        info.reachedTier = _startTier + 1;
        info.newWorldIndex = 1;
        info.shardsEarned = DesignData().GetGameProgression()->ComputeShardsEarningsPerTier(_startTier + 1);
    }
    endTierText->SetText(std::to_string(info.reachedTier));
}

std::string Popup_TimeSkip::DurationText() const {
    return Hollowpine::EnhancedUI::SecondsToLargeTimer(_timeSkipDuration, true);
}

void Popup_TimeSkip::SetInFTUEMode() {
    hcButton->Owner().SetActive(false);
    ftueButton->SetActive(true);
    for (const auto& button : closeButtons)
        button->Owner().SetActive(false);
    ftueArrow->SetActive(true);
    ftueTimeButtonText->SetText(DurationText());
}

void Popup_TimeSkip::SetInNormalMode() {
    hcButton->Owner().SetActive(true);
    ftueButton->SetActive(false);
    for (const auto& button : closeButtons)
        button->Owner().SetActive(true);
    ftueArrow->SetActive(false);
    hcButton->SetPrice(_timeSkipCost);
    hcButton->SetText(DurationText());
}

void Popup_TimeSkip::OnHCButtonClicked() {
    DiamondPayment::Of(*this).Arm(hcButton->Price(), [this](int price) {
        if (started)
            return;
        StartTimeSkip(false);
        PlayerData::Instance()->SpendDiamonds(price, "popup_time_skip");
        PlayerData::Instance()->SaveData();
        HidePopup();
    });
}

void Popup_TimeSkip::OnFTUEButtonClicked() {
    if (started)
        return;
    StartTimeSkip(true);
    HidePopup();
}

void Popup_TimeSkip::StartTimeSkip(bool ftue) {
    started = true;
    // The tier may have risen while the popup stood open (the free skip of the tutorial too): a skip never takes the
    // player back.
    if (WorldData::Instance()->TierCount() != _startTier)
        Compute();
    TimeSkipManager::Instance()->StartTimeSkip(*_timeSkipInfo, ftue);
}

}  // namespace Game
