#pragma once

#include "Game/UI/Pages/Page.h"

namespace Game {

// Where gold buys levels of the player's stats.
class Page_Upgrades : public Page {
public:
    // Also when nothing was bought.
    static inline Base::Event<> onAutoPurchaseUpgradesPerformed;
};

}  // namespace Game
