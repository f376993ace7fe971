#pragma once

#include "Game/Debug/BaseCheatView.h"

namespace Engine {
class InputField;
class Label;
}  // namespace Engine

namespace Game {

// A cheat of one number or text, typed into a field under the parameter's name.
class InputCheatView : public BaseCheatView {
public:
    void Init(const QZR::CheatInfo& cheatInfo, bool isFavorite, IBaseCheatViewEventDelegate* eventDelegate) override;
    std::vector<QZR::BoxedValue> GetParams() override;

private:
    Engine::Ref<Engine::InputField> _input;
    Engine::Ref<Engine::Label> _prompt;

    DESCRIBE(InputCheatView, BaseCheatView, _input, _prompt)
};

}  // namespace Game
