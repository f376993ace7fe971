/*
 * Offers two ways to end the cooldown of one power-up, paying diamonds or watching an advert, and
 * keeps timer, price and advert button current while it is open. Init supplies the power-up that
 * the rest works on, and Update does nothing until it has come. A click on the diamond button goes
 * through DiamondPayment, whose callback spends and skips; the advert's result arrives through an
 * event of AdsManager. The static events are listened to from ShowPopup until HidePopup.
 */
#include "Game/Popups/PowerUps/Popup_PowerUp_SkipCooldown.h"

#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Online/Adverts/UIAdButton.h"
#include "Game/PowerUps/PowerUpsManager.h"
#include "Game/Shop/DiamondPayment.h"
#include "Game/UI/Widgets/UI_HCButton.h"
#include "Hollowpine/UI/EnhancedUI.h"
#include "QZR/Localization/Localization.h"

#include <fmt/format.h>

namespace Game {

REGISTER(Popup_PowerUp_SkipCooldown)

void Popup_PowerUp_SkipCooldown::Init(Base::Ref<PowerUp> shown) {
    powerUp = shown;
    powerUpImage->SetSprite(powerUp->Art());
    powerUpNameText->SetText(powerUp->DisplayName());
    powerUpDescriptionText->SetText(powerUp->Description());
    // Goes before RefreshAdsButton, which compares currentAdsWatched with the manager's count and
    // could otherwise write the same text twice.
    RefreshAdsWatchedAmount();
    RefreshHCButton();
    RefreshAdsButton();
}

void Popup_PowerUp_SkipCooldown::FirstInit() {
    Popup::FirstInit();
    // Removed before it is added, so that a repeated FirstInit leaves one subscription and a click
    // arms one payment.
    hardCurrencySkipButton->onButtonClickedAndAffordable.Remove(this,
                                                                &Popup_PowerUp_SkipCooldown::OnHCSkipButtonClicked);
    hardCurrencySkipButton->onButtonClickedAndAffordable.Add(this, &Popup_PowerUp_SkipCooldown::OnHCSkipButtonClicked);
}

void Popup_PowerUp_SkipCooldown::ShowPopup(bool forceAnimation) {
    Popup::ShowPopup(forceAnimation);
    StopListening();
    PowerUpsManager::onPowerUpAdCooldownSkipWatched.Add(this, &Popup_PowerUp_SkipCooldown::OnAdSkipWatched);
    AdsManager::onRewardedAdClosed.Add(this, &Popup_PowerUp_SkipCooldown::OnRewardedAdClosed);
}

void Popup_PowerUp_SkipCooldown::HidePopup() {
    Popup::HidePopup();
    StopListening();
}

void Popup_PowerUp_SkipCooldown::StopListening() {
    PowerUpsManager::onPowerUpAdCooldownSkipWatched.RemoveAll(this);
    AdsManager::onRewardedAdClosed.RemoveAll(this);
}

void Popup_PowerUp_SkipCooldown::Update() {
    if (!HasOpenedAtLeastOnce() || !powerUp)
        return;
    const double remaining = powerUp->RemainingCooldownTimeSpan().TotalSeconds();
    // Without the check for closing, HidePopup would be called again in each frame of the closing.
    // The timer goes on meanwhile, held at 0 from below; the cast drops fractions, so 59.9 seconds
    // show as 59.
    if (!IsClosing() && remaining <= 0)
        HidePopup();
    timerText->SetText(Hollowpine::EnhancedUI::SecondsToColonTimer(static_cast<int>(std::max(0.0, remaining))));
    RefreshHCButton();
    RefreshAdsButton();
}

void Popup_PowerUp_SkipCooldown::RefreshAdsWatchedAmount() {
    currentAdsWatched = PowerUpsManager::Instance()->AdsWatched();
    adWatchedAmountText->SetText(fmt::format("{} {} / {}", QZR::Localization::Localize(adWatchedTodayKeyID),
                                             currentAdsWatched, PowerUpsManager::skipWithAdsLimit));
}

void Popup_PowerUp_SkipCooldown::RefreshHCButton() {
    if (const int price = powerUp->CurrentSkipCooldownHCCost(); price != hardCurrencySkipButton->Price())
        hardCurrencySkipButton->SetPrice(price);
}

void Popup_PowerUp_SkipCooldown::RefreshAdsButton() {
    const PowerUpsManager& manager = *PowerUpsManager::Instance();
    const bool shown = manager.CanSkipWithAd();
    ToggleAdsButton(shown);
    // Update comes here every frame, so the text is localized and formatted again only when the
    // count has changed.
    if (shown && currentAdsWatched != manager.AdsWatched())
        RefreshAdsWatchedAmount();
}

void Popup_PowerUp_SkipCooldown::ToggleAdsButton(bool shown) {
    adSkipButton->Owner().SetActive(shown);
    removeAdsBanner->SetActive(shown && !PlayerData::Instance()->AdsRemoved());
    hardCurrencySkipButtonRect->SetAnchoredPosition({shown ? kAdButtonBesideX : 0, 0});
}

void Popup_PowerUp_SkipCooldown::OnHCSkipButtonClicked() {
    // The callback keeps its own reference: the payment stays with the power-up shown at the
    // click, even if Init has given the popup another by then.
    const Base::Ref<PowerUp> skipped = powerUp;
    DiamondPayment::Of(*this).Arm(hardCurrencySkipButton->Price(), [this, skipped](int price) {
        // The price falls while the question is open: what is charged is the lower of the two.
        const int charged = std::min(price, skipped->CurrentSkipCooldownHCCost());
        // With 50 diamonds agreed to and a cost of 40 by now, 40 are spent.
        PlayerData::Instance()->SpendDiamonds(
            charged, "popup_powerup_skip_cooldown_" + std::string(Base::EnumName(skipped->ID())), "");
        PowerUpsManager::Instance()->SkipCooldown(*skipped, PowerUpsManager::CooldownSkipReason::HC);
        HidePopup();
    });
}

void Popup_PowerUp_SkipCooldown::OnRewardedAdClosed(AdsManager::AdType type, bool rewarded) {
    if (type != AdsManager::AdType::PowerUpCooldownSkip || !rewarded || !powerUp)
        return;
    PowerUpsManager::Instance()->SkipCooldown(*powerUp, PowerUpsManager::CooldownSkipReason::Ad);
    HidePopup();
}

// Which power-up was skipped does not matter here: the manager keeps one count of adverts for all
// of them.
void Popup_PowerUp_SkipCooldown::OnAdSkipWatched(PowerUp&) {
    RefreshAdsButton();
}

}  // namespace Game
