#pragma once

#include "Game/UI/Pets/BaseUIStatEffectPanel.h"

namespace Game {

class RuneStat;

// What a rune gives, and, while the player can pay for it, what its next level would.
class UIStatEffectPanel_Rune : public BaseUIStatEffectPanel {
public:
    void DisplayStatValue(const RuneStat& rune);

private:
    Engine::Ref<Engine::SceneObject> nextValueArrow;
    Engine::Ref<Engine::Label> nextValueInfo;
    Engine::Ref<Engine::RectTransform> valuesLayout;

    DESCRIBE(UIStatEffectPanel_Rune, BaseUIStatEffectPanel, nextValueArrow, nextValueInfo, valuesLayout)
};

}  // namespace Game
