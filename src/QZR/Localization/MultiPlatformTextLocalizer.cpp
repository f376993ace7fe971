/*
 * Chooses between two keys by whether the input supports touch; Check tests both, because which
 * one is shown depends on the device.
 */
#include "QZR/Localization/MultiPlatformTextLocalizer.h"

#include "Engine/Input/Input.h"
#include "QZR/Localization/Localization.h"

namespace QZR {

REGISTER(MultiPlatformTextLocalizer)

std::string MultiPlatformTextLocalizer::GetLocalizationId() const {
    return Engine::Input::SupportsTouch() ? localizationId : pcLocalizationId;
}

void MultiPlatformTextLocalizer::Check() const {
    TextLocalizer::Check();
    Localization::RequireKnownKey(pcLocalizationId);
}

}  // namespace QZR
