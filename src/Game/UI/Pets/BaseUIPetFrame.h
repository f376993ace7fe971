#pragma once

#include "Base/Subscriptions.h"
#include "Engine/Scene/Behaviour.h"

namespace Game {

class PetData;
class EggReward;

// The base of the cards that are drawn from the pet's own pictures, and that glow and sparkle by its rarity.
// A subclass's template extends GlowingPetFrame.
class BaseUIPetFrame : public Engine::Behaviour {
public:
    Base::Ref<PetData> GetPetData() const { return petData; }
    // Ignores a reward that names no pet.
    void SetEggsReward(const EggReward& reward, bool isNew);

    void UpdateFrameAndArt();
    void UpdatePetLevelText();
    void SetRibbonVisibility(bool visible);

    virtual void UpdateEggGauge();
    void SetEggCount(std::string_view text);
    void SetEggGaugeFill(float fill);

    void UpdateRarityVFX();
    void ClearRaritySparkles();
    void UpdateRaritySparklesVFXShape();
    void PlayLevelUpVFX();

protected:
    void Start() override { UpdateRaritySparklesVFXShape(); }
    void OnEnable() override;
    void OnDisable() override { subscriptions.Clear(); }

    Engine::Ref<Engine::Image> petArt;
    Engine::Ref<Engine::Image> petArtShadow;
    Engine::Ref<Engine::Image> rarityFrameImage;
    Engine::Ref<Engine::RectTransform> rarityFrameGlowRect;
    Engine::Ref<Engine::Image> frameImage;
    Engine::Ref<Engine::Label> petLevel;
    Engine::Ref<Engine::CanvasGroup> ribbonCanvasGroup;
    Engine::Ref<Engine::ParticleSystem> levelUpVFX;
    Engine::Ref<Engine::ParticleSystem> raritySparklesVFX;
    Engine::Ref<Engine::Image> eggImage;
    Engine::Ref<Engine::Label> eggCount;
    Engine::Ref<Engine::RectTransform> fillRectTransform;

    Base::Ref<PetData> petData;
    Base::Subscriptions subscriptions;

private:
    void OnUIGlowPositionUpdated(float yPos);

    DESCRIBE(BaseUIPetFrame, Engine::Behaviour, petArt, petArtShadow, rarityFrameImage, rarityFrameGlowRect, frameImage,
             petLevel, ribbonCanvasGroup, levelUpVFX, raritySparklesVFX, eggImage, eggCount, fillRectTransform)
};

}  // namespace Game

// Compiled once, so that a subclass need not include all that the fields above refer to.
extern template const Base::Type& Base::TypeOf<Game::BaseUIPetFrame>();
