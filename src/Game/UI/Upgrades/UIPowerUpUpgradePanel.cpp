/*
 * Swaps an upgrade card between a locked and an unlocked frame, by the flag that the player's
 * saved data keeps for its power-up. The base class still does the price, the level and the
 * purchase, so the life-cycle overrides here call it first and then add their own part. Events are
 * heard only between OnEnable and OnDisable.
 */
#include "Game/UI/Upgrades/UIPowerUpUpgradePanel.h"

#include "Base/Text.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/Image.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/PlayerStat.h"
#include "Game/Meta/Metagoals/MetagoalRewardDataContainer.h"
#include "Game/PowerUps/PowerUpsManager.h"
#include "Game/UI/Widgets/InfoButton.h"
#include "Game/UI/Widgets/InfoPanel.h"
#include "QZR/Localization/Localization.h"

namespace Game {

using QZR::Localization;

REGISTER(UIPowerUpUpgradePanel)

void UIPowerUpUpgradePanel::OnCreate() {
    UIUpgradePanel::OnCreate();
    statImageLock->SetSprite(GetPlayerStat().icon);
}

void UIPowerUpUpgradePanel::OnEnable() {
    UIUpgradePanel::OnEnable();
    InfoButton::onInfoButtonClicked.Add(this, &UIPowerUpUpgradePanel::OnInfoButtonClicked);
    PowerUpsManager::onPowerUpUnlock.Add(this, [this](PowerUp& unlocked) { OnPowerUpUnlocked(unlocked.ID()); });
    // An unlock that happened while the card was disabled was not heard here, so the frame is
    // chosen afresh from the saved data.
    if (IsUnlocked())
        ShowUnlocked();
    else
        ShowLocked();
}

void UIPowerUpUpgradePanel::OnDisable() {
    UIUpgradePanel::OnDisable();
    InfoButton::onInfoButtonClicked.RemoveAll(this);
    PowerUpsManager::onPowerUpUnlock.RemoveAll(this);
}

void UIPowerUpUpgradePanel::Check() const {
    UIUpgradePanel::Check();
    Localization::RequireKnownKey(unlockTierKeyID);
    Localization::RequireKnownKey(descriptionKeyID);
}

bool UIPowerUpUpgradePanel::IsUnlocked() const {
    return PlayerData::Instance()->GetPowerUpSavableData(static_cast<int>(powerUp)).IsUnlocked;
}

void UIPowerUpUpgradePanel::OnPowerUpUnlocked(PowerUpID unlocked) {
    if (unlocked != powerUp)
        return;
    ShowUnlocked();
    // An unlock touches neither price nor level, so the base class has no cause of its own to
    // raise this.
    onButtonDisplayChanged.Raise(*this);
}

void UIPowerUpUpgradePanel::OnPlayerDataDeleted() {
    UIUpgradePanel::OnPlayerDataDeleted();
    ShowLocked();
}

void UIPowerUpUpgradePanel::OnLocalizationChanged() {
    UIUpgradePanel::OnLocalizationChanged();
    // A power-up without a milestone gives null here, and the tier text stays as it was.
    if (const auto* milestone = DesignData().GetMetagoalRewardDataContainer()->GetPowerUpMetagoalRewardData(powerUp)) {
        unlockTierText->SetText(
            Base::Replace(Localization::Localize(unlockTierKeyID), "%tier%", std::to_string(milestone->tier)));
    }
}

void UIPowerUpUpgradePanel::OnInfoButtonClicked(const InfoButton& button) {
    // The event is shared by every InfoButton, so the address tells whether this card's own was
    // pressed.
    if (&button == infoButton.Get())
        InfoPanel::Instance()->SetText(Localization::Localize(descriptionKeyID), Engine::Label::Align::Center);
}

void UIPowerUpUpgradePanel::ShowUnlocked() {
    statFrame->SetActive(true);
    lockedStatFrame->SetActive(false);
}

void UIPowerUpUpgradePanel::ShowLocked() {
    statFrame->SetActive(false);
    lockedStatFrame->SetActive(true);
}

}  // namespace Game
