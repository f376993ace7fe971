#pragma once

#include "Engine/UI/Controls/Control.h"

namespace Engine {

// Raises onClick when it is pressed and let go.
class Button : public Control {
public:
    Base::Event<> onClick;

    void OnPointerClick(const PointerEvent& event) override;

    DESCRIBE(Button, Control, onClick)
};

}  // namespace Engine
