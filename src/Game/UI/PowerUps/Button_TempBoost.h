#pragma once

#include "Game/PowerUps/BoostType.h"
#include "Game/UI/PowerUps/BaseTempBoostButton.h"

namespace Game {

class WorldManager;

// The button of one temporary boost: it glows with the time left while its boost runs, wears a "new" mark until its
// popup has been opened once, and opens that popup.
class Button_TempBoost : public BaseTempBoostButton {
public:
    BoostType Type() const { return boostType; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();
    void OnFTUEStateChanged(FTUEState) { Refresh(); }
    void ApplyRules();
    void ShowLook(bool enabled);
    void OnEnabled(BoostType type);
    void OnDisabled(BoostType type);
    void OnTimerRefreshed(BoostType type, int seconds);
    void OnChecked(BoostType type);
    void OnWorldCreated(WorldManager&) { ApplyRules(); }
    void OnSecondsBeforeNextDay(int seconds);
    void ButtonClicked();
    void Unlock();
    bool Checked() const;

    BoostType boostType = BoostType::Gold;
    Engine::Ref<Engine::SceneObject> goldGroup;
    Engine::Ref<Engine::SceneObject> damageGroup;

    DESCRIBE(Button_TempBoost, BaseTempBoostButton, boostType, goldGroup, damageGroup, ButtonClicked)
};

}  // namespace Game
