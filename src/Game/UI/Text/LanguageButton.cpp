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
    // The direction goes first, for the labels that follow the change. A language whose texts cannot be read leaves
    // the one shown, with its direction, and is not remembered.
    Localization::UseRTLGetText = Localization::IsRTLLanguage(language);
    Base::Log::Guarded("Changing the language", [this] {
        Localization& localization = *Localization::Instance();
        localization.SetCurrentLanguage(language);
        Localization::UseRTLGetText = Localization::IsRTLLanguage(localization.CurrentLanguage());
        if (localization.CurrentLanguage() == language)
            Engine::Preferences::SetInt("Language", static_cast<int>(language));
    });
}

}  // namespace Game
