#pragma once

#include "Base/DateTime.h"
#include "Engine/Scene/Behaviour.h"

namespace Game {

class Popup;
class WorldManager;

// Decides when to ask for a rating in the store: at most once a calendar day, only once the tutorial is done, to a
// player who neither rated nor asked to be left alone, and at one of two quiet moments. One is the first world of a
// run shown more than `minTimeInApp` seconds after the game loaded, the tutorial ended or the profile was wiped; the
// other is leaving the pages after buying a companion slot beyond the first, which waits for no minimum.
class AppRatingSystem : public Engine::Behaviour {
public:
    // Opens the popup when every condition holds, and then keeps today as the day asked.
    void TryShowPopup();
    bool MinTimeInAppOK() const;

    bool CanRateGame() const { return canRateGame; }
    bool ReadyToShow() const { return readyToShow; }

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnGameLoaded();
    void RestartTimer();
    void OnPlayerDataDeleted();
    void OnPetSlotPurchased(int slotIndex, int price);
    void OnHidePages(int pageIndex);
    void OnWorldDisplayed(WorldManager& manager);
    void OnPopupClosing(Popup& popup);

    int minTimeInApp = 300;  // seconds
    Base::DateTime startTime;
    bool canRateGame = false;
    bool readyToShow = false;

    DESCRIBE(AppRatingSystem, Engine::Behaviour, minTimeInApp, CanRateGame, ReadyToShow, MinTimeInAppOK)
};

}  // namespace Game
