#pragma once

#include "Base/Event.h"

namespace Game {

// The steps of the tutorial that introduces a time-limited event.
enum class TLE_FTUEState { NOT_STARTED, WELCOME, SHOP_MENU, BUY_PET, COMPLETE };

struct TLE_FTUEevents {
    static inline Base::Event<TLE_FTUEState> onTLE_FTUEStateChanged;
};

}  // namespace Game
