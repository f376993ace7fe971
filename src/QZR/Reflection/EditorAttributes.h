#pragma once

#include "Base/Reflection/Type.h"

#include <string>

// Two more marks for an inspector (see InspectorAttributes.h). They only carry what it would draw.
namespace QZR {

// The field is shown beside a switch that the bool field `boolName` of the record holds; with `enableWithBool`, the
// field can be edited only while the switch is on.
class OnOff : public Base::Mark {
public:
    OnOff(std::string boolName, std::string label) : OnOff(std::move(boolName), false, std::move(label)) {}
    OnOff(std::string boolName, bool enableWithBool, std::string label)
        : boolName(std::move(boolName)), enableWithBool(enableWithBool), label(std::move(label)) {}

    std::string boolName;
    bool enableWithBool;
    std::string label;
};

// A bool field shown as two buttons, `option1` for true and `option2` for false.
class ToggleButtons : public Base::Mark {
public:
    ToggleButtons(std::string option1, std::string option2, std::string label)
        : option1(std::move(option1)), option2(std::move(option2)), label(std::move(label)) {}

    std::string option1;
    std::string option2;
    std::string label;
};

}  // namespace QZR
