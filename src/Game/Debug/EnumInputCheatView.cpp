/*
 * Fills a dropdown with the member names of the cheat's enumeration and parses the selected name
 * back into a value of that type.
 */
#include "Game/Debug/EnumInputCheatView.h"

#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Controls/Dropdown.h"
#include "Engine/UI/Controls/Toggle.h"

#include <algorithm>

namespace Game {

void EnumInputCheatView::Init(const QZR::CheatInfo& cheatInfo, bool isFavorite,
                              IBaseCheatViewEventDelegate* eventDelegate) {
    BaseCheatView::Init(cheatInfo, isFavorite, eventDelegate);
    std::vector<Base::Enumerator> members(ParameterType(0).enumerators.begin(), ParameterType(0).enumerators.end());
    // Sorts a copy, and being stable it leaves members that share a value in their declared order.
    std::ranges::stable_sort(members, {}, &Base::Enumerator::value);
    std::vector<std::string> names;
    for (const Base::Enumerator& member : members)
        names.push_back(member.name);
    _dropdown->ClearOptions();
    _dropdown->AddOptions(names);
}

// Goes by the selected name and not its position, so the sorting in Init cannot change which
// member is meant.
std::vector<QZR::BoxedValue> EnumInputCheatView::GetParams() {
    return {QZR::BoxedValue::Parse(ParameterType(0), _dropdown->SelectedText())};
}

REGISTER(EnumInputCheatView)

}  // namespace Game
