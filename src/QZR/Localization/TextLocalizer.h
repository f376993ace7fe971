#pragma once

#include "Engine/Scene/Behaviour.h"
#include "QZR/Localization/LocalizationEvents.h"

namespace QZR {

// Keeps the label of its object showing the text of one key. The game's own screens use Game::TextLocalizer_QX.
class TextLocalizer : public Engine::Behaviour {
public:
    std::string localizationId;

    virtual void Localize();
    virtual std::string GetLocalizationId() const { return localizationId; }

    void Check() const override;

private:
    void OnCreate() override;
    void OnEnable() override { Localize(); }
    void OnLanguageChanged();

    Base::Ref<Engine::Label> text;
    LocalizationEvents eventSystem;

    DESCRIBE(TextLocalizer, Engine::Behaviour, localizationId)
};

}  // namespace QZR
