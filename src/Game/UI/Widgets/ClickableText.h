#pragma once

#include "Engine/UI/Pointer.h"

namespace Game {

// Opens the address of a <link=ADDRESS> of its object's label when that is clicked.
class ClickableText : public Engine::Component, public Engine::PressHandler {
private:
    void OnCreate() override;
    void OnPointerClick(const Engine::PointerEvent& event) override;

    DESCRIBE(ClickableText, Engine::Component)
};

}  // namespace Game
