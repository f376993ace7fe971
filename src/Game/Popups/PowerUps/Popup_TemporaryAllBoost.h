#pragma once

#include "Base/Color.h"
#include "Game/Popups/Popup.h"
#include "Game/PowerUps/BoostType.h"

namespace Game {

class MovingArrows;
class TLECurrencyDisplay;
class UIAdButton;

// One boost's row in the boosts popup: its free first use, then its advert, and its timer.
class TempBoostDisplayItem : public Engine::Behaviour {
public:
    void Init();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Refresh();
    void OnExtended(BoostType type);
    void FreeButtonClicked();

    BoostType boostType = BoostType::Gold;
    std::vector<Engine::Ref<Engine::Image>> images;
    Engine::OptionalRef<Engine::ParticleSystem> shineVFX;            // at each start or extension
    Engine::OptionalRef<Engine::RectTransform> effectMultiplicator;  // floats while the boost runs
    float effectMultiplicatorMovementAmplitude = 10;
    Engine::Ref<Engine::Label> timerText;
    Engine::OptionalRef<MovingArrows> arrows;  // run while the boost does
    Engine::Ref<UIAdButton> adButton;
    Engine::Ref<Engine::CanvasGroup> adButtonCanvasGroup;
    Engine::Ref<Engine::Label> buttonText;
    Engine::Ref<Engine::Button> freeButton;
    Base::Color enabledColor;
    Base::Color disabledColor;
    std::string minutesKeyID;
    std::string activateKeyID;
    std::string extendKeyID;

    DESCRIBE(TempBoostDisplayItem, Engine::Behaviour, boostType, images, shineVFX, effectMultiplicator,
             effectMultiplicatorMovementAmplitude, timerText, arrows, adButton, adButtonCanvasGroup, buttonText,
             freeButton, enabledColor, disabledColor, minutesKeyID, activateKeyID, extendKeyID, FreeButtonClicked)
};

// The shard bonus of the pair: lit, with turning rays, while both boosts run.
class TempBoostShardDisplayItem : public Engine::Behaviour {
public:
    void Init();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Refresh();
    void OnEnabled();
    void OnDisabled();

    std::vector<Engine::Ref<Engine::Image>> images;
    Base::Color enabledColor;
    Base::Color disabledColor;
    Engine::OptionalRef<Engine::ParticleSystem> shineVFX;
    Engine::Ref<Engine::RectTransform> godrays;
    Engine::Ref<Engine::RectTransform> imageInner;
    float innerImageScaleMax = 0.4f;
    bool vfxHasBeenPlayed = false;
    float punch = 1;  // what is left of the inner image's punch

    DESCRIBE(TempBoostShardDisplayItem, Engine::Behaviour, images, enabledColor, disabledColor, shineVFX, godrays,
             imageInner, innerImageScaleMax)
};

// Both boosts side by side, and the shard bonus that comes with the pair.
class Popup_TemporaryAllBoost : public Popup {
public:
    PopupTypeEnum GetPopupTypeEnum() const override { return PopupTypeEnum::Popup_TemporaryBoost; }
    void Init();
    void CloseButtonClicked() override;

private:
    std::vector<Engine::Ref<TempBoostDisplayItem>> boostItems;
    Engine::Ref<TempBoostShardDisplayItem> shardDisplay;
    Engine::Ref<TLECurrencyDisplay> tleCurrencyDisplay;  // what a video adds while an event's loot runs
    BoostType boostType = BoostType::Gold;               // whose free start decides whether a video is due

    DESCRIBE(Popup_TemporaryAllBoost, Popup, boostItems, shardDisplay, tleCurrencyDisplay, boostType)
};

}  // namespace Game
