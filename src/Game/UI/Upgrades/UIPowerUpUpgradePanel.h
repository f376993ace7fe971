#pragma once

#include "Game/PowerUps/PowerUpID.h"
#include "Game/UI/Upgrades/UIUpgradePanel.h"

namespace Game {

class InfoButton;

// The card of a power-up's upgrade. Until the power-up is unlocked it only tells at which tier that happens.
class UIPowerUpUpgradePanel : public UIUpgradePanel {
public:
    bool IsUnlocked() const override;
    // Heeds its own power-up only.
    void OnPowerUpUnlocked(PowerUpID unlocked);

    void Check() const override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPlayerDataDeleted() override;
    void OnLocalizationChanged() override;
    void OnInfoButtonClicked(const InfoButton& button);
    void ShowUnlocked();
    void ShowLocked();

    PowerUpID powerUp = PowerUpID::Meteor;
    Engine::Ref<Engine::Image> statImageLock;
    Engine::Ref<Engine::SceneObject> statFrame;
    Engine::Ref<Engine::SceneObject> lockedStatFrame;
    Engine::Ref<Engine::Label> unlockTierText;
    Engine::Ref<InfoButton> infoButton;
    std::string unlockTierKeyID;
    std::string descriptionKeyID;

    DESCRIBE(UIPowerUpUpgradePanel, UIUpgradePanel, powerUp, statImageLock, statFrame, lockedStatFrame, unlockTierText,
             infoButton, unlockTierKeyID, descriptionKeyID)
};

}  // namespace Game
