#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Game {

// One world in the row of a tier's worlds.
class UIWorldDot : public Engine::Behaviour {
public:
    void Select(bool selected);
    // Where the arrow stands to point at it.
    Base::Vec2 GetArrowAnchorPosition() const;
    void SetSiblingIndex(int index);

private:
    Engine::Ref<Engine::RectTransform> rectTransform;
    Engine::Ref<Engine::Image> dotImage;
    int arrowAnchorYOffset = 0;
    Engine::OptionalRef<Engine::Sprite> defaultSprite;
    Engine::OptionalRef<Engine::Sprite> selectedSprite;

    DESCRIBE(UIWorldDot, Engine::Behaviour, rectTransform, dotImage, arrowAnchorYOffset, defaultSprite, selectedSprite)
};

}  // namespace Game
