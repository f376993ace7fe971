#pragma once

#include "Engine/Scene/Behaviour.h"

#include <functional>
#include <string>

namespace Engine {
class Button;
class InputField;
class Label;
}  // namespace Engine

namespace Game {

// A keypad for one whole number, for a cheat on a touch screen. It hands the number over and removes itself.
class CheatNumpad : public Engine::Behaviour {
public:
    using OnValueSelected = std::function<void(int)>;

    // From the template "CheatNumpad". Nothing in the game calls it.
    static CheatNumpad& Show(std::string_view title, OnValueSelected onValueSelected);

    void Init(std::string_view title, OnValueSelected onValueSelected);
    // An empty entry is 0; ten digits above the largest 32-bit number are that number.
    int ComputeValidValue(std::string_view textValue) const;
    const std::string& Entry() const;

private:
    void Press(int digit);
    void Delete();
    void Submit();
    void Cancel();

    std::string _stringMaxValue = "2147483647";
    int _maxDigits = 10;
    Engine::Ref<Engine::Label> _title;
    Engine::Ref<Engine::InputField> _input;
    std::vector<Engine::Ref<Engine::Button>> _btnNumbers;  // the digit of each is its index
    Engine::Ref<Engine::Button> _btnSubmit;
    Engine::Ref<Engine::Button> _btnCancel;
    Engine::Ref<Engine::Button> _btnDel;
    OnValueSelected onValueSelected;

    DESCRIBE(CheatNumpad, Engine::Behaviour, _stringMaxValue, _maxDigits, _title, _input, _btnNumbers, _btnSubmit,
             _btnCancel, _btnDel)
};

}  // namespace Game
