#pragma once

#include "Game/Popups/Popup.h"

namespace Game {

// The tutorial of the time skip: a panel that points at the free skip, stays invisible while it plays, and goes
// once its summary has closed, unlocking the time skip for good.
class Popup_FTUETimeSkip : public Popup {
public:
    // While the panel is shown the world follows no finger.
    static bool IsVisible() { return isVisible; }
    static inline Base::Event<> onShowTimeSkipInfo;
    static inline Base::Event<> onHideTimeSkipInfo;  // once the panel has gone, 2.49 s after its hide

    PopupTypeEnum GetPopupTypeEnum() const override { return PopupTypeEnum::Panel_FTUETimeSkip; }
    void Initialize();
    void OnButtonClicked();

private:
    static inline bool isVisible = false;

    // Only the tutorial closes it.
    bool CanClosePopupFromCloseButton() const override { return false; }
    void OnBackKey() override {}
    void OnDisable() override;
    void OnTimeSkipSummaryClosed();
    void Reset();
    void Play();
    void Hide();
    Engine::Routine Animate(bool show);
    Engine::Routine CloseAfterHide(float seconds);

    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::CanvasGroup> panelGroup;
    Engine::Ref<Engine::RectTransform> panel;
    float closeDelay = 2.49f;
    float panelTravel = 900;
    Engine::RoutineHandle animation;
    Engine::RoutineHandle closing;

    bool Shown() const { return isVisible; }

    DESCRIBE(Popup_FTUETimeSkip, Popup, button, panelGroup, panel, closeDelay, panelTravel, OnButtonClicked, Shown)
};

}  // namespace Game
