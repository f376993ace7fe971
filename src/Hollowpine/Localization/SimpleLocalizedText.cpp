/*
 * Fills the label on enabling only, so a later change of language shows at the next enabling;
 * without a text the label is left alone.
 */
#include "Hollowpine/Localization/SimpleLocalizedText.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Label.h"
#include "Hollowpine/Localization/LocalizedText.h"

namespace Hollowpine {

REGISTER(SimpleLocalizedText)

void SimpleLocalizedText::OnEnable() {
    if (!localizedText)
        return;
    if (!_text)
        _text = Owner().Get<Engine::Label>();
    _text->SetText(localizedText->GetText());
}

}  // namespace Hollowpine
