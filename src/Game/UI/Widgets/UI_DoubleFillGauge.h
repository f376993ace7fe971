#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Game {

// A gauge with two bars from its left end: what there is, and over it what there will be.
class UI_DoubleFillGauge : public Engine::Behaviour {
public:
    void SetFill1(float fill);
    void SetFill2(float fill);

private:
    Engine::OptionalRef<Engine::RectTransform> gaugeFill1Rect;
    Engine::OptionalRef<Engine::RectTransform> gaugeFill2Rect;

    DESCRIBE(UI_DoubleFillGauge, Engine::Behaviour, gaugeFill1Rect, gaugeFill2Rect)
};

}  // namespace Game
