#include "Game/UI/Widgets/InfoButton.h"

namespace Game {

REGISTER(InfoButton)

}  // namespace Game
