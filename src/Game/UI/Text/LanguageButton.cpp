#include "Game/UI/Text/LanguageButton.h"

#include "Base/Log.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Image.h"
#include "QZR/Localization/Localization.h"

namespace Game {

using QZR::Localization;

REGISTER(LanguageButton)

void LanguageButton::Start() {
    eventSystem.Listen({this, &LanguageButton::Refresh});
    Refresh();
}

void LanguageButton::Refresh() {
    const bool isCurrent = language == Localization::Instance()->CurrentLanguage();
    buttonImage->SetSprite(isCurrent ? buttonOrangeSprite : buttonCyanSprite);
}

void LanguageButton::ButtonClicked() {
    if (language == Localization::Instance()->CurrentLanguage())
        return;
    Localization::UseRTLGetText = Localization::IsRTLLanguage(language);
    Base::Log::Guarded("Changing the language", [this] {
        Localization::Instance()->SetCurrentLanguage(language);
        Engine::Preferences::SetInt("Language", static_cast<int>(language));
    });
}

}  // namespace Game
