#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Game {

struct GameParametersData;
class PetFrameAtlasSprites;
class Popup;
class UITimer;
class WorldData;
enum class FTUEState;

// The HUD's button of the running pet-family offer, with the family's art, its eggs and the time left. A press opens
// the offer that applies, unlock all or level up all. Once the player is far enough into the game, a tier change
// opens it by itself, until the unlock-all offer has been shown once.
class UI_TimeLimitedPFOHUDButton : public Engine::Behaviour {
public:
    void DisplayButton(bool display);
    bool ButtonIsDisplayed() const;
    static bool ShouldDisplayButton();
    static bool OfferIsAvailable();
    void RefreshDisplayButton();
    static bool ShouldAutomaticallyShowPopup();
    void ShowPopupForTheFirstTime();
    static void ShowPopup(bool fromButton);
    void OnButtonClicked();
    static bool PopupHasBeenShown();
    void OnPopupClosed(Popup& popup);
    static const GameParametersData& gameParametersData();

private:
    void OnEnable() override;
    void OnDisable() override;
    void RemoveListeners();
    void OnTierCountChanged(WorldData&);
    void OnEventsUpdated();
    Engine::Routine RefreshNextFrame();

    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
    Engine::OptionalRef<Engine::RectTransform> m_LayoutElement;  // leaves its row while hidden
    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<UITimer> m_UITimer;
    Engine::Ref<PetFrameAtlasSprites> m_petAtlas;
    Engine::Ref<Engine::Image> m_petArtImage;
    std::vector<Engine::Ref<Engine::Image>> m_eggsImages;
    Engine::RoutineHandle refreshNextFrame;

    DESCRIBE(UI_TimeLimitedPFOHUDButton, Engine::Behaviour, m_CanvasGroup, m_LayoutElement, m_Button, m_UITimer,
             m_petAtlas, m_petArtImage, m_eggsImages, ButtonIsDisplayed, OnButtonClicked)
};

}  // namespace Game
