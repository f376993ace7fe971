#pragma once

#include "Game/Popups/Popup.h"

namespace Game {

// The agreement of the first start. It stands in the splash overlay, which waits while it IsVisible().
// Nothing but Accept() records consent or takes it away; when another popup pushes it out, it comes back.
class Popup_EULA_PP : public Popup {
public:
    PopupTypeEnum GetPopupTypeEnum() const override { return PopupTypeEnum::Popup_EULA_PP; }

    bool IsVisible() const { return isVisible; }
    void SetTitle(bool firstLaunch);
    void Accept();
    void OpenURL(const std::string& url);

    void ShowPopup(bool forceAnimation) override;
    void HidePopup() override;
    void EndHidePopup() override;

private:
    void OnLocalizationChanged() override;
    void OnPopupClosing(Popup& popup) override;

    Engine::Ref<Engine::Label> titleText;
    std::string titleIDKey1;
    std::string titleIDKey2;
    std::string titleLocaText1;
    std::string titleLocaText2;
    bool isVisible = false;
    bool isAccepted = false;

    DESCRIBE(Popup_EULA_PP, Popup, titleText, titleIDKey1, titleIDKey2, Accept, OpenURL)
};

}  // namespace Game
