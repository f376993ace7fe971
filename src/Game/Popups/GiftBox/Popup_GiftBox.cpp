/*
 * Offers the big reward of a gift box and reports how the player left the offer. Init lays the
 * popup out for the cached reward type and clears the state of the last opening, while ShowPopup
 * subscribes to the static events it needs. A rewarded advert and a diamond purchase both end in
 * TakeReward, which raises the reward event once and hides the popup. Declining takes the other
 * way out and raises its own event.
 */
#include "Game/Popups/GiftBox/Popup_GiftBox.h"

#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Events/TLEManager.h"
#include "Game/Shop/DiamondPayment.h"
#include "Game/UI/UIParameters.h"
#include "Game/UI/Widgets/InfoButton.h"
#include "Game/UI/Widgets/InfoPanel.h"
#include "Game/UI/Widgets/TLECurrencyDisplay.h"
#include "Game/UI/Widgets/UI_HCButton.h"
#include "Game/World/GiftBox/GiftBox.h"
#include "Game/World/WorldManager.h"
#include "Hollowpine/Extensions/StringExtensions.h"

namespace Game {

REGISTER(Popup_GiftBox)

void Popup_GiftBox::Init() {
    using Type = GiftBox::BigRewardType;
    // Type and parameters come from GiftBox, so the box must have settled its reward before Init
    // runs.
    const GiftBoxParametersData& parameters = *GiftBox::Parameters();
    const Type type = GiftBox::CachedBigRewardType();
    infoButton->Owner().SetActive(type == Type::Eggs);
    switch (type) {
    case Type::Eggs: eggsInfo->SetText(parameters.GetBigRewardEggsProbabilities().GetShortInfoText()); break;
    case Type::Diamonds:
        diamondsCount->SetText(Hollowpine::SpaceSeparate(std::to_string(parameters.bigRewardDiamondsAmount)));
        break;
    case Type::Gold:
        goldAmount->SetText(UIParameters::Instance()->GetBigIntegerDisplay().GetFullCleanDisplay(
            parameters.GetBigGoldRewardAmount(WorldManager::Instance()->WorldGoldValue())));
        break;
    }
    SetTLEVisible(TLEManager::LootActive());
    panelGold->SetActive(type == Type::Gold);
    panelDiamonds->SetActive(type == Type::Diamonds);
    panelEggs->SetActive(type == Type::Eggs);

    // Diamonds cannot be doubled, so the advert stands alone in the middle.
    Base::Vec2 position = adButton->AnchoredPosition();
    // Only x changes: 0 for diamonds, otherwise the offset that leaves room for the diamond
    // button, -208 unless the scene sets another.
    position.x = type == Type::Diamonds ? 0 : adButtonBesideX;
    adButton->SetAnchoredPosition(position);
    hcButton->Owner().SetActive(type != Type::Diamonds);
    if (type != Type::Diamonds)
        hcButton->Refresh();
    doubleReward = false;
    taken = false;
}

void Popup_GiftBox::ShowPopup(bool forceAnimation) {
    // Clearing first keeps a second show without a hide from subscribing twice.
    StopListening();
    AdsManager::onRewardedAdClosed.Add(this, &Popup_GiftBox::OnRewardedAdClosed);
    InfoButton::onInfoButtonClicked.Add(this, &Popup_GiftBox::OnInfoButtonClicked);
    TLEManager::onTLEStart.Add(this, &Popup_GiftBox::OnTLEStart);
    TLEManager::onTLEEndLoot.Add(this, &Popup_GiftBox::OnTLEEndLoot);
    Popup::ShowPopup(forceAnimation);
}

void Popup_GiftBox::HidePopup() {
    StopListening();
    Popup::HidePopup();
}

void Popup_GiftBox::OnDisable() {
    Popup::OnDisable();
    // Disabling may come without HidePopup, and the static events would go on calling this popup.
    StopListening();
}

void Popup_GiftBox::StopListening() {
    AdsManager::onRewardedAdClosed.RemoveAll(this);
    InfoButton::onInfoButtonClicked.RemoveAll(this);
    TLEManager::onTLEStart.RemoveAll(this);
    TLEManager::onTLEEndLoot.RemoveAll(this);
}

void Popup_GiftBox::SetTLEVisible(bool visible) {
    tleCurrencyDisplay->Owner().SetActive(visible);
    if (visible)
        tleCurrencyDisplay->SetAmount(GiftBox::Parameters()->GetBigRewardTLECurrencyAmount());
}

void Popup_GiftBox::OnTLEStart(TLEPhase phase) {
    // The loot phase can begin or end while the popup is open, so the row follows the events after
    // Init has set it.
    SetTLEVisible(phase == TLEPhase::LOOT);
}

void Popup_GiftBox::OnTLEEndLoot() {
    SetTLEVisible(false);
}

void Popup_GiftBox::OnRewardedAdClosed(AdsManager::AdType type, bool rewarded) {
    // The event covers adverts of other types too, and an advert closed without a reward leaves
    // the offer open.
    if (type == AdsManager::AdType::GiftBox && rewarded)
        TakeReward();
}

void Popup_GiftBox::OnHCButtonClicked() {
    DiamondPayment::Of(*this).Arm(hcButton->Price(), [this](int price) {
        // An advert may have taken the reward since the payment was armed; this check comes before
        // spending, so no diamonds go for nothing.
        if (taken)
            return;
        PlayerData::Instance()->SpendDiamonds(price, "popup_purchase_giftbox_double");
        PlayerData::Instance()->SaveData();
        // Set before TakeReward, because that raises the event during which listeners may read the
        // flag.
        doubleReward = true;
        TakeReward();
    });
}

void Popup_GiftBox::TakeReward() {
    // The reward is handed over once an opening, whichever way it was earned.
    if (taken)
        return;
    // Set before the event, so a listener that leads back here cannot take the reward again.
    taken = true;
    onGiftBoxPopupRewardGet.Raise();
    HidePopup();
}

void Popup_GiftBox::DeclineButtonClicked() {
    if (taken)
        return;
    HidePopup();
    onDeclineButtonClicked.Raise();
}

void Popup_GiftBox::OnInfoButtonClicked(const InfoButton& button) {
    // The event is shared by all info buttons; comparing addresses answers only this popup's own.
    if (&button == infoButton.Get())
        InfoPanel::Instance()->SetText(GiftBox::Parameters()->GetBigRewardEggsProbabilities().GetProbabilitiesWeights(),
                                       Engine::Label::Align::Center);
}

}  // namespace Game
