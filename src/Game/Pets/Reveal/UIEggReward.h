#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Game/Pets/Eggs/EggReward.h"

#include <optional>

namespace Game {

// An egg with its count, which bursts into view. The rarer it is, the more it shines.
class UIEggReward : public Engine::Behaviour {
public:
    static inline Base::Event<std::optional<EggReward>, Base::Vec3> onEggRewardShow;

    void Init(const EggReward& eggReward);
    void Show();
    void Hide();
    // Rare glows, epic also sparkles, and legendary has rays as well.
    void SetVFXVisibility(PetRarity rarity);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUIGlowPositionUpdated(float phase);

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Image> eggImage;
    Engine::Ref<Engine::Label> eggCount;
    Engine::Ref<Engine::ParticleSystem> burstVFX;
    Engine::Ref<Engine::SceneObject> burstAnchor;
    Engine::Ref<Engine::RectTransform> glowRect;
    Engine::Ref<Engine::ParticleSystem> sparklesVFX;
    Engine::Ref<Engine::SceneObject> godraysGroup;

    bool isVisible = false;
    std::optional<EggReward> reward;

    DESCRIBE(UIEggReward, Engine::Behaviour, canvasGroup, eggImage, eggCount, burstVFX, burstAnchor, glowRect,
             sparklesVFX, godraysGroup)
};

}  // namespace Game
