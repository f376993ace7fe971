/*
 * Turns a row's arrow and the row itself by the reading direction that Localization holds at the
 * time of the call, so a later change of language needs another call.
 */
#include "Game/UI/Text/ReadingDirection.h"

#include "Base/Errors.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Layout/LinearLayout.h"
#include "Engine/UI/RectTransform.h"
#include "QZR/Localization/Localization.h"

namespace Game {

void FaceReadingDirection(Engine::SceneObject& arrow) {
    const bool fromRight = QZR::Localization::UseRTLGetText;
    const auto label = arrow.Get<Engine::Label>();
    const auto row = label ? label->GetRectTransform().ParentRect() : nullptr;
    const auto layout = row ? row->Owner().Get<Engine::LinearLayout>() : nullptr;
    // Nothing has been written yet, so a failing arrow leaves its row unchanged.
    if (!layout)
        throw Base::Error("The arrow '{}' is no label in a row.", arrow.Path());
    label->SetText(fromRight ? "←" : "→");
    layout->SetReversed(fromRight);
}

}  // namespace Game
