#pragma once

#include "Base/Curve.h"
#include "Engine/Scene/Behaviour.h"

namespace Game {

class UIWorldDot;

// A dot for each world of a tier, the boss last, and an arrow that slides to the current one.
class WorldDotsLayout : public Engine::Behaviour {
public:
    // Once, when the design data is there.
    void Init();

private:
    void OnEnable() override;
    void OnDisable() override;

    void InitLayout();
    void OnWorldDisplayed();
    void GoToWorld(int world);
    void SelectDot();
    const UIWorldDot& CurrentDot() const;
    Engine::Routine CoMoveArrow();

    Engine::Ref<Engine::RectTransform> rectTransform;
    Engine::Ref<Engine::RectTransform> arrowAnchor;
    Engine::Ref<Engine::Template> worldDotTemplate;
    Engine::Ref<UIWorldDot> worldDotBoss;
    Base::Curve arrowTransitionAnimCurve = Base::Curve::Linear(0, 0, 1, 1);

    int worldsPerTier = 0;
    int worldCount = 0;
    std::vector<Base::Ref<UIWorldDot>> worldDots;  // without the boss
    Engine::RoutineHandle arrowMove;

    DESCRIBE(WorldDotsLayout, Engine::Behaviour, rectTransform, arrowAnchor, worldDotTemplate, worldDotBoss,
             arrowTransitionAnimCurve, worldCount)
};

}  // namespace Game
