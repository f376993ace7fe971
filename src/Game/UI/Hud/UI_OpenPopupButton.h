#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Game {

// Makes a button open the popup that a subclass names, whenever its condition allows.
class UI_OpenPopupButton : public Engine::Behaviour {
public:
    // A click opens at once in both.
    enum class OpenMode { OpenPopup, RequestOpenPopup };

    bool CanOpenPopup() const { return !m_CanOpenPopupCondition || m_CanOpenPopupCondition(); }
    void SetCanOpenPopupCondition(std::function<bool()> condition) { m_CanOpenPopupCondition = std::move(condition); }
    virtual void OpenPopup() {}
    virtual void EnqueuePopup() {}

private:
    void OnCreate() override;
    void Click();

    Engine::OptionalRef<Engine::Button> m_Button;  // its own, unless another is named
    OpenMode m_OpenMode = OpenMode::OpenPopup;
    std::function<bool()> m_CanOpenPopupCondition;

    DESCRIBE(UI_OpenPopupButton, Engine::Behaviour, m_Button, m_OpenMode)
};

class SettingsUIOpenPopupButton : public UI_OpenPopupButton {
public:
    void OpenPopup() override;
    void EnqueuePopup() override;

    DESCRIBE(SettingsUIOpenPopupButton, UI_OpenPopupButton)
};

}  // namespace Game
