/*
 * Puts the current tier into a localized sentence on a label. The text is written once the game
 * has loaded, and again when the tier count changes, the world data is deleted or a localization
 * event arrives.
 */
#include "Game/World/Hud/TierCountDisplay.h"

#include "Base/Text.h"
#include "Engine/UI/Label.h"
#include "Game/Core/GameManager.h"
#include "Game/Data/WorldData.h"
#include "Hollowpine/Extensions/StringExtensions.h"
#include "QZR/Localization/Localization.h"

namespace Game {

REGISTER(TierCountDisplay)

void TierCountDisplay::Check() const {
    QZR::Localization::RequireKnownKey(textIDKey);
}

void TierCountDisplay::OnEnable() {
    GameManager::onGameLoaded.Add(this, &TierCountDisplay::OnGameLoaded);
    WorldData::onTierCountChanged.Add(this, &TierCountDisplay::UpdateTierCount);
    WorldData::onWorldDataDeleted.Add(this, &TierCountDisplay::UpdateTierCount);
}

void TierCountDisplay::OnDisable() {
    GameManager::onGameLoaded.RemoveAll(this);
    WorldData::onTierCountChanged.RemoveAll(this);
    WorldData::onWorldDataDeleted.RemoveAll(this);
}

void TierCountDisplay::OnGameLoaded() {
    // Listening begins here and not in OnEnable, so a localization event cannot ask for the tier
    // before the game has loaded.
    eventSystem.Listen({this, &TierCountDisplay::UpdateTierCount});
    UpdateTierCount();
}

void TierCountDisplay::UpdateTierCount() {
    const std::string tier = Hollowpine::SpaceSeparate(std::to_string(WorldData::Instance()->TierCount()));
    // The sentence is localized first and filled in afterwards, so each translation can put %tier%
    // where its grammar needs it. Tier 12 goes in as <size=112%><color=#FFED52>12</color></size>.
    tierCount->SetText(Base::Replace(QZR::Localization::Localize(textIDKey), "%tier%",
                                     "<size=112%><color=#FFED52>" + tier + "</color></size>"));
}

}  // namespace Game
