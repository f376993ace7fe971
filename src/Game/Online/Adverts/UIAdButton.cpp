/*
 * Keeps an ad button's look in step with the rewarded video status and with whether the player's
 * adverts are removed. Its subscriptions last from enable to disable. Only the Loading status
 * gives the loading look; Idle and Loaded both look ready to press.
 */
#include "Game/Online/Adverts/UIAdButton.h"

#include "Engine/UI/Controls/Button.h"
#include "Game/Data/Player/PlayerData.h"

namespace Game {

REGISTER(UIAdButton)

void UIAdButton::OnEnable() {
    const bool adsRemoved = PlayerData::Instance()->AdsRemoved();
    button->onClick.Add(this, &UIAdButton::ButtonClicked);
    PlayerData::onAdsRemovedSet.Add(this, &UIAdButton::OnAdsRemovedSet);
    // Applied once by hand, because the events report only later changes.
    OnAdsRemovedSet(adsRemoved);
    if (adsRemoved)
        return;
    AdsManager::onRewardedAdPending.Add(this, [this] { FollowStatus(true); });
    AdsManager::onRewardedAdLoaded.Add(this, [this] { FollowStatus(true); });
    AdsManager::onRewardedAdLoading.Add(this, [this] { FollowStatus(false); });
}

void UIAdButton::OnDisable() {
    button->onClick.Remove(this, &UIAdButton::ButtonClicked);
    PlayerData::onAdsRemovedSet.RemoveAll(this);
    AdsManager::onRewardedAdPending.RemoveAll(this);
    AdsManager::onRewardedAdLoaded.RemoveAll(this);
    AdsManager::onRewardedAdLoading.RemoveAll(this);
}

void UIAdButton::RefreshDisplay(bool adsRemoved) {
    videoImage->SetActive(!adsRemoved);
    adFreeGroup->SetActive(adsRemoved);
}

void UIAdButton::SetLayout(bool interactable) {
    layoutAdLoaded->SetActive(interactable);
    layoutAdLoading->SetActive(!interactable);
}

void UIAdButton::RefreshLayout() {
    const auto ads = AdsManager::Instance();
    // Without a manager there is no load to wait for, so the button looks ready.
    SetLayout(!ads || ads->RewardedAdStatus() != AdsManager::AdStatus::Loading);
}

void UIAdButton::OnAdsRemovedSet(bool adsRemoved) {
    RefreshDisplay(adsRemoved);
    if (adsRemoved)
        SetLayout(true);
    else
        RefreshLayout();
}

void UIAdButton::FollowStatus(bool interactable) {
    // Adverts can be removed while the status subscriptions still stand. Without this check a
    // Loading event would put the loading look on an ad-free button.
    if (!PlayerData::Instance()->AdsRemoved())
        SetLayout(interactable);
}

}  // namespace Game
