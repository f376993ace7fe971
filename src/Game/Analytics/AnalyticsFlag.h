#pragma once

namespace Game {

// Which connectors an event goes to: one bit a provider. 8 is kept for a provider that this game does not use.
enum class AnalyticFlag { NONE = 1, QZR = 2, APP_PLATFORM = 4, ALL = 15 };

}  // namespace Game
