#pragma once

#include "Hollowpine/Core/SingletonScriptableObject.h"
#include "QZR/Localization/Language.h"

namespace Hollowpine {

// The toolkit's own settings. The game's language is QZR::Localization's, and is not copied here.
class GlobalData : public SingletonScriptableObject<GlobalData> {
public:
    QZR::Language userLanguage = QZR::Language::English;

    DESCRIBE(GlobalData, Engine::Asset, userLanguage)
};

}  // namespace Hollowpine
