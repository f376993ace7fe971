#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Events/TLE_FTUEevents.h"

namespace Game {

// Covers a bar while the tutorial of a time-limited event keeps the player in the shop.
class BarBlocker : public Engine::Behaviour {
protected:
    virtual void OnStateChanged(TLE_FTUEState state);

private:
    void Start() override { _background->SetActive(false); }
    void OnEnable() override { TLE_FTUEevents::onTLE_FTUEStateChanged.Add(this, &BarBlocker::OnStateChanged); }
    void OnDisable() override { TLE_FTUEevents::onTLE_FTUEStateChanged.RemoveAll(this); }

    Engine::Ref<Engine::SceneObject> _background;

    DESCRIBE(BarBlocker, Engine::Behaviour, _background)
};

class UI_BottomBarBlocker : public BarBlocker {
    DESCRIBE(UI_BottomBarBlocker, BarBlocker)
};

// It stays as it is while the pet is being bought.
class UI_TopBarBlocker : public BarBlocker {
    void OnStateChanged(TLE_FTUEState state) override;

    DESCRIBE(UI_TopBarBlocker, BarBlocker)
};

}  // namespace Game
