#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Engine {
class TextGradient;
}

namespace Game {

// An egg and how many of it there are.
class UI_EggAmountDisplay : public Engine::Behaviour {
public:
    void SetDisplay(int amount, const Engine::Ref<Engine::Sprite>& sprite,
                    const Engine::Ref<Engine::TextGradient>& gradient);

private:
    Engine::Ref<Engine::Image> eggImage;
    Engine::Ref<Engine::Label> eggAmountText;

    DESCRIBE(UI_EggAmountDisplay, Engine::Behaviour, eggImage, eggAmountText)
};

}  // namespace Game
