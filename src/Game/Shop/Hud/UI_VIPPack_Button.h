#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Game/Data/Player/FTUEState.h"

namespace Game {

// The HUD's button of the VIP bundle, with the time its offer has left. It shows while the bundle is for sale.
class UI_VIPPack_Button : public Engine::Behaviour {
public:
    static bool ShouldBeVisible();
    void Show(bool show);
    bool IsVisible() const;
    void RefreshVIPPackButtonVisibility() { Show(ShouldBeVisible()); }
    void RefreshTimerText();
    void OnButtonClicked();
    void OpenVIPPackPopupIfAvailable();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnFTUEStateChanged(FTUEState) { Show(ShouldBeVisible()); }

    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
    Engine::OptionalRef<Engine::RectTransform> m_LayoutElement;  // leaves its row while hidden
    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::Label> m_TimerText;
    Engine::OptionalRef<Engine::Label> m_TimerText_Shadow;
    std::vector<Engine::Ref<Engine::SceneObject>> tleShopObjects;
    std::vector<Engine::Ref<Engine::SceneObject>> normalObjects;

    DESCRIBE(UI_VIPPack_Button, Engine::Behaviour, m_CanvasGroup, m_LayoutElement, m_Button, m_TimerText,
             m_TimerText_Shadow, tleShopObjects, normalObjects, IsVisible, OnButtonClicked)
};

}  // namespace Game
