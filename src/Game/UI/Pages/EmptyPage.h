#pragma once

#include "Game/UI/Pages/Page.h"

namespace Game {

// A page with nothing on it but its title. It holds a place on the strip, and its slot opens with the tutorial.
class EmptyPage : public Page {
public:
    void InitPage(int pageNumber) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void RefreshLock(FTUEState state);
    void OnPlayerDataDeleted() { RefreshLock(FTUEState::Welcome); }

    FTUEState unlockState = FTUEState::Complete;

    DESCRIBE(EmptyPage, Page, unlockState)
};

}  // namespace Game
