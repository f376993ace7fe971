/*
 * Ties the delete button to the toggle through an event shared by the toggles, listening from the
 * showing to the hiding.
 */
#include "Game/Popups/System/Popup_DeleteData.h"

#include "Engine/UI/CanvasGroup.h"
#include "Game/Data/Saving/SaveManager.h"
#include "Hollowpine/Extensions/CanvasGroupExtensions.h"
#include "Hollowpine/UI/EnhancedToggle.h"

namespace Game {

REGISTER(Popup_DeleteData)

void Popup_DeleteData::ShowPopup(bool forceAnimation) {
    // Removing first keeps the handler single when the popup is shown twice without a hide
    // between.
    Hollowpine::EnhancedToggle::onToggleChanged.Remove(this, &Popup_DeleteData::OnToggleChanged);
    Hollowpine::EnhancedToggle::onToggleChanged.Add(this, &Popup_DeleteData::OnToggleChanged);
    toggle->SetToggle(false, false);
    Popup::ShowPopup(forceAnimation);
}

void Popup_DeleteData::HidePopup() {
    Hollowpine::EnhancedToggle::onToggleChanged.Remove(this, &Popup_DeleteData::OnToggleChanged);
    Popup::HidePopup();
}

void Popup_DeleteData::OnToggleChanged(Hollowpine::EnhancedToggle& changed) {
    // Other toggles raise the same event, so their changes must not enable this button.
    if (&changed == toggle.Get())
        Hollowpine::SetInteractable(*deleteButtonCanvasGroup, changed.IsOn(), kDeactivatedAlpha);
}

void Popup_DeleteData::DeleteData() {
    // The popup hides even if there is no save manager.
    if (const auto saves = SaveManager::Instance())
        saves->DeleteLocalData();
    HidePopup();
}

}  // namespace Game
