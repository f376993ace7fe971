#pragma once

#include "QZR/Localization/TextLocalizer.h"

namespace QZR {

// Has a second key for devices without a touch screen: "Click" for "Tap".
class MultiPlatformTextLocalizer : public TextLocalizer {
public:
    std::string pcLocalizationId;

    std::string GetLocalizationId() const override;
    void Check() const override;

    DESCRIBE(MultiPlatformTextLocalizer, TextLocalizer, pcLocalizationId)
};

}  // namespace QZR
