#pragma once

#include "Base/Color.h"
#include "Game/Popups/Popup.h"
#include "Game/PowerUps/BoostType.h"

namespace Game {

class UIAdButton;

// One boost's row in the boosts popup: its free first use, then its advert, and its timer.
class TempBoostDisplayItem : public Engine::Behaviour {
public:
    void Init();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();
    void FreeButtonClicked();

    BoostType boostType = BoostType::Gold;
    std::vector<Engine::Ref<Engine::Image>> images;
    Engine::Ref<Engine::Label> timerText;
    Engine::Ref<UIAdButton> adButton;
    Engine::Ref<Engine::CanvasGroup> adButtonCanvasGroup;
    Engine::Ref<Engine::Label> buttonText;
    Engine::Ref<Engine::Button> freeButton;
    Base::Color enabledColor;
    Base::Color disabledColor;
    std::string minutesKeyID;
    std::string activateKeyID;
    std::string extendKeyID;

    DESCRIBE(TempBoostDisplayItem, Engine::Behaviour, boostType, images, timerText, adButton, adButtonCanvasGroup,
             buttonText, freeButton, enabledColor, disabledColor, minutesKeyID, activateKeyID, extendKeyID,
             FreeButtonClicked)
};

// Both boosts side by side, and the shard bonus that comes with the pair.
class Popup_TemporaryAllBoost : public Popup {
public:
    PopupTypeEnum GetPopupTypeEnum() const override { return PopupTypeEnum::Popup_TemporaryBoost; }
    void Init();
    void CloseButtonClicked() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void RefreshShards();

    std::vector<Engine::Ref<TempBoostDisplayItem>> boostItems;
    std::vector<Engine::Ref<Engine::Image>> shardImages;
    Engine::Ref<Engine::SceneObject> godrays;
    Base::Color enabledColor;
    Base::Color disabledColor;

    DESCRIBE(Popup_TemporaryAllBoost, Popup, boostItems, shardImages, godrays, enabledColor, disabledColor)
};

}  // namespace Game
