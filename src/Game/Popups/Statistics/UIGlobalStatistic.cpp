/*
 * Fills the labels of a statistics row, and the picture of a biome's row. Each kind of value is
 * turned into text first and ends in the same label, so the latest call replaces what was there.
 */
#include "Game/Popups/Statistics/UIGlobalStatistic.h"

#include "Base/BigInteger.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Game/UI/UIParameters.h"
#include "Hollowpine/Extensions/StringExtensions.h"

namespace Game {

REGISTER(UIGlobalStatistic)
REGISTER(UIGlobalStatistic_BiomeFound)

std::string UIGlobalStatistic::Value() const {
    // Gives back the text on show, with its separators and suffix, not the number behind it.
    return statValue->Text();
}

void UIGlobalStatistic::SetStatName(std::string_view name) {
    statName->SetText(name);
}

void UIGlobalStatistic::SetStatValue(std::string_view value) {
    statValue->SetText(value);
}

void UIGlobalStatistic::SetStatValue(int64_t value) {
    statValue->SetText(Hollowpine::SpaceSeparate(std::to_string(value)));
}

void UIGlobalStatistic::SetStatValue(int64_t value, std::string_view suffix) {
    // The suffix is joined after the separating, so SpaceSeparate sees the number alone.
    statValue->SetText(Hollowpine::SpaceSeparate(std::to_string(value)) + " " + std::string(suffix));
}

void UIGlobalStatistic::SetStatValue(const Base::BigInteger& value) {
    // Big values take their format from the display shared through UIParameters.
    statValue->SetText(UIParameters::Instance()->GetBigIntegerDisplay().GetFullCleanDisplay(value));
}

void UIGlobalStatistic::SetStatValue(const Base::BigInteger& value, std::string_view suffix) {
    statValue->SetText(UIParameters::Instance()->GetBigIntegerDisplay().GetFullCleanDisplay(value) + " " +
                       std::string(suffix));
}

void UIGlobalStatistic_BiomeFound::SetStatIcon(Base::Ref<Engine::Sprite> sprite) {
    statImage->SetSprite(sprite);
}

}  // namespace Game
