/*
 * Shows the name of the cheat's first parameter as the prompt, and parses the field's text by that
 * parameter's type into a list of one value when the arguments are asked for.
 */
#include "Game/Debug/InputCheatView.h"

#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Controls/InputField.h"
#include "Engine/UI/Controls/Toggle.h"
#include "Engine/UI/Label.h"

namespace Game {

void InputCheatView::Init(const QZR::CheatInfo& cheatInfo, bool isFavorite,
                          IBaseCheatViewEventDelegate* eventDelegate) {
    BaseCheatView::Init(cheatInfo, isFavorite, eventDelegate);
    _prompt->SetText(ParameterName(0));
}

std::vector<QZR::BoxedValue> InputCheatView::GetParams() {
    return {QZR::BoxedValue::Parse(ParameterType(0), _input->Text())};
}

REGISTER(InputCheatView)

}  // namespace Game
