#pragma once

#include "Engine/Assets/Asset.h"

namespace Engine {

// A document that its user parses.
class TextAsset : public Asset {
public:
    std::string text;

    DESCRIBE(TextAsset, Asset, text)
};

}  // namespace Engine
