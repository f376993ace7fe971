#pragma once

#include "Game/Popups/Popup.h"

namespace Hollowpine {
class EnhancedToggle;
}

namespace Game {

// Asks before everything is deleted: the delete button stays greyed out until the player switches the toggle on,
// and every showing starts with it off.
class Popup_DeleteData : public Popup {
public:
    static constexpr float kDeactivatedAlpha = 0.25f;

    PopupTypeEnum GetPopupTypeEnum() const override { return PopupTypeEnum::Popup_DeleteData; }

    void ShowPopup(bool forceAnimation) override;
    void HidePopup() override;
    void DeleteData();

private:
    void OnToggleChanged(Hollowpine::EnhancedToggle& changed);

    Engine::Ref<Hollowpine::EnhancedToggle> toggle;
    Engine::Ref<Engine::CanvasGroup> deleteButtonCanvasGroup;

    DESCRIBE(Popup_DeleteData, Popup, toggle, deleteButtonCanvasGroup, DeleteData)
};

}  // namespace Game
