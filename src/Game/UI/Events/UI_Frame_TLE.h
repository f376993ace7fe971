#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Game/Events/TLEPhase.h"
#include "Game/UI/Widgets/CurrencyCountUp.h"

namespace Game {

class UITimer;

// The event's frame on the HUD while its loot phase runs: the player's event currency, counted up when it changes, and
// the time left to gather. Pressing it, once the event's tutorial is done, leads to the event's shop. While it shows,
// the reward bursts of event currency fly to it whenever an offer popup or the end of the pages asks for it.
class UI_Frame_TLE : public Engine::Behaviour {
public:
    static inline Base::Event<> onTLEFrameClicked;
    // Whoever is about to give event currency on the main screen: the frame becomes the bursts' target.
    static inline Base::Event<> onTLEFrameVisible;

    void Show();
    void Hide();
    void RefreshVisibility();
    void RefreshValues(bool instant);
    void RefreshValues() { RefreshValues(true); }
    bool Visible() const { return visible; }
    int CurrencyAmount() const { return counter.Shown(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void RemoveListeners();
    void UpdateCurrencyText(bool instant);
    void OnButtonPressed();
    void ChangeTLEBurstTarget();
    void OnTLEStart(TLEPhase) { RefreshVisibility(); }
    void OnTLECurrencyChanged(int) { UpdateCurrencyText(false); }

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::RectTransform> layoutElement;
    Engine::Ref<Engine::RectTransform> currencyFrame;
    Engine::Ref<Engine::Label> currencyText;
    Engine::Ref<UITimer> uiTimer;

    bool visible = false;
    CurrencyCountUp counter;

    DESCRIBE(UI_Frame_TLE, Engine::Behaviour, canvasGroup, button, layoutElement, currencyFrame, currencyText, uiTimer,
             Visible, CurrencyAmount)
};

}  // namespace Game
