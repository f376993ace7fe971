#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Engine {
class Row;
}

namespace Game {

// A pointing ribbon whose text comes from code.
class UIArrowFrame : public Engine::Behaviour {
public:
    // The frame fits itself round the text.
    void SetText(const std::string& value);
    // The frame takes the size of that label, plus its padding, and keeps it.
    void RefreshRectSize(const Engine::Label& label);

private:
    Engine::Ref<Engine::RectTransform> frameRect;
    Engine::Ref<Engine::Row> layoutGroup;
    Engine::Ref<Engine::Label> text;

    DESCRIBE(UIArrowFrame, Engine::Behaviour, frameRect, layoutGroup, text)
};

}  // namespace Game
