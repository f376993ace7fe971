/*
 * Switches a bloom on when a Popup_Pet popup opens, and off when one starts to close or the
 * player's data is deleted. The behaviour subscribes to these events when it is enabled and
 * unsubscribes when it is disabled.
 */
#include "Game/UI/Pets/UICamera.h"

#include "Engine/Rendering/Bloom.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Popups/Popup.h"

namespace Game {

REGISTER(UICamera)

void UICamera::OnEnable() {
    PlayerData::onPlayerDataDeleted.Add(this, &UICamera::OnPlayerDataDeleted);
    Popup::onPopupOpened.Add(this, &UICamera::OnPopupOpened);
    Popup::onPopupClosing.Add(this, &UICamera::OnPopupClosing);
}

// Ends the subscriptions alone; the bloom stays as it is.
void UICamera::OnDisable() {
    PlayerData::onPlayerDataDeleted.RemoveAll(this);
    Popup::onPopupOpened.RemoveAll(this);
    Popup::onPopupClosing.RemoveAll(this);
}

void UICamera::OnPopupOpened(Popup& popup) {
    if (popup.GetPopupTypeEnum() == PopupTypeEnum::Popup_Pet)
        SetPostProcessing(true);
}

void UICamera::OnPopupClosing(Popup& popup) {
    if (popup.GetPopupTypeEnum() == PopupTypeEnum::Popup_Pet)
        SetPostProcessing(false);
}

void UICamera::SetPostProcessing(bool isOn) {
    // The layer is optional; without one the events have no effect.
    if (postProcessLayer)
        postProcessLayer->SetEnabled(isOn);
}

}  // namespace Game
