#pragma once

namespace Game {

// What a scheduled backend content is: the time-limited event itself, or one of the three kinds of shop offer.
enum class TLECategory { TLE = 0, Promo = 1, TLO = 2, PFO = 3 };

}  // namespace Game
