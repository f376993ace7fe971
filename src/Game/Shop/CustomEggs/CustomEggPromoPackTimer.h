#pragma once

#include "Base/Event.h"
#include "Game/Core/GameplaySystem.h"
#include "Game/Pets/PetTypes.h"

namespace Game {

struct GameParametersData;
class Popup;

// Decides when to offer the custom eggs pack. Each new world arms a check: on the main screen, with time travels
// enough, the pack not seen and nothing bought for a while, and a session long enough, it starts a short timer of
// uninterrupted play, which a boost extended or a power-up running starts again. When it runs out and a deck pet
// lacks enough eggs, the pack asks for its place among the popups.
class CustomEggPromoPackTimer : public GameplaySystem {
public:
    // As the pack opens.
    static inline Base::Event<> onOfferTrigger;

    void Initialize() override;
    void UpdateSystem(float deltaTime) override;

    bool RelevantPetFound() const { return static_cast<bool>(relevantPetData); }
    float Timer() const { return timer; }
    bool TimerIsActive() const { return timerIsActive; }

    bool CheckTimerTrigger() const;
    bool CheckIsOnMainScreen() const;
    bool CheckPlayersPrestiges() const;
    bool CheckLastDisplayTime() const;
    bool CheckLastIAPBoughtTime() const;
    bool CheckCurrentSessionPlayTime() const;

private:
    void OnDestroy() override;
    void RemoveListeners();
    void TriggerTimer();
    void ResetTimer();
    void StopTimer();
    void ShowOffer();
    void RequestPopup();
    void OnPopupClosed(Popup& popup);
    void RefreshEquippedPetsList();
    void RefreshRelevantPetData();

    const GameParametersData* _gameParametersData = nullptr;
    int minNeededEggAmount = 5;
    int minNeededEggPercentage = 50;
    float timerDuration = 20;
    int minSessionTime = 60;
    int lastDisplayMinTime = 1800;
    int minTimeTravels = 1;
    int lastIAPBoughtMinTime = 86400;

    bool timerIsActive = false;
    bool timerIsDone = false;
    bool shouldCheckTrigger = false;
    float timer = 0;
    bool powerUpUsed = false;
    bool tempBoostUsed = false;
    PetDatas equippedPets;
    Base::Ref<PetData> relevantPetData;

    DESCRIBE(CustomEggPromoPackTimer, GameplaySystem, RelevantPetFound, Timer, TimerIsActive, CheckIsOnMainScreen,
             CheckPlayersPrestiges, CheckLastDisplayTime, CheckLastIAPBoughtTime, CheckCurrentSessionPlayTime)
};

}  // namespace Game
