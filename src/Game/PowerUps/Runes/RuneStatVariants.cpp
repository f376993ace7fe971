#include "Game/PowerUps/Runes/RuneStatVariants.h"

#include "Engine/Rendering/Sprite.h"

namespace Game {

REGISTER(RuneStat_PowerUp)

}  // namespace Game
