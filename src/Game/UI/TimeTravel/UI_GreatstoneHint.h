#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Game {

class Greatstone;

// Asks for the taps that crack the stone of a time travel: a line where the tutorial's banner stands, while the stone
// waits for its first tap, and both the line and a tapping hand once it has waited a few seconds for the next.
class UI_GreatstoneHint : public Engine::Behaviour {
private:
    void OnEnable() override;
    void OnDisable() override;

    void OnReady();
    void OnHit();
    void Hide();
    void SetVisible(bool line, bool hand);
    Engine::Routine AskAfterAWhile();

    Engine::Ref<Greatstone> greatstone;
    Engine::Ref<Engine::SceneObject> line;
    Engine::Ref<Engine::Animator> hand;
    float handDelay = 3;
    Engine::RoutineHandle asking;

    // For scripts.
    bool LineShown() const;
    bool HandShown() const;

    DESCRIBE(UI_GreatstoneHint, Engine::Behaviour, greatstone, line, hand, handDelay, LineShown, HandShown)
};

}  // namespace Game
