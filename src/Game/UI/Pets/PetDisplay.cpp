/*
 * Works out how full an egg gauge is and puts a level into a localized text.
 */
#include "Game/UI/Pets/PetDisplay.h"

#include "Base/Text.h"
#include "QZR/Localization/Localization.h"

namespace Game {

float EggGaugeFill(int eggCount, int price) {
    // 3 eggs at a price of 4 give 0.75. With no eggs and a price of 0 the first test gives 1, so
    // nothing is divided by 0.
    return eggCount >= price ? 1 : static_cast<float>(eggCount) / static_cast<float>(price);
}

std::string LevelText(std::string_view key, std::string_view level) {
    return Base::Replace(QZR::Localization::Localize(key), "%level%", level);
}

}  // namespace Game
