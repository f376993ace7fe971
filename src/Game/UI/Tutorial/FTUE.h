#pragma once

#include "Base/Event.h"
#include "Game/Data/Player/FTUEState.h"

namespace Game {

// What the tutorial (the first-time user experience) announces. The step itself is read from PlayerData.
struct FTUE {
    static inline Base::Event<FTUEState> onFTUEStateChanged;  // not for the step that a save is loaded at

    // These come before the new step is stored: PlayerData still has the old one.
    static inline Base::Event<> onUpgradesMenuUnlock;
    static inline Base::Event<> onPetsUpgradesUnlock;
    static inline Base::Event<> onShopUnlock;
    static inline Base::Event<> onTempBoostUnlock;
    static inline Base::Event<> onAchievementsUnlock;
    static inline Base::Event<> onTimeTravelMenuUnlock;
    static inline Base::Event<> onFTUEComplete;
};

}  // namespace Game
