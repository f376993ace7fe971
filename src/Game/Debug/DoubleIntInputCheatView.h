#pragma once

#include "Game/Debug/BaseCheatView.h"

namespace Engine {
class InputField;
class Label;
}  // namespace Engine

namespace Game {

// A cheat of two whole numbers, each typed into a field that shows its parameter's name while empty.
class DoubleIntInputCheatView : public BaseCheatView {
public:
    void Init(const QZR::CheatInfo& cheatInfo, bool isFavorite, IBaseCheatViewEventDelegate* eventDelegate) override;
    std::vector<QZR::BoxedValue> GetParams() override;

private:
    Engine::Ref<Engine::InputField> _firstInput;
    Engine::Ref<Engine::InputField> _secondInput;
    Engine::Ref<Engine::Label> _firstPlaceholder;
    Engine::Ref<Engine::Label> _secondPlaceholder;

    DESCRIBE(DoubleIntInputCheatView, BaseCheatView, _firstInput, _secondInput, _firstPlaceholder, _secondPlaceholder)
};

}  // namespace Game
