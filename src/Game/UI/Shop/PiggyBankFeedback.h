#pragma once

#include "Engine/Routines/Routine.h"
#include "Engine/Scene/Behaviour.h"

namespace Game {

class PlayerData;

// The piggy bank's corner of the HUD. Each egg that goes into the bank pops it up for two seconds; a full bank that the
// player has not looked at yet keeps it up, and a press takes the player to the bank in the shop. It shows the picture
// of the bank's level and how full the bank is.
class PiggyBankFeedback : public Engine::Behaviour {
public:
    static inline Base::Event<> onPiggyBankFeedbackClicked;

    static constexpr float kPopSeconds = 2;

    Engine::Routine PlayAnimation();
    // At once, or with the hide animation.
    void Hide(bool skipAnim);
    void ButtonPressed();

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnGameLoaded();
    void OnPlayerDataDeleted(PlayerData&) { Hide(true); }
    void OnPiggyBankEggsCollectedIncreased();
    void OnPiggyBankPanelDisplay() { Hide(true); }
    void OnPiggyBankLevelChanged(int level);
    void OnPiggyBankEggsCollectedChanged(int) { RefreshGauge(); }
    void OnPiggyBankGeugeUpdated(float fill, bool enoughEggs);
    void RefreshGauge();
    void ShowPicture(int level);

    Engine::Ref<Engine::Animator> animator;
    std::vector<Engine::Ref<Engine::Image>> piggyImages;  // one a level, from level 1
    Engine::Ref<Engine::RectTransform> gaugeFill;
    Engine::Ref<Engine::Image> gaugeGreen;
    Engine::RoutineHandle animation;

    DESCRIBE(PiggyBankFeedback, Engine::Behaviour, animator, piggyImages, gaugeFill, gaugeGreen, ButtonPressed)
};

}  // namespace Game
