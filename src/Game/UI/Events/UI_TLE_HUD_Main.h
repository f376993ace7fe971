#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Game/Events/TLEPhase.h"

namespace Game {

class UI_Frame_TLE;

// Puts the event's frame on the HUD while the loot phase runs, and takes it out of the layout otherwise.
class UI_TLE_HUD_Main : public Engine::Behaviour {
public:
    void RefreshFrameTLEVisibility();
    void ShowFrameTLE();
    void HideFrameTLE();

private:
    void OnEnable() override;
    void OnDisable() override;
    void RemoveListeners();
    void Init();
    void RebuildLayout();
    void OnTLEStart(TLEPhase) { Init(); }

    Engine::Ref<UI_Frame_TLE> frameTLE;
    bool init = false;

    DESCRIBE(UI_TLE_HUD_Main, Engine::Behaviour, frameTLE)
};

}  // namespace Game
