#pragma once

#include "Game/Online/Adverts/AdsManager.h"
#include "Game/Popups/Calendar/UIDailyConnectionRewardPanel.h"
#include "Game/Popups/Popup.h"

namespace Game {

// The connection calendar: a panel a day, of which today's can be collected once, plainly or doubled for an advert.
// It cannot be closed before today is collected (the back key collects instead), and after a collection it closes by
// itself once any pet that the day gave has been shown.
class Popup_Calendar : public Popup {
public:
    using Status = UIDailyConnectionRewardPanel::Status;

    PopupTypeEnum GetPopupTypeEnum() const override { return PopupTypeEnum::Popup_Calendar; }
    void ShowPopup(bool forceAnimation) override;
    void EndShowPopup() override;
    void HidePopup() override;
    bool CanClosePopupFromCloseButton() const override;

    int GetCurrentNumberOfDailyConnections() const;
    int GetCurrentDayRewardPanelIndex() const;
    Engine::Ref<UIDailyConnectionRewardPanel> GetCurrentDayRewardPanel() const;
    bool CanCollectCurrentDailyReward() const;
    bool CanCollectReward() const { return CanCollectCurrentDailyReward(); }
    bool PlayerAlreadyCollectedReward() const;
    static bool PlayerHasAdsRemoved();
    // The initial days until they are used up, then the cycle.
    static const std::vector<DailyConnectionRewardData>& GetDailyConnectionRewardDatas();
    // Opens the calendar when a day of the current run gives this pet, and tells whether it did.
    static bool OpenOnPet(int petID);

    void OnCollectRewardButtonClicked();
    bool IsShown() const { return visible; }

private:
    void OnDisable() override;
    void OnBackKey() override;

    void Initialize();
    void RefreshPopup();
    void RefreshCollectRewardButtons();
    void RefreshCloseButton();
    void Collect(int multiplier);
    void StopListening();
    void ResetCalendar();
    void OnNewConnectionDay();
    void OnDailyConnectionRewardCollected(UIDailyConnectionRewardPanel& panel, const MetaRewards& rewards);
    void OnCollectRewardWithAd_RewardedAdClosed(AdsManager::AdType type, bool rewarded);
    Engine::Routine AutoClosePopupAfterRewardsCollected();
    Engine::Routine FollowEventLoot();

    std::vector<Engine::Ref<UIDailyConnectionRewardPanel>> rewardPanels;
    Engine::Ref<Engine::Button> collectRewardButton;
    Engine::Ref<Engine::Button> collectRewardWithAdButton;
    float m_AutoCloseDelayAfterRewardsCollected = 1;

    bool visible = false;
    // Panels bound to a list of another length are shown, but nothing on them can be collected.
    bool panelsBound = false;
    Engine::RoutineHandle autoClose;
    Engine::RoutineHandle followEventLoot;

    DESCRIBE(Popup_Calendar, Popup, rewardPanels, collectRewardButton, collectRewardWithAdButton,
             m_AutoCloseDelayAfterRewardsCollected, OnCollectRewardButtonClicked, GetCurrentDayRewardPanelIndex,
             CanCollectCurrentDailyReward, PlayerAlreadyCollectedReward, IsShown)
};

}  // namespace Game
