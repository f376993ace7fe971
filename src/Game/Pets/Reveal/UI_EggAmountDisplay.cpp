/*
 * Fills an egg counter in one call, with the sprite, the amount as text grouped by SpaceSeparate,
 * and the gradient; a changed amount needs another call.
 */
#include "Game/Pets/Reveal/UI_EggAmountDisplay.h"

#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Hollowpine/Extensions/StringExtensions.h"

namespace Game {

REGISTER(UI_EggAmountDisplay)

void UI_EggAmountDisplay::SetDisplay(int amount, const Engine::Ref<Engine::Sprite>& sprite,
                                     const Engine::Ref<Engine::TextGradient>& gradient) {
    eggImage->SetSprite(sprite);
    eggAmountText->SetText(Hollowpine::SpaceSeparate(std::to_string(amount)));
    eggAmountText->gradient = gradient;
}

}  // namespace Game
