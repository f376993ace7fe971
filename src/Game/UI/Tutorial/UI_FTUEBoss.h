#pragma once

#include "Base/Event.h"
#include "Engine/Scene/Behaviour.h"

namespace Game {

class WorldManager;

// Explains the first boss of the first run. The world feels no touch until it has been tapped away.
class UI_FTUEBoss : public Engine::Behaviour {
public:
    static inline Base::Event<> onShowBossInfo;
    static inline Base::Event<> onHideBossInfo;

    static bool IsVisible() { return isVisible; }
    void Hide();

private:
    static inline bool isVisible = false;

    void OnCreate() override { HideAtOnce(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { isVisible = false; }
    void OnWorldDisplayed(WorldManager& world);
    void HideAtOnce();

    Engine::Ref<Engine::Animator> animator;

    DESCRIBE(UI_FTUEBoss, Engine::Behaviour, animator, Hide)
};

}  // namespace Game
