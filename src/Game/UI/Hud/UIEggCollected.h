#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Game {

class CollectibleItem;
class MetaRewardAtlasSprites;
struct PetGameDataContainer;

// The badge that pops up where an egg was collected, and says whose it was.
class UIEggCollected : public Engine::Behaviour {
public:
    // Once the design data has loaded.
    void Init();
    void Display();
    void Display(Base::Vec2 anchoredPosition);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnCollectibleCollected(CollectibleItem& item);

    Engine::Ref<Engine::RectTransform> rectTransform;
    Engine::Ref<Engine::RectTransform> rootRectTransform;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::Label> eggText;
    Engine::Ref<Engine::Image> eggImage;
    Engine::Ref<MetaRewardAtlasSprites> eggsAtlas;
    Engine::Ref<Engine::Camera> gameCamera;
    Engine::Ref<PetGameDataContainer> petGameDataContainer;

    DESCRIBE(UIEggCollected, Engine::Behaviour, rectTransform, rootRectTransform, animator, eggText, eggImage,
             eggsAtlas)
};

}  // namespace Game
