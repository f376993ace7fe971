#pragma once

namespace Game {

// The two temporary boosts.
enum class BoostType { Gold = 0, Damage = 1 };

}  // namespace Game
