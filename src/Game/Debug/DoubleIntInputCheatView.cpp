/*
 * Labels two input fields with the names of parameters 0 and 1, then, when the cheat's arguments
 * are asked for, parses each field's text by its parameter's type. The returned list keeps the
 * order of the parameters.
 */
#include "Game/Debug/DoubleIntInputCheatView.h"

#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Controls/InputField.h"
#include "Engine/UI/Controls/Toggle.h"
#include "Engine/UI/Label.h"

namespace Game {

void DoubleIntInputCheatView::Init(const QZR::CheatInfo& cheatInfo, bool isFavorite,
                                   IBaseCheatViewEventDelegate* eventDelegate) {
    BaseCheatView::Init(cheatInfo, isFavorite, eventDelegate);
    _firstPlaceholder->SetText(ParameterName(0));
    _secondPlaceholder->SetText(ParameterName(1));
}

std::vector<QZR::BoxedValue> DoubleIntInputCheatView::GetParams() {
    return {QZR::BoxedValue::Parse(ParameterType(0), _firstInput->Text()),
            QZR::BoxedValue::Parse(ParameterType(1), _secondInput->Text())};
}

REGISTER(DoubleIntInputCheatView)

}  // namespace Game
