#pragma once

#include "Game/Online/Adverts/AdsManager.h"
#include "Game/Popups/Popup.h"

namespace Game {

class PowerUp;
class UI_HCButton;
class UIAdButton;

// Ends one power-up's cooldown early: for a video, twice a day, or for diamonds, a price that falls as the cooldown
// runs down. It closes by itself once the cooldown is over.
class Popup_PowerUp_SkipCooldown : public Popup {
public:
    static constexpr float kAdButtonBesideX = 222;

    PopupTypeEnum GetPopupTypeEnum() const override { return PopupTypeEnum::Popup_PowerUp_SkipCooldown; }
    void Init(Base::Ref<PowerUp> shown);
    void FirstInit() override;
    void ShowPopup(bool forceAnimation) override;
    void HidePopup() override;

    Base::Ref<PowerUp> Shown() const { return powerUp; }

private:
    void Update() override;
    void RefreshAdsWatchedAmount();
    void RefreshHCButton();
    void RefreshAdsButton();
    void ToggleAdsButton(bool shown);
    void OnHCSkipButtonClicked();
    void OnAdSkipWatched(PowerUp& skipped);
    void OnRewardedAdClosed(AdsManager::AdType type, bool rewarded);
    void StopListening();

    Engine::Ref<Engine::Image> powerUpImage;
    Engine::Ref<Engine::Label> powerUpNameText;
    Engine::Ref<Engine::Label> powerUpDescriptionText;
    Engine::Ref<Engine::Label> timerText;
    Engine::Ref<Engine::RectTransform> hardCurrencySkipButtonRect;
    Engine::Ref<UI_HCButton> hardCurrencySkipButton;
    Engine::Ref<UIAdButton> adSkipButton;
    Engine::Ref<Engine::Label> adWatchedAmountText;
    Engine::Ref<Engine::SceneObject> removeAdsBanner;  // only beside an advert that can still be watched
    std::string adWatchedTodayKeyID;

    Base::Ref<PowerUp> powerUp;
    int currentAdsWatched = 0;

    DESCRIBE(Popup_PowerUp_SkipCooldown, Popup, powerUpImage, powerUpNameText, powerUpDescriptionText, timerText,
             hardCurrencySkipButtonRect, hardCurrencySkipButton, adSkipButton, adWatchedAmountText, removeAdsBanner,
             adWatchedTodayKeyID)
};

}  // namespace Game
