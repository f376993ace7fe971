/*
 * Writes the text of its key into its object's label, when enabled and again at each localization
 * event. OnCreate finds the label and subscribes.
 */
#include "QZR/Localization/TextLocalizer.h"

#include "Base/Log.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Label.h"
#include "QZR/Localization/Localization.h"

namespace QZR {

REGISTER(TextLocalizer)

void TextLocalizer::OnCreate() {
    text = Owner().Get<Engine::Label>();
    eventSystem.Listen({this, &TextLocalizer::OnLanguageChanged});
}

void TextLocalizer::Localize() {
    const std::string localized = Localization::Localize(GetLocalizationId());
    if (!text)
        return;
    text->SetText(localized);
    // An italic label is made bold too, each time its text is set.
    if (text->italic)
        text->SetBold(true);
}

void TextLocalizer::OnLanguageChanged() {
    Base::Log::Info("LanguageChanged in text localizer");
    Localize();
}

void TextLocalizer::Check() const {
    Localization::RequireKnownKey(localizationId);
}

}  // namespace QZR
