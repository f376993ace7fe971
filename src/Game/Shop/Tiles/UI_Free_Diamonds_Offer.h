#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Game/Events/TLEPhase.h"
#include "Game/Online/Adverts/AdsManager.h"

namespace Game {

class UIAdButton;

// The shop's tile of free diamonds: an advert pays them, a few times a day; once they are used up it counts down to
// the next day. The shop page pays the reward.
class UI_Free_Diamonds_Offer : public Engine::Behaviour {
public:
    enum class Mode { AdLoaded = 0, Cooldown = 1 };

    // Leaving the countdown for the advert, once the tutorial is past LevelUpPet.
    static inline Base::Event<> onAdLoadedModeDisplayed;

    // From the shop page, when it sets up.
    void Init();
    void Refresh();
    void ShowBaseView();
    void ShowTLEView();
    void RefreshTLEAmount();
    void SetCooldownMode();
    void SetAdLoadedMode();
    // True once the countdown is over.
    bool RefreshTimer();
    Mode GetMode() const { return mode; }

private:
    void OnDestroy() override;
    void Update() override;
    void OnRewardedAdClosed(AdsManager::AdType type, bool success);
    void OnTLEStart(TLEPhase) { Refresh(); }
    void OnTLEEnd() { Refresh(); }

    Engine::Ref<Engine::SceneObject> LayoutAdLoaded;
    Engine::Ref<Engine::SceneObject> LayoutAdCooldown;
    Engine::Ref<Engine::Label> AdCooldownTimerText;
    Engine::Ref<Engine::Label> DiamondsAmountText;
    Engine::Ref<Engine::Label> AdWatchedAmountText;
    Engine::Ref<UIAdButton> adButton;
    Engine::Ref<Engine::SceneObject> baseImageLayout;
    Engine::Ref<Engine::SceneObject> tleImageLayout;
    Engine::Ref<Engine::Label> tleCurrencyDisplay;
    Mode mode = Mode::AdLoaded;

    DESCRIBE(UI_Free_Diamonds_Offer, Engine::Behaviour, LayoutAdLoaded, LayoutAdCooldown, AdCooldownTimerText,
             DiamondsAmountText, AdWatchedAmountText, adButton, baseImageLayout, tleImageLayout, tleCurrencyDisplay,
             GetMode)
};

}  // namespace Game
