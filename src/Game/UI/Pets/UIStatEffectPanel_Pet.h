/*
 * Adds a level, a lock state and a pulsing frame to the base effect panel. The longer
 * SetStatEffect builds on the short one, and SetEmphasis leaves a flag that Update reads.
 */
#pragma once

#include "Game/UI/Pets/BaseUIStatEffectPanel.h"

namespace Game {

// An effect that a pet gains at some level (the template PetEffectPanel).
class UIStatEffectPanel_Pet : public BaseUIStatEffectPanel {
public:
    void SetStatEffect(Base::Ref<StatEffect> effect) override;
    void SetStatEffect(Base::Ref<StatEffect> effect, int level, bool isUnlocked);
    // Makes its frame pulse.
    void SetEmphasis(bool value);

private:
    void Update() override;
    void PaintFrame(Base::Color color);

    // These images are painted together, in one colour.
    std::vector<Engine::Ref<Engine::Image>> frameImages;
    Engine::Ref<Engine::Label> unlockLevel;
    Engine::Ref<Engine::Image> checkmarkImage;
    Engine::Ref<Engine::Image> lockImage;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    // Both the resting colour and the low end of the pulse.
    Base::Color defaultFrameColor = Base::kBlack;
    Base::Color emphasisFrameColor{0, 1, 0, 1};
    std::string levelKeyID;
    bool emphasis = false;

    DESCRIBE(UIStatEffectPanel_Pet, BaseUIStatEffectPanel, frameImages, unlockLevel, checkmarkImage, lockImage,
             canvasGroup, defaultFrameColor, emphasisFrameColor, levelKeyID)
};

}  // namespace Game
