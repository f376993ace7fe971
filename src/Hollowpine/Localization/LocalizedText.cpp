/*
 * Picks one of an asset's two texts by the user's language, with English also when there is no
 * GlobalData.
 */
#include "Hollowpine/Localization/LocalizedText.h"

#include "Hollowpine/Core/GlobalData.h"

namespace Hollowpine {

REGISTER(LocalizedText)

const std::string& LocalizedText::GetText() const {
    const Base::Ref<GlobalData> data = GlobalData::Instance();
    return data && data->userLanguage == QZR::Language::French ? textFR : textEN;
}

}  // namespace Hollowpine
