#pragma once

#include "Engine/Scene/Component.h"

namespace Game {

// Stretches or squeezes the tiles of images, so that a whole number of them fills a length.
class UITileStretch : public Engine::Component {
public:
    void RefreshDisplay(float newLength);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnQualityChanged();

    std::vector<Engine::Ref<Engine::Image>> images;
    float length = 0;

    DESCRIBE(UITileStretch, Engine::Component, images, length)
};

}  // namespace Game
