/*
 * Ties a button's click to a virtual OpenPopup behind an optional condition; the settings subclass
 * names the popup and can also schedule it for later.
 */
#include "Game/UI/Hud/UI_OpenPopupButton.h"

#include "Base/Errors.h"
#include "Engine/UI/Controls/Button.h"
#include "Game/Popups/PopupManager.h"

namespace Game {

REGISTER(UI_OpenPopupButton)
REGISTER(SettingsUIOpenPopupButton)

void UI_OpenPopupButton::OnCreate() {
    if (!m_Button)
        m_Button = Owner().Get<Engine::Button>();
    if (!m_Button)
        throw Base::NullError("UI_OpenPopupButton requires a Button to initialize.");
    m_Button->onClick.Add(this, &UI_OpenPopupButton::Click);
}

void UI_OpenPopupButton::Click() {
    if (CanOpenPopup())
        OpenPopup();
}

void SettingsUIOpenPopupButton::OpenPopup() {
    PopupManager::Instance()->OpenPopup(PopupTypeEnum::Popup_Settings);
}

void SettingsUIOpenPopupButton::EnqueuePopup() {
    // The condition is asked when the slot comes up, not now, and the reference is tested because
    // the button may be gone by then.
    PopupManager::Instance()->ScheduleOpeningSlot(0, [self = Engine::Ref<UI_OpenPopupButton>(this)] {
        if (self && self->CanOpenPopup())
            self->OpenPopup();
    });
}

}  // namespace Game
