#pragma once

#include "Engine/UI/Image.h"

namespace Hollowpine {

// An image that glows in a colour of its own.
class EmissiveImage : public Engine::Image {
public:
    void SetEmissiveColor(Base::Color value) { emissiveColor = value; }

    void FillMesh(Engine::UiMesh& mesh) override;

private:
    Base::Color emissiveColor = Base::kWhite;

    DESCRIBE(EmissiveImage, Engine::Image, emissiveColor)
};

// Gives the emissive image on its object a colour and a strength apart, so that a clip can drive either.
class EmissiveImageSetter : public Engine::Behaviour {
public:
    EmissiveImage& Image();

    void SetEmissiveColor(Base::Color value);
    void SetEmissiveMultiplier(float value);

private:
    void Refresh() { Image().SetEmissiveColor(emissiveColor * emissiveMultiplier); }

    Base::Ref<EmissiveImage> _image;
    Base::Color emissiveColor = Base::kBlack;
    float emissiveMultiplier = 1;

    DESCRIBE(EmissiveImageSetter, Engine::Behaviour, emissiveColor, SetEmissiveColor, emissiveMultiplier,
             SetEmissiveMultiplier)
};

}  // namespace Hollowpine
