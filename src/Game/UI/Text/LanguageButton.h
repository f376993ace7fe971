#pragma once

#include "Engine/Scene/Behaviour.h"
#include "QZR/Localization/Language.h"
#include "QZR/Localization/LocalizationEvents.h"

namespace Game {

// Offers one language, and is orange while that is the current one.
class LanguageButton : public Engine::Behaviour {
public:
    QZR::Language language = QZR::Language::English;

    void ButtonClicked();

private:
    void Start() override;
    void Refresh();

    Base::Ref<Engine::Image> buttonImage;
    Base::Ref<Engine::Sprite> buttonCyanSprite;
    Base::Ref<Engine::Sprite> buttonOrangeSprite;
    QZR::LocalizationEvents eventSystem;

    DESCRIBE(LanguageButton, Engine::Behaviour, language, buttonImage, buttonCyanSprite, buttonOrangeSprite,
             ButtonClicked)
};

}  // namespace Game
