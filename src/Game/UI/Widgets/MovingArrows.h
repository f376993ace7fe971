#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Game {

// A strip of arrows that scrolls without end while something runs, and stands dimmed otherwise.
class MovingArrows : public Engine::Behaviour {
public:
    void ActivateMovingArrows() { SetMoving(true); }
    void DeactivateMovingArrows() { SetMoving(false); }

private:
    void Update() override;
    void SetMoving(bool value);

    std::vector<Engine::Ref<Engine::RectTransform>> _allArrows;
    Engine::Ref<Engine::Image> _blackPanel;
    float _movingSpeed = 0;
    float _spacing = 0;
    bool isMoving = false;

    DESCRIBE(MovingArrows, Engine::Behaviour, _allArrows, _blackPanel, _movingSpeed, _spacing, isMoving)
};

}  // namespace Game
