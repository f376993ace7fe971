#pragma once

#include "Game/Events/TLEPhase.h"
#include "Game/Online/Adverts/AdsManager.h"
#include "Game/Popups/Popup.h"

namespace Game {

class InfoButton;
class TLECurrencyDisplay;
class UI_HCButton;

// The big reward of a tapped gift box: gold, diamonds or eggs. An advert takes it, diamonds take it twice (not the
// diamonds), and the cross declines it. The popup grants nothing: the box hears its events and pays.
class Popup_GiftBox : public Popup {
public:
    static inline bool doubleReward = false;  // bought for the reward now offered
    static inline Base::Event<> onDeclineButtonClicked;
    static inline Base::Event<> onGiftBoxPopupRewardGet;

    PopupTypeEnum GetPopupTypeEnum() const override { return PopupTypeEnum::Popup_GiftBox; }
    void Init();
    void ShowPopup(bool forceAnimation) override;
    void HidePopup() override;

    void DeclineButtonClicked();
    void OnHCButtonClicked();
    // The event row: what the box adds in event currency while an event's loot phase runs.
    void SetTLEVisible(bool visible);

private:
    void OnCloseButtonClicked() override { DeclineButtonClicked(); }
    void OnDisable() override;
    void StopListening();
    void OnRewardedAdClosed(AdsManager::AdType type, bool rewarded);
    void OnInfoButtonClicked(const InfoButton& button);
    void TakeReward();
    void OnTLEStart(TLEPhase phase);
    void OnTLEEndLoot();

    Engine::Ref<InfoButton> infoButton;
    Engine::Ref<Engine::RectTransform> adButton;
    Engine::Ref<UI_HCButton> hcButton;
    Engine::Ref<Engine::SceneObject> panelDiamonds;
    Engine::Ref<Engine::Label> diamondsCount;
    Engine::Ref<Engine::SceneObject> panelGold;
    Engine::Ref<Engine::Label> goldAmount;
    Engine::Ref<Engine::SceneObject> panelEggs;
    Engine::Ref<Engine::Label> eggsInfo;
    Engine::Ref<TLECurrencyDisplay> tleCurrencyDisplay;
    float adButtonBesideX = -208;
    bool taken = false;  // this opening's reward has been handed over

    DESCRIBE(Popup_GiftBox, Popup, infoButton, adButton, hcButton, panelDiamonds, diamondsCount, panelGold, goldAmount,
             panelEggs, eggsInfo, tleCurrencyDisplay, adButtonBesideX, OnHCButtonClicked)
};

}  // namespace Game
