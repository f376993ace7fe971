#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Game {

// A line across the track at a tier's share of the highest milestone tier, with the tier written on it. The line
// itself is left out at that highest tier, where the track ends.
class UIMetagoalSeparator : public Engine::Behaviour {
public:
    void Init(int tierCount);

private:
    Engine::Ref<Engine::RectTransform> rectTransform;
    Engine::Ref<Engine::Image> image;
    Engine::Ref<Engine::Label> tierCountText;

    DESCRIBE(UIMetagoalSeparator, Engine::Behaviour, rectTransform, image, tierCountText)
};

}  // namespace Game
