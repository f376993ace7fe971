#pragma once

#include "Game/Popups/Popup.h"

namespace Game {

class PetFrameAtlasSprites;
class UISquareGlowDrawer;

// The welcome to a running event: its name, the first of its pets, and the button that starts the event's tutorial.
class Popup_TLE_FTUE : public Popup {
public:
    PopupTypeEnum GetPopupTypeEnum() const override { return PopupTypeEnum::Popup_TLE_FTUE; }
    void ShowPopup(bool forceAnimation) override;
    void HidePopup() override;

private:
    void OnEnable() override;
    void OnWelcomeButtonClicked();

    Engine::Ref<Engine::Button> m_WelcomeButton;
    Engine::OptionalRef<UISquareGlowDrawer> m_SquaresGlowVFX;
    Engine::Ref<Engine::Label> m_TLETitleText;
    Engine::Ref<Engine::Image> m_PetArt;
    Engine::Ref<PetFrameAtlasSprites> atlas;

    DESCRIBE(Popup_TLE_FTUE, Popup, m_WelcomeButton, m_SquaresGlowVFX, m_TLETitleText, m_PetArt, atlas)
};

}  // namespace Game
