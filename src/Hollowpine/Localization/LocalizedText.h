#pragma once

#include "Engine/Assets/Asset.h"

namespace Hollowpine {

// A text in the toolkit's two languages.
class LocalizedText : public Engine::Asset {
public:
    std::string textEN;
    std::string textFR;

    // By GlobalData's language: English for any but French.
    const std::string& GetText() const;

    DESCRIBE(LocalizedText, Engine::Asset, textEN, textFR)
};

}  // namespace Hollowpine
