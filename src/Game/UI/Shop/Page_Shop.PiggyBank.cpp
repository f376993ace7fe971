// The piggy bank: it fills with the eggs found in the worlds, and once full it can be broken open for diamonds, within
// a day, for diamonds and eggs. Its levels and its content are PiggyBankParameters'.
#include "Game/UI/Shop/Page_Shop.h"

#include "Base/Text.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Game/Core/GameManager.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Shop/DiamondPayment.h"
#include "Game/Shop/PiggyBankParameters.h"
#include "Game/Shop/TimeManager.h"
#include "Game/UI/Widgets/UIProgressBar.h"
#include "Game/UI/Widgets/UI_HCButton.h"
#include "Hollowpine/Extensions/CanvasGroupExtensions.h"
#include "Hollowpine/Extensions/StringExtensions.h"
#include "Hollowpine/UI/EnhancedUI.h"

namespace Game {

namespace {

// Opacity of the purchase button's group while the bank cannot be bought.
constexpr float kUnavailableAlpha = 0.45f;

std::string Grouped(int value) {
    return Hollowpine::SpaceSeparate(std::to_string(value));
}

}  // namespace

// A kind of egg that the level does not contain disappears along with its separator, which not
// every panel has. The text is written even then, but the "x0" stays hidden.
void Page_Shop::PiggyBankEggsPanel::SetEggsCount(int count) const {
    panel->SetActive(count >= 1);
    if (separator)
        separator->SetActive(count >= 1);
    eggsCount->SetText(fmt::format("x{}", count));
}

// The order matters. The running flag is set first because the purchase button reads it, and the
// content comes before the gauge because it stores the level's egg count, which the gauge uses as
// its upper end. The tab comes last and may bring back the one that InitPage has just hidden.
void Page_Shop::InitPiggyBank() {
    const PlayerData& player = *PlayerData::Instance();
    piggyBankTimerRunning = TimeManager::PiggyBankSecondsLeft() > 0;
    UpdatePiggyBankContent(player.PiggyBankLevel());
    RefreshPiggyBankGauge(player.PiggyBankEggsCollected());
    RefreshPiggyBankPurchaseButton();
    SetPiggyBankPanelComplete(player.PiggyBankComplete());
    RefreshPiggyBankTab();
}

// With the bank switched on its tab stays, whether or not an event runs; the event's own part is another matter.
void Page_Shop::RefreshPiggyBankTab() {
    Panel& panel = panels.at(kEventPanel);
    const bool piggyBank = GameManager::Instance()->piggyBankEnabled;
    piggyBankSection->SetActive(piggyBank);
    if (piggyBank || tleSection->IsActive()) {
        // Show also switches the content off, so it runs only for a tab that was hidden. It has to
        // come before SetEnabled, which does nothing while the panel is marked as hidden.
        if (panel.hidden)
            panel.Show();
        panel.SetEnabled(currentPanel == kEventPanel);
    } else {
        panel.Hide();
    }
}

void Page_Shop::UpdatePiggyBankContent(int level) {
    const PiggyBankParameters::PiggyBankInfo& info = PiggyBankParameters::Instance()->GetPiggyBankInfo(level);
    // Levels start at 1 and the images at 0: level 2 shows piggyImages[1] and hides the others. A
    // level beyond the last image shows none.
    for (size_t i = 0; i < piggyImages.size(); ++i)
        piggyImages[i]->Owner().SetActive(level == static_cast<int>(i) + 1);
    piggyBankLevel->SetText(fmt::format("<color=white>{}</color>  <size=85%>{}</size>", piggyBankLocaText,
                                        Base::Replace(levelLocaText, "%level%", std::to_string(level))));
    piggyBankDiamondsCount->SetText(Grouped(info.diamonds));
    piggyBankCommonEggsPanel.SetEggsCount(info.commonEggs);
    piggyBankRareEggsPanel.SetEggsCount(info.rareEggs);
    piggyBankEpicEggsPanel.SetEggsCount(info.epicEggs);
    piggyBankLegendaryEggsPanel.SetEggsCount(info.legendaryEggs);
    piggyBankPurchaseButton->SetPrice(info.price);
    // Kept for RefreshPiggyBankGauge, which is why the content must be updated before the gauge
    // after a change of level.
    eggsToFillPiggyBank = info.fillCount;
}

// Three conditions together: the last level has not been bought, the bank is ready, and its time
// is running. The timer events keep the last one up to date.
bool Page_Shop::PiggyBankPurchasable() const {
    const PiggyBankParameters& bank = *PiggyBankParameters::Instance();
    return !PlayerData::Instance()->PiggyBankComplete() && bank.IsReady() && piggyBankTimerRunning;
}

// The diamond button colours its price by itself; the bank is open only while it is full and its day runs.
void Page_Shop::RefreshPiggyBankPurchaseButton() {
    const bool open = PiggyBankPurchasable();
    Hollowpine::SetInteractable(*piggyBankPurchaseButtonGroup, open, kUnavailableAlpha);
    piggyBankPurchaseButton->Refresh();
}

// Closes the button without asking for the bank's state. A later RefreshPiggyBankPurchaseButton
// can open it again, and a gauge refresh with a full bank brings the expiration text back.
void Page_Shop::DisablePiggyBankPurchase() {
    Hollowpine::SetInteractable(*piggyBankPurchaseButtonGroup, false, kUnavailableAlpha);
    piggyBankExpiration->Owner().SetActive(false);
}

// Eggs beyond the required number count as full: with 120 required, 30 eggs raise a fill of 0.25,
// and 150 show as 120 with a fill of 1. If nothing is required the bank is full from the start,
// and the division by zero is avoided.
void Page_Shop::RefreshPiggyBankGauge(int eggsCollected) {
    const int required = PiggyBankParameters::Instance()->EggsRequired();
    const bool full = eggsCollected >= required;
    piggyBankGauge->SetProgressInt(std::min(eggsCollected, required), 0, eggsToFillPiggyBank);
    piggyBankExpiration->Owner().SetActive(full);
    piggyBankGaugeGreen->SetActive(full);
    const float fill = required > 0 ? std::min(static_cast<float>(eggsCollected) / required, 1.0f) : 1.0f;
    onPiggyBankGeugeUpdated.Raise(fill, full);
}

void Page_Shop::SetPiggyBankPanelComplete(bool complete) {
    piggyBankPanelCompletion->SetActive(!complete);
    piggyBankPanelComplete->SetActive(complete);
}

void Page_Shop::PiggyBankPurchaseButtonClicked() {
    // Checked again at the click, since the button only shows the state as of its last refresh.
    if (!PiggyBankPurchasable())
        return;
    DiamondPayment::Of(*this).Arm(PiggyBankParameters::Instance()->Price(),
                                  [this](int price) { PurchasePiggyBank(price); });
}

void Page_Shop::PurchasePiggyBank(int price) {
    PlayerData& player = *PlayerData::Instance();
    const PiggyBankParameters& bank = *PiggyBankParameters::Instance();
    // Read before anything changes, because LevelUpPiggyBank below moves the level on, while the
    // spending record and the event must name the level that was bought.
    const int level = player.PiggyBankLevel();
    player.SpendDiamonds(price, "purchase_piggy_bank", fmt::format("piggy_bank_level{}", level));
    bank.CollectContent();
    onPiggyBankPurchased.Raise(level);
    // Past the last level there is nothing to move up to, so the eggs go back to zero and the bank
    // is marked complete, which makes PiggyBankPurchasable false from then on.
    if (bank.IsMaxLevel()) {
        player.SetPiggyBankEggsCollected(0);
        player.SetPiggyBankComplete(true);
    } else {
        player.LevelUpPiggyBank();
    }
    player.SaveData();
    onAnyOfferPurchased.Raise(OfferType::PiggyBank, OfferName::PiggyBank, price);
}

void Page_Shop::AddPiggyBankEgg() {
    PlayerData::Instance()->IncreasePiggyBankEggsCollected();
}

void Page_Shop::FillPiggyBankGauge() {
    // Sets exactly the required number, which is the lowest count that the gauge shows as full.
    PlayerData::Instance()->SetPiggyBankEggsCollected(PiggyBankParameters::Instance()->EggsRequired());
}

void Page_Shop::IncreasePiggyBankLevel() {
    PlayerData::Instance()->LevelUpPiggyBank();
}

void Page_Shop::DecreasePiggyBankLevel() {
    PlayerData& player = *PlayerData::Instance();
    player.SetPiggyBankLevel(player.PiggyBankLevel() - 1);
    // The eggs gathered for the higher level do not carry over to the lower one.
    player.SetPiggyBankEggsCollected(0);
    RefreshPiggyBankPurchaseButton();
}

void Page_Shop::OnPiggyBankEggsCollectedChanged(int count) {
    RefreshPiggyBankGauge(count);
    RefreshPiggyBankPurchaseButton();
}

// The closing comes last and so wins over the refresh before it: after a change of level the
// button stays closed until a new egg count or timer event refreshes it.
void Page_Shop::OnPiggyBankLevelChanged(int level) {
    UpdatePiggyBankContent(level);
    RefreshPiggyBankPurchaseButton();
    DisablePiggyBankPurchase();
}

void Page_Shop::OnPiggyBankTimerRefreshed(int seconds) {
    // The flag is set before the button is refreshed, as the refresh reads it. Zero seconds
    // already counts as run out.
    piggyBankTimerRunning = seconds > 0;
    piggyBankExpiration->SetText(
        Base::Replace(expiresInLocaText, "%timer%", Hollowpine::EnhancedUI::SecondsToColonTimer(seconds)));
    RefreshPiggyBankPurchaseButton();
}

void Page_Shop::OnPiggyBankTimerEnded() {
    // Greying out the button would not be enough, because the next refresh would open it again if
    // the flag were still set.
    piggyBankTimerRunning = false;
    DisablePiggyBankPurchase();
}

}  // namespace Game
