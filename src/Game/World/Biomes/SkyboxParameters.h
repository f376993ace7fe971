#pragma once

#include "Engine/Assets/Asset.h"

namespace Game {

// The colours of a biome's sky, from the top of the screen down, and of the haze behind the world.
class SkyboxParameters : public Engine::Asset {
public:
    Base::Color topTint{0, 0.25f, 0.75f, 1};
    Base::Color topColor{0, 0.6f, 1, 1};
    Base::Color horizonColor{0.1f, 0.2f, 0.3f, 1};
    Base::Color bottomColor{0, 0.5f, 0.9f, 1};
    Base::Color bottomTint{0, 0.4f, 0.8f, 1};
    Base::Color cloudsTint;

    DESCRIBE(SkyboxParameters, Engine::Asset, topTint, topColor, horizonColor, bottomColor, bottomTint, cloudsTint)
};

}  // namespace Game
