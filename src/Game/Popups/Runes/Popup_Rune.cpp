/*
 * Fills the rune popup, sells the rune's levels and keeps prices and balance current. Init stores
 * the rune and draws everything once. After ShowPopup subscribes, a level change redraws the stat,
 * the prices and the layout, and a balance change redraws the stat, the balance and the buttons.
 * Both purchases read the price, raise the level and then go through Pay, which spends, saves and
 * refreshes the buttons. The rune is held until the popup really closes, so one that was pushed
 * aside can return with it.
 */
#include "Game/Popups/Runes/Popup_Rune.h"

#include "Base/Log.h"
#include "Base/Parse.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Controls/InputField.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/PowerUps/Runes/RuneStat.h"
#include "Game/UI/Runes/UIRuneFrame.h"
#include "Game/UI/Runes/UIStatEffectPanel_Rune.h"
#include "Game/UI/Tutorial/UIDialogBox.h"
#include "Game/UI/Tutorial/UIFocusArrow.h"
#include "Game/UI/UIParameters.h"
#include "Game/World/Biomes/SpecialBiome.h"

namespace Game {

using Base::BigInteger;

namespace {

// Leaves room for the bulk button; without it the upgrade button sits at x 0.
constexpr float kUpgradeButtonXBesideBulk = -208;

void ShowAmount(Engine::Label& label, const BigInteger& amount) {
    label.SetText(UIParameters::Instance()->GetBigIntegerDisplay().GetFullCleanDisplay(amount));
}

void ShowAffordable(Engine::Button& button, Engine::Image& face, Engine::Label& price, bool affordable) {
    button.SetInteractable(affordable);
    UIParameters::Instance()->ShowPrice(face, price, affordable);
}

// A null rune hides the frame and also clears what it held.
void Bind(UIRuneFrame& frame, const Base::Ref<RuneStat>& rune) {
    frame.Owner().SetActive(static_cast<bool>(rune));
    frame.SetRuneStat(rune);
}

}  // namespace

REGISTER(Popup_Rune)

void Popup_Rune::Init(Base::Ref<RuneStat> rune) {
    // A null rune is refused before anything changes, so the popup keeps whatever it showed.
    if (!rune)
        return Base::Log::Error("Can't init Popup_Rune with null RuneStat.");
    cheatsLayout->SetActive(false);
    runeStat = rune;
    BindFrames();
    runeName->SetText(rune->RuneName());
    runeDescription->SetText(rune->Description());
    statEffectPanel->SetStatEffect(rune->GetStatEffect());
    RefreshLevelDisplay();
    // The event reports only later changes, so the handler is called once by hand to fill in the
    // balance and the buttons.
    OnTesseractsChanged(PlayerData::Instance()->Tesseracts());
}

void Popup_Rune::ShowPopup(bool forceAnimation) {
    Popup::ShowPopup(forceAnimation);
    for (const auto& frame : {runeFrame, runeFrameSpecialBiome})
        frame->SetVFXBehavioursEnabled(true);
    // Drops earlier subscriptions, so that showing an already open popup does not double them.
    StopListening();
    RuneStat::onRuneLevelChanged.Add(this, &Popup_Rune::OnRuneLevelChanged);
    PlayerData::onTesseractsChanged.Add(this, &Popup_Rune::OnTesseractsChanged);
}

void Popup_Rune::HidePopup() {
    StopListening();
    Popup::HidePopup();
}

void Popup_Rune::EndHidePopup() {
    // One that is only pushed out comes back, and needs its rune then.
    const bool closes = IsClosing();
    Popup::EndHidePopup();
    for (const auto& frame : {runeFrame, runeFrameSpecialBiome}) {
        frame->SetVFXBehavioursEnabled(false);
        if (closes)
            frame->SetRuneStat(nullptr);
    }
    if (closes)
        runeStat = nullptr;
}

void Popup_Rune::StopListening() {
    RuneStat::onRuneLevelChanged.RemoveAll(this);
    PlayerData::onTesseractsChanged.RemoveAll(this);
}

bool Popup_Rune::RequireRune() const {
    if (!runeStat)
        Base::Log::Error("RuneStat is null.");
    return static_cast<bool>(runeStat);
}

void Popup_Rune::UpgradeRuneButtonClicked() {
    if (!RequireRune())
        return;
    // Read before the level rises, because the price belongs to the current level: going from 4 to
    // 5 must not be charged as 5 to 6.
    const BigInteger price = runeStat->CurrentPrice();
    runeStat->IncreaseLevel(false);
    Pay(price);
}

void Popup_Rune::BulkUpgradeRuneButtonClicked() {
    if (!RequireRune())
        return;
    const BigInteger price = runeStat->CurrentBulkPrice();
    runeStat->BulkUpgrade();
    Pay(price);
    onRunesBulkUpgrade.Raise();
}

void Popup_Rune::Pay(const BigInteger& price) {
    PlayerData::Instance()->SpendTesseracts(price, false);
    PlayerData::Instance()->SaveData();
    // The level rose before the payment, so the buttons are tested again against the new price and
    // the reduced balance.
    EditPurchaseInfo();
}

void Popup_Rune::OnRuneLevelChanged(const RuneStat& rune, bool isAuto) {
    // Compares addresses, so a different RuneStat object does not match; a change flagged as
    // automatic is skipped.
    if (!isAuto && &rune == runeStat.Get())
        RefreshLevelDisplay();
}

void Popup_Rune::OnTesseractsChanged(const BigInteger& amount) {
    if (!runeStat)
        return;
    statEffectPanel->DisplayStatValue(*runeStat);
    ShowAmount(*tesseractsCount, amount);
    EditPurchaseInfo();
}

void Popup_Rune::BindFrames() {
    const bool hasBiome = static_cast<bool>(runeStat->GetStatEffect()->GetBiome());
    // The frame not in use is emptied first, so a rune shown earlier does not linger when the
    // popup moves between ordinary and biome runes.
    Bind(hasBiome ? *runeFrame : *runeFrameSpecialBiome, nullptr);
    Bind(hasBiome ? *runeFrameSpecialBiome : *runeFrame, runeStat);
}

void Popup_Rune::RefreshLevelDisplay() {
    statEffectPanel->DisplayStatValue(*runeStat);
    SetShrinked(runeStat->IsMaxLevel());
    RefreshBulkButtonDisplay();
    RefreshFocusArrow();
    ShowAmount(*upgradePriceText, runeStat->CurrentPrice());
    ShowAmount(*bulkPriceText, runeStat->CurrentBulkPrice());
    bulkUpgradeButtonText->SetText(fmt::format("x{}", runeStat->BulkLevels()));
}

void Popup_Rune::RefreshBulkButtonDisplay() {
    // A maximum below 1 counts as none. With a maximum of 10 the bulk button shows up to level 8
    // and goes at 9, where a single upgrade reaches the top.
    const bool shown = runeStat->MaxLevel() < 1 || runeStat->Level() < runeStat->MaxLevel() - 1;
    bulkUpgradeButton->Owner().SetActive(shown);
    upgradeButtonRect->SetAnchoredPosition(
        {shown ? kUpgradeButtonXBesideBulk : 0, upgradeButtonRect->AnchoredPosition().y});
}

void Popup_Rune::RefreshFocusArrow() {
    // Shows only below level 2, so the first upgrade from level 1 removes the arrow.
    const bool shown = UIDialogBox::IsInRuneFTUE() && runeStat->Level() < 2;
    upgradeFocusArrow->Owner().SetActive(shown);
    if (shown)
        upgradeFocusArrow->SetVisibility(true);
}

void Popup_Rune::SetShrinked(bool shrinked) {
    mainFrame->SetHeight(static_cast<float>(shrinked ? shrinkedSize : defaultSize));
    bottomPanel->SetActive(!shrinked);
}

void Popup_Rune::EditPurchaseInfo() {
    if (!runeStat)
        return;
    ShowAffordable(*upgradeButton, *upgradeButtonImage, *upgradePriceText, runeStat->IsUpgradable());
    ShowAffordable(*bulkUpgradeButton, *bulkUpgradeButtonImage, *bulkPriceText, runeStat->IsBulkUpgradable());
}

void Popup_Rune::ResetRuneLevel() {
    runeStat->SetLevel(1, false);
    PlayerData::Instance()->SaveData();
}

void Popup_Rune::IncreaseRuneLevel() {
    runeStat->IncreaseLevel(false);
    PlayerData::Instance()->SaveData();
}

void Popup_Rune::DecreaseRuneLevel() {
    runeStat->DecreaseLevel();
    PlayerData::Instance()->SaveData();
}

void Popup_Rune::SetRuneLevel() {
    // Text that does not parse as a number leaves the level as it was.
    if (const auto level = Base::TryParseInt(cheatLevelInput->Text()))
        runeStat->SetLevel(*level, false);
    PlayerData::Instance()->SaveData();
}

void Popup_Rune::SetMaxRuneLevel() {
    runeStat->SetMaxLevel();
    PlayerData::Instance()->SaveData();
}

}  // namespace Game
