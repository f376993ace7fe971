#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Engine/UI/RectTransform.h"

namespace Game {

// A key of one of the three kinds, as a reward of a milestone.
class UIMetagoalRewardPanelKeyReward : public Engine::Behaviour {
public:
    // 0, 1 or 2, for the first, second and third kind.
    void SetKeyIndex(int index);
    void SetWidth(float width);
    Engine::RectTransform& GetRectTransform() const { return *_rectTransform; }

private:
    Engine::Ref<Engine::RectTransform> _rectTransform;
    Engine::Ref<Engine::Image> _icon;
    std::vector<Base::Ref<Engine::Sprite>> _keyIcons;

    DESCRIBE(UIMetagoalRewardPanelKeyReward, Engine::Behaviour, _rectTransform, _icon, _keyIcons)
};

}  // namespace Game
