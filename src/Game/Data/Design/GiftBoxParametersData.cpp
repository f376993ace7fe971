#include "Game/Data/Design/GiftBoxParametersData.h"

namespace Game {

REGISTER(GiftBoxParametersData)

}  // namespace Game
