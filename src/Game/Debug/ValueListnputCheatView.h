#pragma once

#include "Game/Debug/BaseCheatView.h"

namespace Engine {
class Dropdown;
}

namespace Game {

// A cheat of one value, picked from the list that the cheat's populate function gives.
class ValueListnputCheatView : public BaseCheatView {
public:
    void Init(const QZR::CheatInfo& cheatInfo, bool isFavorite, IBaseCheatViewEventDelegate* eventDelegate) override;
    std::vector<QZR::BoxedValue> GetParams() override;

private:
    // Calls the populate function and lists the text of each of its values. One that cannot be found is warned about,
    // one whose result is no list is an error: either leaves the list empty.
    void Populate();

    Engine::Ref<Engine::Dropdown> _dropdown;

    DESCRIBE(ValueListnputCheatView, BaseCheatView, _dropdown)
};

}  // namespace Game
