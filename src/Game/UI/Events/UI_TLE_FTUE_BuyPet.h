#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Game/Events/TLE_FTUEevents.h"

namespace Game {

// The last step of the event's tutorial: a highlight over the event's first pet, whose button buys it with the
// currency that the tutorial has topped up.
class UI_TLE_FTUE_BuyPet : public Engine::Behaviour {
public:
    void DisplayPanel(bool display);
    bool PanelIsDisplayed() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStateChanged(TLE_FTUEState state);
    void OnBuyPetButtonClicked();
    void TLEPetPurchased();
    Engine::Routine Follow();

    Engine::Ref<Engine::SceneObject> m_PanelParent;
    Engine::Ref<Engine::Button> m_BuyPetButton;
    Engine::Ref<Engine::SceneObject> m_Arrow;
    Engine::RoutineHandle following;

    DESCRIBE(UI_TLE_FTUE_BuyPet, Engine::Behaviour, m_PanelParent, m_BuyPetButton, m_Arrow, PanelIsDisplayed)
};

}  // namespace Game
