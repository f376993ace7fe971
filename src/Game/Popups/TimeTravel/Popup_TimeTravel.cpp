#include "Game/Popups/TimeTravel/Popup_TimeTravel.h"

#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Label.h"
#include "Game/Core/GameManager.h"
#include "Game/Data/Design/GameParametersData.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/Statistics/StatisticsData.h"
#include "Game/Shop/DiamondPayment.h"
#include "Game/UI/UIParameters.h"
#include "Game/UI/Widgets/UI_HCButton.h"
#include "Game/World/Boss/WorldCore.h"
#include "Game/World/WorldManager.h"
#include "Hollowpine/Extensions/CanvasGroupExtensions.h"

namespace Game {

namespace {

constexpr float kRestingAlpha = 0.5f;
constexpr int kAdvertOption = 1;
constexpr int kDiamondOption = 2;

std::string Amount(const Base::BigInteger& value) {
    return UIParameters::Instance()->GetBigIntegerDisplay().GetFullCleanDisplay(value);
}

int DiamondPrice() {
    return DesignData().GetGameParametersData()->timeTravelTesseractsBonus02Cost;
}

// A start that comes while one is under way would claim the milestones again, and charge for nothing.
bool TimeTravelUnderWay() {
    return PlayerData::Instance()->IsTimeTravel();
}

}  // namespace

REGISTER(Popup_TimeTravel)

Popup_TimeTravel::ButtonsDisplay Popup_TimeTravel::ChooseButtonsDisplay() {
    if (StatisticsData::Instance()->TimeTravelsPerformed() < 1)
        return ButtonsDisplay::FTUE;
    return PlayerData::Instance()->AdsRemoved() ? ButtonsDisplay::AdsRemoved : ButtonsDisplay::Default;
}

void Popup_TimeTravel::ShowPopup(bool forceAnimation) {
    StopListening();
    WorldCore::onWorldCoreStartsExploding.Add(this, &Popup_TimeTravel::OnWorldCoreStartsExploding);
    WorldManager::onWorldDestroyed.Add(this, &Popup_TimeTravel::OnWorldDestroyed);
    WorldManager::onWorldDisplayed.Add(this, &Popup_TimeTravel::OnWorldDisplayed);
    PlayerData::onShardsChanged.Add(this, &Popup_TimeTravel::OnShardsChanged);
    AdsManager::onRewardedAdClosed.Add(this, &Popup_TimeTravel::OnRewardedAdClosed);

    hcButton->SetPrice(DiamondPrice());
    SetButtonsDisplay(ChooseButtonsDisplay());
    PlayerData& player = *PlayerData::Instance();
    if (!TimeTravelUnderWay())
        player.SetTimeTravelOption(0);
    UpdateBothTexts(player.Shards(), GameManager::Instance()->OverallTesseractsEarnings());
    Popup::ShowPopup(forceAnimation);
}

void Popup_TimeTravel::HidePopup() {
    StopListening();
    Popup::HidePopup();
}

void Popup_TimeTravel::StopListening() {
    WorldCore::onWorldCoreStartsExploding.RemoveAll(this);
    WorldManager::onWorldDestroyed.RemoveAll(this);
    WorldManager::onWorldDisplayed.RemoveAll(this);
    PlayerData::onShardsChanged.RemoveAll(this);
    AdsManager::onRewardedAdClosed.RemoveAll(this);
}

void Popup_TimeTravel::SetButtonsDisplay(ButtonsDisplay display) {
    defaultButton->SetActive(display < ButtonsDisplay::AdsRemoved);
    adButton->SetActive(display > ButtonsDisplay::FTUE);
    hcButton->Owner().SetActive(display > ButtonsDisplay::FTUE);
}

void Popup_TimeTravel::StartTimeTravel() {
    if (TimeTravelUnderWay())
        return;
    HidePopup();
    GameManager::Instance()->StartTimeTravel();
}

void Popup_TimeTravel::StartTimeTravelWithDiamonds() {
    if (TimeTravelUnderWay())
        return;
    DiamondPayment::Of(*this).Request(DiamondPrice(), [this](int price) {
        PlayerData& player = *PlayerData::Instance();
        player.SetTimeTravelOption(kDiamondOption);
        HidePopup();
        player.SpendDiamonds(price, "popup_time_travel");
        player.SaveData();
        GameManager::Instance()->StartTimeTravel();
        onTimeTravelStartedWithHC.Raise();
    });
}

void Popup_TimeTravel::ArmDiamondBonus() {
    if (TimeTravelUnderWay())
        return;
    DiamondPayment::Of(*this).Arm(hcButton->Price(), [this](int price) {
        if (TimeTravelUnderWay())
            return;
        PlayerData& player = *PlayerData::Instance();
        player.SetTimeTravelOption(kDiamondOption);
        player.SpendDiamonds(price, "popup_purchase_time_travel_bonus");
        player.SaveData();
        StartTimeTravel();
    });
}

void Popup_TimeTravel::OnRewardedAdClosed(AdsManager::AdType type, bool rewarded) {
    if (type != AdsManager::AdType::TesseractsBonus || !rewarded || TimeTravelUnderWay())
        return;
    PlayerData::Instance()->SetTimeTravelOption(kAdvertOption);
    StartTimeTravel();
}

void Popup_TimeTravel::OnWorldCoreStartsExploding(float) {
    SetButtonsEnabled(false);
}

void Popup_TimeTravel::OnWorldDestroyed(int, int, bool, int) {
    SetButtonsEnabled(false);
}

void Popup_TimeTravel::OnWorldDisplayed(WorldManager&) {
    SetButtonsEnabled(true);
}

void Popup_TimeTravel::SetButtonsEnabled(bool enabled) {
    Hollowpine::SetInteractable(*buttonsCanvasGroup, enabled, kRestingAlpha);
}

void Popup_TimeTravel::OnShardsChanged(const Base::BigInteger& shards) {
    UpdateShardsText(shards);
}

void Popup_TimeTravel::UpdateBothTexts(const Base::BigInteger& shards, const Base::BigInteger& tesseracts) {
    UpdateShardsText(shards);
    tesseractsCount->SetText(Amount(tesseracts));
}

void Popup_TimeTravel::UpdateShardsText(const Base::BigInteger& shards) {
    shardsCount->SetText(Amount(shards));
}

}  // namespace Game
