#pragma once

namespace Game {

// Also the power-up's slot, and the index of its upgrade in the profile. Saves store these numbers.
enum class PowerUpID { Meteor = 0, FireAtWill = 1, GoldenTouch = 2, DragonKing = 3, ThunderSwipe = 4 };

}  // namespace Game
