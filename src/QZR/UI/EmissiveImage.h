#pragma once

#include "Engine/UI/Image.h"

namespace QZR {

// An image that glows in a colour, with a strength.
class EmissiveImage : public Engine::Image {
public:
    Base::Color emissionColor = Base::kBlack;
    float emissionIntensity = 0;

    void FillMesh(Engine::UiMesh& mesh) override;

    DESCRIBE(EmissiveImage, Engine::Image, emissionColor, emissionIntensity)
};

}  // namespace QZR
