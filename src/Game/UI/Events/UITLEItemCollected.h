#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Game {

class CollectibleItem;

// The "+N" that pops over an event item where it was collected: the event currency it paid.
class UITLEItemCollected : public Engine::Behaviour {
public:
    // Once the world's camera is in the scene.
    void Init();
    void Display();
    void Display(Base::Vec2 anchoredPosition);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTLEItemCollected(CollectibleItem& item);

    Engine::Ref<Engine::RectTransform> rectTransform;
    Engine::Ref<Engine::RectTransform> rootRectTransform;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::Label> tleItemText;
    Engine::Ref<Engine::Camera> gameCamera;

    DESCRIBE(UITLEItemCollected, Engine::Behaviour, rectTransform, rootRectTransform, animator, tleItemText)
};

}  // namespace Game
