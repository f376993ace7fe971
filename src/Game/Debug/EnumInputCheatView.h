#pragma once

#include "Game/Debug/BaseCheatView.h"

namespace Engine {
class Dropdown;
}

namespace Game {

// A cheat of one enumeration, whose member is picked from a list in the order of their values.
class EnumInputCheatView : public BaseCheatView {
public:
    void Init(const QZR::CheatInfo& cheatInfo, bool isFavorite, IBaseCheatViewEventDelegate* eventDelegate) override;
    std::vector<QZR::BoxedValue> GetParams() override;

private:
    Engine::Ref<Engine::Dropdown> _dropdown;

    DESCRIBE(EnumInputCheatView, BaseCheatView, _dropdown)
};

}  // namespace Game
