/*
 * Keeps its bottom bar slot locked until the tutorial reaches unlockState, checked at
 * initialization and on each state change heard while enabled.
 */
#include "Game/UI/Pages/EmptyPage.h"

#include "Game/Data/Player/PlayerData.h"
#include "Game/UI/Pages/BottomBarSlot.h"
#include "Game/UI/Tutorial/FTUE.h"

namespace Game {

REGISTER(EmptyPage)

void EmptyPage::InitPage(int pageNumber) {
    RefreshLock(PlayerData::Instance()->CurrentFTUEState());
    Page::InitPage(pageNumber);
}

void EmptyPage::OnEnable() {
    FTUE::onFTUEStateChanged.Add(this, &EmptyPage::RefreshLock);
    PlayerData::onPlayerDataDeleted.Add(this, &EmptyPage::OnPlayerDataDeleted);
}

void EmptyPage::OnDisable() {
    FTUE::onFTUEStateChanged.RemoveAll(this);
    PlayerData::onPlayerDataDeleted.RemoveAll(this);
}

void EmptyPage::RefreshLock(FTUEState state) {
    // Relies on the numeric order of FTUEState: a state equal to unlockState already opens the
    // slot.
    if (state < unlockState)
        bottomBarSlot->Lock();
    else
        bottomBarSlot->Unlock();
}

}  // namespace Game
