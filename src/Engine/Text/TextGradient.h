#pragma once

#include "Engine/Assets/Asset.h"

namespace Engine {

// Colours letters from top to bottom. A label takes one whole, and <gradient=NAME> by the asset's name.
class TextGradient : public Asset {
public:
    Color top = Base::kWhite;
    Color bottom = Base::kWhite;

    DESCRIBE(TextGradient, Asset, top, bottom)
};

}  // namespace Engine
