#pragma once

#include "Base/Subscriptions.h"
#include "Game/Popups/Popup.h"

namespace Game {

class UICompanionsLoadout;

// All the saved loadouts, one under another.
class Popup_CompanionsLoadouts : public Popup {
public:
    PopupTypeEnum GetPopupTypeEnum() const override { return PopupTypeEnum::Popup_CompanionsLoadouts; }
    void ShowPopup(bool forceAnimation) override;
    void HidePopup() override;
    void RefreshDisplay();
    bool RenderAhead() override;

private:
    // Once it has been pushed out, it stays away.
    void OnPopupClosing(Popup& popup) override;
    void OnPopupOpening(Popup& popup) override;
    void OnPlayerDataDeleted();
    void OnSwitchStatusChanged(bool switchStatus);

    std::vector<Engine::Ref<UICompanionsLoadout>> companionsLoadouts;
    bool isPushedOut = false;
    Base::Subscriptions subscriptions;

    DESCRIBE(Popup_CompanionsLoadouts, Popup, companionsLoadouts)
};

}  // namespace Game
