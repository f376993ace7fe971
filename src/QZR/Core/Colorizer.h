#pragma once

#include "Base/Color.h"
#include "Engine/Assets/Asset.h"

namespace QZR {

// A data asset that pairs a grey picture with its coloured form, the materials that compare and colour them, and
// the colour applied. It only carries what its file sets.
class Colorizer : public Engine::Asset {
public:
    Engine::Ref<Engine::Sprite> grayScale;
    Engine::Ref<Engine::Sprite> colorized;
    Engine::Ref<Engine::Material> baseMaterial;
    Engine::Ref<Engine::Material> comparisonMaterial;
    Engine::Ref<Engine::Material> colorizeMaterial;
    Base::Color color;

    DESCRIBE(Colorizer, Engine::Asset, grayScale, colorized, baseMaterial, comparisonMaterial, colorizeMaterial, color)
};

}  // namespace QZR
