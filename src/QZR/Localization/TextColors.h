#pragma once

#include "Engine/Assets/Asset.h"

namespace QZR {

// The colours that a text may name: "%c:gold%10%ce%".
class TextColors : public Engine::Asset {
public:
    struct ColorName {
        std::string Name;
        Base::Color Color;

        DESCRIBE_RECORD(ColorName, Name, Color)
    };

    // "RRGGBBAA", or "FFFFFF" for an unknown name.
    std::string GetRGB(std::string_view name) const;

    std::vector<ColorName> colorNames;

    DESCRIBE(TextColors, Engine::Asset, colorNames)
};

}  // namespace QZR
