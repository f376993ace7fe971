/*
 * Shows a stat effect with the level that unlocks it, dimmed behind a lock until then, and pulses
 * its frame while emphasized.
 */
#include "Game/UI/Pets/UIStatEffectPanel_Pet.h"

#include "Base/Maths.h"
#include "Engine/Time.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Game/UI/Pets/PetDisplay.h"
#include "Game/UI/UIParameters.h"

namespace Game {

REGISTER(UIStatEffectPanel_Pet)

void UIStatEffectPanel_Pet::SetStatEffect(Base::Ref<StatEffect> effect) {
    BaseUIStatEffectPanel::SetStatEffect(effect);
    canvasGroup->alpha = 1;
}

void UIStatEffectPanel_Pet::SetStatEffect(Base::Ref<StatEffect> effect, int level, bool isUnlocked) {
    constexpr float kLockedAlpha = 0.25f;
    // This overload sets alpha back to 1, so it must run before the locked alpha is applied below.
    SetStatEffect(effect);
    unlockLevel->SetColor(isUnlocked ? Base::kWhite : UIParameters::Instance()->textColorRed);
    unlockLevel->SetText(LevelText(levelKeyID, std::to_string(level)));
    checkmarkImage->SetEnabled(isUnlocked);
    lockImage->SetEnabled(!isUnlocked);
    canvasGroup->alpha = isUnlocked ? 1 : kLockedAlpha;
}

void UIStatEffectPanel_Pet::SetEmphasis(bool value) {
    emphasis = value;
    // Update stops painting once the flag is off, so the frame would otherwise keep the last
    // colour of the pulse.
    if (!emphasis)
        PaintFrame(defaultFrameColor);
}

void UIStatEffectPanel_Pet::Update() {
    if (!emphasis)
        return;
    // The pulse runs between 0 and 1: at time 0 it is 1, the emphasis colour, and at about 0.79 it
    // is 0, the default colour.
    const auto pulse = static_cast<float>(std::abs(std::cos(2 * Engine::Time::Elapsed())));
    PaintFrame(Base::Lerp(defaultFrameColor, emphasisFrameColor, pulse));
}

void UIStatEffectPanel_Pet::PaintFrame(Base::Color color) {
    for (const auto& image : frameImages)
        image->SetColor(color);
}

}  // namespace Game
