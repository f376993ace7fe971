/*
 * Registers the two rune subclasses that the header declares.
 */
#include "Game/PowerUps/Runes/RuneStatVariants.h"

#include "Engine/Rendering/Sprite.h"
#include "Game/World/Biomes/SpecialBiome.h"

namespace Game {

REGISTER(RuneStat_PowerUp)
REGISTER(RuneStat_SpecialBiome)

}  // namespace Game
