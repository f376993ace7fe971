/*
 * Shows the daily gifts as a row of panels, lets the player take today's once or doubled by an
 * advert, and then closes itself. Initialize() binds the panels to the days, and the refresh
 * methods then give each panel a status. That status decides whether a gift can be collected, how
 * the buttons look and whether the popup may close, so the buttons must be refreshed after the
 * panels. Both ways of collecting meet in Collect(). Events are heard only between ShowPopup() and
 * HidePopup() or OnDisable().
 */
#include "Game/Popups/Calendar/Popup_Calendar.h"

#include "Base/Log.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Controls/Button.h"
#include "Game/Core/GameManager.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Events/TLEManager.h"
#include "Game/Popups/PopupManager.h"
#include "Game/Popups/UIPopupCrossButton.h"
#include "Hollowpine/Extensions/BehaviourExtensions.h"

namespace Game {
REGISTER(Popup_Calendar)

void Popup_Calendar::OnDisable() {
    Popup::OnDisable();
    StopListening();
}

void Popup_Calendar::ShowPopup(bool forceAnimation) {
    Popup::ShowPopup(forceAnimation);
    // Old listeners go first, so showing the popup twice does not make it answer each event twice.
    StopListening();
    GameManager::onNewConnectionDay.Add(this, &Popup_Calendar::OnNewConnectionDay);
    UIDailyConnectionRewardPanel::onDailyConnectionRewardCollected.Add(
        this, &Popup_Calendar::OnDailyConnectionRewardCollected);
    PlayerData::onPlayerDataDeleted.Add(this, &Popup_Calendar::ResetCalendar);
    PlayerData::onCalendarReset.Add(this, &Popup_Calendar::ResetCalendar);
    AdsManager::onRewardedAdClosed.Add(this, &Popup_Calendar::OnCollectRewardWithAd_RewardedAdClosed);
    // RefreshPopup() relies on the binding made here, because unbound panels all become
    // unavailable.
    Initialize();
    visible = true;
    RefreshPopup();
}

void Popup_Calendar::EndShowPopup() {
    Popup::EndShowPopup();
    RefreshCloseButton();
}

void Popup_Calendar::HidePopup() {
    visible = false;
    StopListening();
    // An advert that ends after this grants nothing through the calendar.
    Hollowpine::DestroyCoroutine(this, autoClose);
    Hollowpine::DestroyCoroutine(this, followEventLoot);
    Popup::HidePopup();
}

void Popup_Calendar::StopListening() {
    GameManager::onNewConnectionDay.RemoveAll(this);
    UIDailyConnectionRewardPanel::onDailyConnectionRewardCollected.RemoveAll(this);
    PlayerData::onCalendarReset.RemoveAll(this);
    AdsManager::onRewardedAdClosed.RemoveAll(this);
    // The base popup's own listener to a deleted profile stays.
    PlayerData::onPlayerDataDeleted.Remove(this, &Popup_Calendar::ResetCalendar);
}

// Today's gift must be taken first. When there is none to take (no day counted yet, or panels that do not match the
// days) the popup can always be closed: the back key must not pay a day that was never counted.
bool Popup_Calendar::CanClosePopupFromCloseButton() const {
    return !CanCollectCurrentDailyReward();
}

int Popup_Calendar::GetCurrentNumberOfDailyConnections() const {
    return PlayerData::Instance()->DailyConnections();
}

int Popup_Calendar::GetCurrentDayRewardPanelIndex() const {
    return PlayerData::Instance()->GetCurrentDailyRewardIndex();
}

Engine::Ref<UIDailyConnectionRewardPanel> Popup_Calendar::GetCurrentDayRewardPanel() const {
    const int index = GetCurrentDayRewardPanelIndex();
    // An index past the last panel gives an empty reference, which the callers test for.
    return index < std::ssize(rewardPanels) ? rewardPanels[index] : nullptr;
}

bool Popup_Calendar::CanCollectCurrentDailyReward() const {
    const auto panel = GetCurrentDayRewardPanel();
    // Reads the status shown on the panel, not the player's data, so the answer is only as fresh
    // as the last status set.
    return panelsBound && panel && panel->CurrentStatus() == Status::Collectable;
}

bool Popup_Calendar::PlayerAlreadyCollectedReward() const {
    const auto panel = GetCurrentDayRewardPanel();
    return panel && panel->CurrentStatus() == Status::Collected;
}

bool Popup_Calendar::PlayerHasAdsRemoved() {
    return PlayerData::Instance()->AdsRemoved();
}

const std::vector<DailyConnectionRewardData>& Popup_Calendar::GetDailyConnectionRewardDatas() {
    const auto calendar = DesignData().GetDailyConnectionRewardData();
    // The limit itself still belongs to the initial list: with 7 initial rewards, day 7 reads that
    // list and day 8 the cycle.
    return PlayerData::Instance()->DailyConnections() <= calendar->GetNbInitialDailyConnectionRewards()
               ? calendar->initialDailyConnectionRewardDatas
               : calendar->cycleDailyConnectionRewardDatas;
}

bool Popup_Calendar::OpenOnPet(int petID) {
    // Only the list in force today is searched. If the pet is not in it, nothing opens and the
    // caller gets false.
    if (!std::ranges::any_of(GetDailyConnectionRewardDatas(),
                             [petID](const auto& day) { return day.HasPetRewardData(petID); }))
        return false;
    PopupManager::Instance()->OpenPopup<Popup_Calendar>();
    return true;
}

void Popup_Calendar::Initialize() {
    const auto& days = GetDailyConnectionRewardDatas();
    // Days and panels are paired by position, so their numbers must be equal. Otherwise no panel
    // is bound, and the flag keeps every gift from being collected.
    panelsBound = days.size() == rewardPanels.size();
    if (!panelsBound) {
        Base::Log::Error("rewardCount / rewardPanels.Length mismatch {} / {}", days.size(), rewardPanels.size());
        for (const auto& panel : rewardPanels)
            panel->SetStatus(Status::NotAvailable);
        return;
    }
    for (size_t i = 0; i < days.size(); ++i)
        rewardPanels[i]->Init(days[i]);
}

void Popup_Calendar::RefreshPopup() {
    const PlayerData& player = *PlayerData::Instance();
    // Until the tutorial is completed the panels keep their status and the event loot is not
    // followed; only the buttons are brought up to date.
    if (!player.IsFTUECompleted()) {
        RefreshCollectRewardButtons();
        RefreshCloseButton();
        return;
    }
    const int current = GetCurrentDayRewardPanelIndex();
    const bool collected = player.DailyRewardCollected();
    const bool counted = panelsBound && player.DailyConnections() > 0;
    for (int i = 0; i < std::ssize(rewardPanels); ++i) {
        // With current at 2 and its gift not yet taken, panels 0 and 1 are collected, 2 is
        // collectable and the rest are unavailable. Once it is taken, 2 is collected and 3 is
        // waiting.
        Status status = Status::NotAvailable;
        if (!counted)
            status = Status::NotAvailable;
        else if (i < current)
            status = Status::Collected;
        else if (i == current)
            status = collected ? Status::Collected : Status::Collectable;
        else if (i == current + 1 && collected)
            status = Status::Waiting;
        rewardPanels[i]->SetStatus(status);
    }
    Hollowpine::StopAndStartCoroutine(this, followEventLoot, FollowEventLoot());
    RefreshCollectRewardButtons();
    RefreshCloseButton();
}

void Popup_Calendar::RefreshCollectRewardButtons() {
    const bool counted = GetCurrentNumberOfDailyConnections() > 0;
    const bool collectable = CanCollectCurrentDailyReward();
    // A player without adverts sees only the other button. Before a first day is counted, both are
    // hidden.
    collectRewardButton->Owner().SetActive(counted && !PlayerHasAdsRemoved());
    collectRewardWithAdButton->Owner().SetActive(counted);
    collectRewardButton->SetInteractable(counted && collectable);
    collectRewardWithAdButton->SetInteractable(counted && collectable);
}

void Popup_Calendar::RefreshCloseButton() {
    if (m_CrossButton)
        m_CrossButton->SetVisible(CanClosePopupFromCloseButton());
}

void Popup_Calendar::OnBackKey() {
    // While a gift is pending, the back key takes it at its single value instead of closing, and
    // the popup then closes by itself.
    if (CanCollectCurrentDailyReward())
        OnCollectRewardButtonClicked();
    else
        CloseButtonClicked();
}

void Popup_Calendar::OnCollectRewardButtonClicked() {
    Collect(1);
}

void Popup_Calendar::OnCollectRewardWithAd_RewardedAdClosed(AdsManager::AdType type, bool rewarded) {
    // The event reports other kinds of advert as well, and also those that earned no reward;
    // neither may pay a gift.
    if (type == AdsManager::AdType::DoubleCalendarRewards && rewarded)
        Collect(2);
}

void Popup_Calendar::Collect(int multiplier) {
    // Checked here for both ways of collecting, because an advert may end when the gift is no
    // longer there to take.
    if (!CanCollectCurrentDailyReward()) {
        Base::Log::Error("User tried to claim an unclaimable daily reward.");
        return;
    }
    GetCurrentDayRewardPanel()->CollectRewards(multiplier);
    // Restarting replaces a countdown that is already running, so there is one closing at most.
    Hollowpine::StopAndStartCoroutine(this, autoClose, AutoClosePopupAfterRewardsCollected());
}

void Popup_Calendar::OnDailyConnectionRewardCollected(UIDailyConnectionRewardPanel& panel, const MetaRewards&) {
    // The panel is found by address, and the one after it becomes the next to wait for. After the
    // last panel there is none to mark.
    const auto found = std::ranges::find_if(rewardPanels, [&panel](const auto& each) { return each.Get() == &panel; });
    if (found != rewardPanels.end() && std::next(found) != rewardPanels.end())
        (*std::next(found))->SetStatus(Status::Waiting);
    // The last day too leaves nothing to press until the next connection day.
    RefreshCollectRewardButtons();
    RefreshCloseButton();
}

// The panels are bound again: the first day of the cycle is not the first day of the initial list.
void Popup_Calendar::OnNewConnectionDay() {
    Initialize();
    const int current = GetCurrentDayRewardPanelIndex();
    for (int i = 0; i < std::ssize(rewardPanels); ++i) {
        // The day has just begun, so its gift is collectable without asking whether one was taken,
        // and no panel is waiting. With current at 3, panels 0 to 2 are collected and 3 is
        // collectable.
        const Status status = !panelsBound || i > current ? Status::NotAvailable
                              : i < current               ? Status::Collected
                                                          : Status::Collectable;
        rewardPanels[i]->SetStatus(status);
    }
    RefreshCollectRewardButtons();
    RefreshCloseButton();
}

void Popup_Calendar::ResetCalendar() {
    Initialize();
    // Starts over at the first panel by position, without reading the player's index.
    for (int i = 0; i < std::ssize(rewardPanels); ++i)
        rewardPanels[i]->SetStatus(panelsBound && i == 0 ? Status::Collectable : Status::NotAvailable);
    RefreshCollectRewardButtons();
    RefreshCloseButton();
}

// The event's pearls show on every day while the loot pays them, and on none once it does not: the phase may move on
// while the calendar is open, by the start's own check or at the loot's end.
Engine::Routine Popup_Calendar::FollowEventLoot() {
    // Has no end of its own: it runs until HidePopup() destroys it or RefreshPopup() replaces it.
    while (true) {
        const bool eventLoot = TLEManager::LootActive();
        for (const auto& panel : rewardPanels)
            panel->SetTLEVisible(eventLoot);
        // The value captured is the one just shown, so the loop wakes only when the panels are out
        // of date.
        co_await Until([eventLoot] { return TLEManager::LootActive() != eventLoot; });
    }
}

// Waits for the eggs or the pet that the day gave to have been shown.
Engine::Routine Popup_Calendar::AutoClosePopupAfterRewardsCollected() {
    // A popup that opens within this frame is still seen by the check below.
    co_await NextFrame();
    const PopupManager& popups = *PopupManager::Instance();
    while (popups.IsPopupVisible(PopupTypeEnum::Popup_Pet) || popups.IsPopupVisible(PopupTypeEnum::Popup_PetUnlockFlow))
        co_await NextFrame();
    // The delay counts from the moment those popups are gone, not from the collecting.
    co_await Seconds(m_AutoCloseDelayAfterRewardsCollected);
    HidePopup();
}

}  // namespace Game
