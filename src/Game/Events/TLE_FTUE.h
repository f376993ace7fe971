#pragma once

#include "Game/Events/TLE_FTUEevents.h"
#include "QZR/Core/Singleton.h"

namespace Game {

class WorldData;
enum class FTUEState;

// The short tutorial of an event, the first time a player enters one in its loot phase: a welcome popup, the way to
// the shop's event tab, then the purchase of the event's first pet, for which it tops the event currency up. Its step
// lives in memory only: after a restart it begins again at the welcome, until the player's save says it is done.
class TLE_FTUE : public QZR::Singleton<TLE_FTUE> {
public:
    void Initialize();
    void SetFTUEState(TLE_FTUEState newState);
    void CompleteFTUE() { SetFTUEState(TLE_FTUEState::COMPLETE); }
    bool IsCompleted() const { return currentState == TLE_FTUEState::COMPLETE; }
    TLE_FTUEState CurrentState() const { return currentState; }
    bool Initialized() const { return _initialized; }
    static bool PopupHasBeenShown();
    // Whether the welcome popup may open now: the tutorial runs and the player has come far enough.
    bool ShouldShowPopup() const;
    bool ShouldShowPopupFromShop() const;

    void OnWelcomeButtonClicked();
    void OnTLEShopPageButtonClick();
    void OnTLEPetPurchased();

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowPopup();
    void HidePopup();
    void TopUpCurrency();
    static bool TLEPanelInView();
    void OnFTUEStateChanged(FTUEState state);
    void OnProgress();
    void OnTLEPanelOpened();
    void OnTLEPanelOpen();

    TLE_FTUEState currentState = TLE_FTUEState::NOT_STARTED;
    bool _initialized = false;

    DESCRIBE(TLE_FTUE, QZR::Singleton<TLE_FTUE>, CurrentState, Initialized, IsCompleted, OnTLEShopPageButtonClick)
};

}  // namespace Game
