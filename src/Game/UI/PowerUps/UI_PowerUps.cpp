/*
 * Links the power-up buttons to PowerUpsManager and shows a banner when a power-up starts.
 * UI_PowerUps waits for the manager, gives each slot its power-up, and turns the slots' press
 * events into a description panel, a use, a message or a popup. UIPowerUpText listens on its own
 * to the manager's start event and runs a timed routine for the name.
 */
#include "Game/UI/PowerUps/UI_PowerUps.h"

#include "Engine/Animation/Animator.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Label.h"
#include "Game/Core/GameManager.h"
#include "Game/Effects/OverlayText.h"
#include "Game/Popups/PopupManager.h"
#include "Game/Popups/PowerUps/Popup_PowerUp_SkipCooldown.h"
#include "Game/UI/PowerUps/UI_Button_PowerUpSlot.h"
#include "QZR/Localization/Localization.h"

namespace Game {

REGISTER(UI_PowerUps)
REGISTER(UIPowerUpText)

void UI_PowerUps::Start() {
    PowerUpsManager::onInitialized.Remove(this, &UI_PowerUps::Initialize);
    PowerUpsManager::onInitialized.Add(this, &UI_PowerUps::Initialize);
    // The manager may have been initialized before this Start, and then the event is already past.
    if (const auto manager = PowerUpsManager::Instance(); manager && manager->IsInitialized())
        Initialize();
}

// The event is static and can outlive this object, so a handler left behind would be called on a
// destroyed listener.
void UI_PowerUps::OnDestroy() {
    PowerUpsManager::onInitialized.RemoveAll(this);
}

void UI_PowerUps::Initialize() {
    const PowerUpsManager& manager = *PowerUpsManager::Instance();
    for (const auto& slot : powerUpSlots) {
        slot->Initialize(manager.GetPowerUpFromSlot(slot->SlotIndexType()), longPressThresholdTime);
        // Initialize can run more than once. Without the removals a second run would make one
        // release use the power-up twice.
        slot->onLongPressDetected.RemoveAll(this);
        slot->onLongPressDetected.Add(this, &UI_PowerUps::OnLongPressDetected);
        slot->onCancelPress.RemoveAll(this);
        slot->onCancelPress.Add(this, &UI_PowerUps::OnCancelPress);
        slot->onPressReleased.RemoveAll(this);
        slot->onPressReleased.Add(this, &UI_PowerUps::OnPressReleased);
    }
    HideDescriptionPanel();
}

void UI_PowerUps::ShowDescriptionPanel(const PowerUp& powerUp) {
    if (descriptionTitle)
        descriptionTitle->SetText(powerUp.DisplayName());
    descriptionText->SetText(powerUp.Description());
    descriptionFrame->SetActive(true);
}

void UI_PowerUps::HideDescriptionPanel() {
    descriptionFrame->SetActive(false);
}

void UI_PowerUps::OnLongPressDetected(UI_Button_PowerUpSlot& slot) {
    if (const auto powerUp = slot.GetPowerUp())
        ShowDescriptionPanel(*powerUp);
}

void UI_PowerUps::OnPressReleased(UI_Button_PowerUpSlot& slot, bool) {
    // Hidden ahead of the checks, so the panel also closes for a slot whose power-up is null or
    // locked.
    HideDescriptionPanel();
    const auto powerUp = slot.GetPowerUp();
    if (!powerUp || !powerUp->IsUnlocked())
        return;
    if (powerUp->IsUsable()) {
        if (powerUp->ID() == PowerUpID::FireAtWill && slot.NoPetsAvailable())
            OverlayText::DisplayText(QZR::Localization::Localize(noPetEquippedKeyID), 1);
        else
            PowerUpsManager::Instance()->UsePowerUp(*powerUp);
    } else {
        // Reached by an unlocked power-up that can't be used at the moment.
        PopupManager::Instance()->OpenPopup<Popup_PowerUp_SkipCooldown>().Init(powerUp);
    }
}

// ---- The name banner ------------------------------------------------------------------------------------------------

void UIPowerUpText::OnEnable() {
    GameManager::onGameLoaded.Add(this, &UIPowerUpText::OnGameLoaded);
    PowerUpsManager::onPowerUpStart.Add(this, &UIPowerUpText::OnPowerUpStart);
}

void UIPowerUpText::OnDisable() {
    GameManager::onGameLoaded.RemoveAll(this);
    PowerUpsManager::onPowerUpStart.RemoveAll(this);
}

void UIPowerUpText::Hide() {
    canvasGroup->SetAlpha(0);
    if (animator)
        animator->SetEnabled(false);
}

void UIPowerUpText::OnPowerUpStart(PowerUp& powerUp) {
    // Restarting drops the banner still running. Otherwise, with a second start 1.5 seconds after
    // the first, the first routine's Hide would cut the new name off after half a second.
    RestartRoutine(banner, Display(&powerUp));
}

// The Ref is taken by value, so the coroutine frame keeps its own copy across the waits.
Engine::Routine UIPowerUpText::Display(Base::Ref<PowerUp> powerUp) {
    Hide();
    // Leaves the banner hidden and the animator off for a frame before both come back.
    co_await NextFrame{};
    text->SetText(powerUp->DisplayName());
    canvasGroup->SetAlpha(1);
    if (animator) {
        animator->SetEnabled(true);
        animator->SetTrigger("display");
    }
    co_await Seconds(2);
    Hide();
}

}  // namespace Game
