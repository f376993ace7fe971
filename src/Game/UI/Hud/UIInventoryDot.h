#pragma once

#include "Base/Color.h"
#include "Engine/Scene/Behaviour.h"

namespace Game {

// One dot of a row, over which a small arrow can stand.
class UIInventoryDot : public Engine::Behaviour {
public:
    void SetSize(int size);
    void SetColor(Base::Color color);
    void SetAlpha(float alpha);
    float GetXPosition() const;
    // Stands the arrow over the dot.
    void PlaceArrow(Engine::RectTransform& arrow) const;

private:
    Engine::Ref<Engine::RectTransform> rectTransform;
    Engine::Ref<Engine::Image> image;

    DESCRIBE(UIInventoryDot, Engine::Behaviour, rectTransform, image)
};

}  // namespace Game
