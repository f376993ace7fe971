/*
 * Offers a cheat's one parameter as a dropdown whose entries come from a static function that the
 * cheat names by class and method. Init finds and calls that function through reflection and turns
 * each element of its list into text; GetParams later parses the selected text into the
 * parameter's type. Text is all that links the two, so what an element prints has to be readable
 * by BoxedValue::Parse for that type.
 */
#include "Game/Debug/ValueListnputCheatView.h"

#include "Base/Log.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Controls/Dropdown.h"
#include "Engine/UI/Controls/Toggle.h"

namespace Game {
namespace {

const Base::StaticFunction* FindPopulateFunction(const QZR::CheatInfo& cheat) {
    const Base::Type* owner = QZR::DynamicOption::FindType(cheat.populateMethodClassName);
    if (!owner)
        return nullptr;
    for (const Base::StaticFunction& function : owner->functions) {
        // Populate passes no arguments and reads a result, so an overload that differs in either
        // is passed over.
        if (function.name == cheat.populateMethodName && function.parameters.empty() && function.result)
            return &function;
    }
    return nullptr;
}

}  // namespace

void ValueListnputCheatView::Init(const QZR::CheatInfo& cheatInfo, bool isFavorite,
                                  IBaseCheatViewEventDelegate* eventDelegate) {
    BaseCheatView::Init(cheatInfo, isFavorite, eventDelegate);
    _dropdown->ClearOptions();
    if (cheatInfo.HasPopulateMethod())
        Populate();
}

std::vector<QZR::BoxedValue> ValueListnputCheatView::GetParams() {
    return {QZR::BoxedValue::Parse(ParameterType(0), _dropdown->SelectedText())};
}

void ValueListnputCheatView::Populate() {
    const QZR::CheatInfo& cheat = CheatInfo();
    const Base::StaticFunction* function = FindPopulateFunction(cheat);
    if (!function) {
        Base::Log::Warning("Cheat {} lists its values with {}.{}, which does not exist", cheat.Name(),
                           cheat.populateMethodClassName, cheat.populateMethodName);
        return;
    }
    // Held for the whole method, as the loop reads the list through a raw pointer.
    const std::shared_ptr<void> result = function->Call();
    const Base::Type& type = function->result();
    if (type.kind != Base::Type::Kind::List) {
        Base::Log::Error("Cheat {}: {}.{} gives a {}, not a list", cheat.Name(), cheat.populateMethodClassName,
                         cheat.populateMethodName, type.Name());
        return;
    }
    std::vector<std::string> texts;
    const Base::Type& element = type.element();
    for (size_t index = 0; index < type.size(result.get()); ++index) {
        // The list's type is known only at run time, so its elements are reached by index through
        // the type's visitor. Elements without a print function all show their type's name.
        type.visit(result.get(), index, [&](void* value) {
            texts.push_back(element.print ? element.print(value) : std::string(element.Name()));
        });
    }
    _dropdown->AddOptions(texts);
}

REGISTER(ValueListnputCheatView)

}  // namespace Game
