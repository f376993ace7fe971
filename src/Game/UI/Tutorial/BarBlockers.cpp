/*
 * Switches a bar's cover by tutorial state: SHOP_MENU and BUY_PET show it, other states hide it,
 * and the top bar skips BUY_PET.
 */
#include "Game/UI/Tutorial/BarBlockers.h"

namespace Game {

REGISTER(UI_BottomBarBlocker)
REGISTER(UI_TopBarBlocker)

void BarBlocker::OnStateChanged(TLE_FTUEState state) {
    _background->SetActive(state == TLE_FTUEState::SHOP_MENU || state == TLE_FTUEState::BUY_PET);
}

void UI_TopBarBlocker::OnStateChanged(TLE_FTUEState state) {
    if (state != TLE_FTUEState::BUY_PET)
        BarBlocker::OnStateChanged(state);
}

}  // namespace Game
