#pragma once

#include "Base/TimeSpan.h"
#include "Engine/Scene/Behaviour.h"

namespace Game {

struct GameParametersData;
class WorldData;

// The HUD's button of the starter pack, with the time left to buy it. It also opens the pack by itself, once at each
// of the design's (time travels, tier) points that the player reaches without having been shown it.
class UI_TimeLimitedStarterPackHUDButton : public Engine::Behaviour {
public:
    // Once, from GameManager::Init.
    void Init() { _initialized = true; }
    static bool OfferIsAvailable();
    static bool ShouldDisplayButton();
    bool ButtonIsDisplayed() const;
    void DisplayButton(bool display);
    void RefreshDisplayButton() { DisplayButton(ShouldDisplayButton()); }
    static Base::TimeSpan GetRemainingTime();
    void RefreshTimerText();
    static bool PopupHasBeenShownAtLeastOnce();
    static bool PlayerHasSeenPopupForCurrentPrestigeTier();
    bool ShouldAutomaticallyShowPopup() const;
    void AutoShowPopup();
    static void ShowPopup(bool fromButton);
    void OnButtonClicked();
    static const GameParametersData& gameParametersData();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void RemoveListeners();
    void OnTierCountChanged(WorldData&);

    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
    Engine::OptionalRef<Engine::RectTransform> m_LayoutElement;  // leaves its row while hidden
    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::Label> m_TimerText;
    bool _initialized = false;

    DESCRIBE(UI_TimeLimitedStarterPackHUDButton, Engine::Behaviour, m_CanvasGroup, m_LayoutElement, m_Button,
             m_TimerText, ButtonIsDisplayed, OnButtonClicked)
};

}  // namespace Game
