/*
 * Keeps the starter pack's HUD button in step with the offer, and opens the pack on a press or by
 * itself. Once Init has run, Update compares in each frame what should be shown with what is
 * shown, switches on a difference and keeps the timer text current; the purchase, pet slot and
 * load events refresh the button directly. Tier changes drive only the automatic opening, which
 * depends on the design's points the player has passed and on the popup slots already taken.
 */
#include "Game/Shop/Hud/UI_TimeLimitedStarterPackHUDButton.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Core/GameManager.h"
#include "Game/Data/Design/GameParametersData.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/Statistics/StatisticsData.h"
#include "Game/Data/WorldData.h"
#include "Game/Popups/PopupManager.h"
#include "Game/Popups/PopupPriority.h"
#include "Game/Popups/Shop/Popup_TimeLimitedStarterPack.h"
#include "Game/Shop/Shop.h"
#include "Game/Shop/Tiles/UI_TimeLimitedStarterPackDisplay.h"
#include "Hollowpine/Extensions/CanvasGroupExtensions.h"

namespace Game {

REGISTER(UI_TimeLimitedStarterPackHUDButton)

const GameParametersData& UI_TimeLimitedStarterPackHUDButton::gameParametersData() {
    return *DesignData().GetGameParametersData();
}

void UI_TimeLimitedStarterPackHUDButton::OnEnable() {
    // Cleared first, the click included, so that enabling twice does not make one press open the
    // pack twice.
    RemoveListeners();
    m_Button->onClick.Add(this, &UI_TimeLimitedStarterPackHUDButton::OnButtonClicked);
    Shop::onAnyPermanentOfferPurchased.Add(this, &UI_TimeLimitedStarterPackHUDButton::RefreshDisplayButton);
    PlayerData::onPetSlotUnlocked.Add(this, [this](int) { RefreshDisplayButton(); });
    GameManager::onGameLoaded.Add(this, &UI_TimeLimitedStarterPackHUDButton::RefreshDisplayButton);
    WorldData::onTierCountChanged.Add(this, &UI_TimeLimitedStarterPackHUDButton::OnTierCountChanged);
    // Hidden until a refresh or, after Init, the next Update finds the offer available.
    DisplayButton(false);
}

void UI_TimeLimitedStarterPackHUDButton::OnDisable() {
    RemoveListeners();
}

void UI_TimeLimitedStarterPackHUDButton::RemoveListeners() {
    m_Button->onClick.RemoveAll(this);
    Shop::onAnyPermanentOfferPurchased.RemoveAll(this);
    PlayerData::onPetSlotUnlocked.RemoveAll(this);
    GameManager::onGameLoaded.RemoveAll(this);
    WorldData::onTierCountChanged.RemoveAll(this);
}

bool UI_TimeLimitedStarterPackHUDButton::OfferIsAvailable() {
    return PlayerData::Instance()->CanPurchaseTimeLimitedStarterPack();
}

bool UI_TimeLimitedStarterPackHUDButton::ShouldDisplayButton() {
    return PlayerData::Instance()->IsFTUECompleted() && OfferIsAvailable();
}

bool UI_TimeLimitedStarterPackHUDButton::ButtonIsDisplayed() const {
    return m_CanvasGroup->Alpha() > 0.9f;
}

// The button shows the pack, and its countdown runs from its first frame.
void UI_TimeLimitedStarterPackHUDButton::DisplayButton(bool display) {
    Hollowpine::SetInteractable(*m_CanvasGroup, display, 0);
    if (m_LayoutElement)
        m_LayoutElement->SetIgnoreLayout(!display);
    // RefreshDisplayButton comes here even when the button is already shown, so
    // StartPurchaseWindow has to bear repeated calls.
    if (display)
        UI_TimeLimitedStarterPackDisplay::StartPurchaseWindow();
}

void UI_TimeLimitedStarterPackHUDButton::Update() {
    // Until Init the button is neither judged nor timed here, though the events may still refresh
    // it.
    if (!_initialized)
        return;
    if (ShouldDisplayButton()) {
        // Only a change goes through DisplayButton, so the layout and the purchase window are not
        // touched in each frame.
        if (!ButtonIsDisplayed())
            DisplayButton(true);
        RefreshTimerText();
    } else if (ButtonIsDisplayed()) {
        // Hides the button when the offer has ended without an event.
        DisplayButton(false);
    }
}

Base::TimeSpan UI_TimeLimitedStarterPackHUDButton::GetRemainingTime() {
    return PlayerData::Instance()->GetRemainingTimeToBuyTimeLimitedStarterPack();
}

void UI_TimeLimitedStarterPackHUDButton::RefreshTimerText() {
    m_TimerText->SetText(StarterPackCountdown(GetRemainingTime(), false));
}

bool UI_TimeLimitedStarterPackHUDButton::PopupHasBeenShownAtLeastOnce() {
    return PlayerData::Instance()->TimeLimitedStarterPackShown();
}

// Due when some point already reached, before the first that is not, was never covered by a showing.
bool UI_TimeLimitedStarterPackHUDButton::PlayerHasSeenPopupForCurrentPrestigeTier() {
    // With points (1, 10) and (1, 20) and the player at (1, 15), the first is reached: never shown
    // there, the answer is false and the pack is due. If it was shown, the second is still ahead
    // and the answer is true.
    const PrestigeTierCount current{StatisticsData::Instance()->TimeTravelsPerformed(),
                                    WorldData::Instance()->TierCount()};
    const PlayerData& player = *PlayerData::Instance();
    for (const PrestigeTierCount& point :
         gameParametersData().timeLimitedStarterPackAutoDisplayedAtPrestigeTierCounts) {
        // Stopping here relies on the points being listed in ascending order, as a reached point
        // after this one would be missed. Standing exactly on a point counts as having reached it.
        if (current < point)
            return true;
        if (!player.PlayerHasSeenTimeLimitedStarterPackAtPrestigeTierCount(point))
            return false;
    }
    // All points are reached and covered. An empty list ends here too, so without points the pack
    // does not open by itself.
    return true;
}

bool UI_TimeLimitedStarterPackHUDButton::ShouldAutomaticallyShowPopup() const {
    const PopupManager& popups = *PopupManager::Instance();
    // The slot and visibility checks keep a further tier change from queuing the pack again while
    // it waits or is open, before the showing has been recorded.
    return _initialized && PlayerData::Instance()->IsFTUECompleted() && !PlayerHasSeenPopupForCurrentPrestigeTier() &&
           !popups.HasAlreadyScheduledSlot(PopupPriority::Popup_TimeLimitedStarterPack) &&
           !popups.IsPopupVisible<Popup_TimeLimitedStarterPack>() && OfferIsAvailable();
}

void UI_TimeLimitedStarterPackHUDButton::AutoShowPopup() {
    // Only reserves a slot. The callback captures nothing and so does not depend on this button,
    // and it opens the pack without asking again whether the offer is available.
    PopupManager::Instance()->ScheduleOpeningSlot(PopupPriority::Popup_TimeLimitedStarterPack,
                                                  [] { ShowPopup(false); });
}

void UI_TimeLimitedStarterPackHUDButton::OnTierCountChanged(WorldData&) {
    if (ShouldAutomaticallyShowPopup())
        AutoShowPopup();
}

void UI_TimeLimitedStarterPackHUDButton::ShowPopup(bool fromButton) {
    // Init takes the opposite flag: true means that the pack has opened by itself.
    PopupManager::Instance()->OpenPopup<Popup_TimeLimitedStarterPack>().Init(!fromButton);
}

void UI_TimeLimitedStarterPackHUDButton::OnButtonClicked() {
    // The press may come before Update has hidden a button whose offer has just ended.
    if (OfferIsAvailable())
        ShowPopup(true);
}

}  // namespace Game
