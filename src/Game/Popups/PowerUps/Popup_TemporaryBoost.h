#pragma once

#include "Game/Popups/Popup.h"
#include "Game/PowerUps/BoostType.h"

namespace Game {

class TLECurrencyDisplay;
class UIAdButton;
class UISquareGlowDrawer;

// Shows the event currency that a boost's video pays, once the free start is spent and while an event's loot runs;
// hides it otherwise. Both boost popups use it.
void ShowBoostTLEReward(TLECurrencyDisplay& display, bool freeUsed);

// One temporary boost: its free first start, then a video that starts or extends it, and the time it has left.
class Popup_TemporaryBoost : public Popup {
public:
    PopupTypeEnum GetPopupTypeEnum() const override { return PopupTypeEnum::Popup_TemporaryBoost; }
    void Init(BoostType type);
    void ShowPopup(bool forceAnimation) override;
    void HidePopup() override;
    void FreeButtonClicked();

    BoostType Shown() const { return boostType; }

private:
    void StopListening();
    void OnTempBoostEnabled(BoostType type);
    void OnTempBoostDurationExtended(BoostType);
    void OnTempBoostTimerRefreshed(BoostType type, int seconds);
    void OnTempBoostDisabled(BoostType type);
    void ShowMinutes();
    void SetAdButtonUsable(int secondsLeft);
    Engine::Routine PlayExtendFeedback();

    Engine::Ref<Engine::Label> title;
    Engine::Ref<Engine::SceneObject> goldVFXPanel;
    Engine::Ref<Engine::SceneObject> artPanelGold;
    Engine::Ref<Engine::SceneObject> damageVFXPanel;
    Engine::Ref<Engine::SceneObject> artPanelDamage;
    Engine::Ref<Engine::SceneObject> goldDescription;
    Engine::Ref<Engine::SceneObject> damageDescription;
    Engine::OptionalRef<UISquareGlowDrawer> squaresVFX;
    Engine::Ref<Engine::Label> timerText;
    Engine::OptionalRef<Engine::ParticleSystem> shineVFX;
    Engine::Ref<UIAdButton> adButton;
    Engine::Ref<Engine::CanvasGroup> adButtonCanvasGroup;
    Engine::Ref<Engine::Label> buttonText;
    Engine::Ref<Engine::Button> freeButton;
    Engine::Ref<Engine::SceneObject> removeAdsBanner;    // with the advert, once the free start is spent
    Engine::Ref<TLECurrencyDisplay> tleCurrencyDisplay;  // what a video adds while an event's loot runs
    std::string titleDamageKeyID;
    std::string titleGoldKeyID;
    std::string minutesKeyID;
    std::string activateKeyID;
    std::string extendDurationKeyID;

    BoostType boostType = BoostType::Gold;
    Engine::RoutineHandle feedback;

    DESCRIBE(Popup_TemporaryBoost, Popup, title, goldVFXPanel, artPanelGold, damageVFXPanel, artPanelDamage,
             goldDescription, damageDescription, squaresVFX, timerText, shineVFX, adButton, adButtonCanvasGroup,
             buttonText, freeButton, removeAdsBanner, tleCurrencyDisplay, titleDamageKeyID, titleGoldKeyID,
             minutesKeyID, activateKeyID, extendDurationKeyID, FreeButtonClicked)
};

}  // namespace Game
