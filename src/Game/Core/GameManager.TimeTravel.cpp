/*
 * Carries a time travel from its start to the tier-skip offer that closes it. StartTimeTravel
 * raises the flag and claims the open milestone rewards, and the explosion of the stone starts a
 * delay that ends in the reset. When the white overlay has finished, the claimed milestones are
 * shown, or the offer comes at once if there were none. The list timeTravelClaimedMetagoalRewards
 * links the two halves: it is filled before the reset and read after it.
 */
#include "Game/Core/GameManager.h"

#include "Base/Log.h"
#include "Base/Text.h"
#include "Game/Data/Design/GameParametersData.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/Statistics/StatisticsData.h"
#include "Game/Data/WorldData.h"
#include "Game/Effects/OverlayText.h"
#include "Game/Meta/Metagoals/MetagoalRewardFlowPopup.h"
#include "Game/Pets/PetEvents.h"
#include "Game/Popups/PopupManager.h"
#include "Game/Popups/TierSkip/Popup_TierSkip.h"
#include "Game/UI/UIMainCanvas.h"
#include "Game/UI/UIParameters.h"
#include "Game/World/TimeTravel/Greatstone.h"
#include "QZR/Events/MessageBus.h"
#include "QZR/Localization/Localization.h"

namespace Game {

void GameManager::AddTimeTravelListeners() {
    Greatstone::onGreastoneExplosion.Add(this, &GameManager::OnGreastoneExplosion);
    UIMainCanvas::Instance()->OnTimeTravelWhiteOverlayCompleted.Add(
        this, &GameManager::InstanceOnOnTimeTravelWhiteOverlayCompleted);
}

void GameManager::RemoveTimeTravelListeners() {
    Greatstone::onGreastoneExplosion.RemoveAll(this);
    // At shutdown the canvas may be gone before this manager, which cannot happen when
    // subscribing.
    if (const auto canvas = UIMainCanvas::Instance())
        canvas->OnTimeTravelWhiteOverlayCompleted.RemoveAll(this);
    // Subscribed only while the reward flow is open, so this covers a manager disabled in the
    // middle of it.
    Popup::onPopupClosed.Remove(this, &GameManager::OnMetagoalRewardFlowClosed);
}

void GameManager::StartTimeTravel() {
    PlayerData& player = *PlayerData::Instance();
    // Every start path comes here once its bonus is paid: a second start would claim an empty list over the first.
    if (player.IsTimeTravel())
        return Base::Log::Warning("[TimeTravel] already under way");
    // Set before anything is claimed, so that a second start is turned away. It also stops
    // absences from being paid until the travel is over.
    player.SetTimeTravel(true);
    CollectTimeTravelReward();
    onTimeTravelStarted.Raise();
}

void GameManager::CollectTimeTravelReward() {
    PlayerData& player = *PlayerData::Instance();
    // Copied before the claim below, since the reward flow needs to know later what was claimed.
    timeTravelClaimedMetagoalRewards = player.GetMetagoalRewardClaimable();
    // The pets and eggs of these milestones are shown by the reward flow after the reset, not now.
    QZR::MessageBus::Send(PetEvents::SetVisualsShouldPlayPetUnlock(false));
    QZR::MessageBus::Send(PetEvents::SetVisualsShouldPlayEggsRewards(false));
    player.CollectClaimableMetagoalRewards();
    // Both switches go back on at once, so that unlocks and eggs outside this claim are shown as
    // usual.
    QZR::MessageBus::Send(PetEvents::SetVisualsShouldPlayPetUnlock(true));
    QZR::MessageBus::Send(PetEvents::SetVisualsShouldPlayEggsRewards(true));
    player.SaveData();
}

// A further explosion restarts the wait instead of leading to a second reset.
void GameManager::OnGreastoneExplosion() {
    RestartRoutine(timeTravelRoutine, TimeTravelRoutine());
}

// The white overlay waits as long, so the reset comes when the screen has just turned white.
Engine::Routine GameManager::TimeTravelRoutine() {
    const GameParametersData& parameters = *DesignData().GetGameParametersData();
    co_await Seconds(
        static_cast<float>(parameters.postGreatstoneExplosionDelay + parameters.whiteOverlayTransitionDuration));
    // Dropped before the reset, so that a Stop() reached from within TimeTravel finds an empty
    // handle, not the running routine.
    timeTravelRoutine = {};
    TimeTravel();
}

void GameManager::TimeTravel() {
    // A copy, because the cached earnings follow the player's shards and may be recomputed during
    // the reset.
    const Base::BigInteger tesseracts = overallTesseractsEarnings;
    const UIParameters& style = *UIParameters::Instance();
    const std::string amount = style.TextPink(style.GetBigIntegerDisplay().GetFullCleanDisplay(tesseracts));
    OverlayText::DisplayText(style.tesseractIcon,
                             Base::Replace(QZR::Localization::Localize(tesseractsEarnedKeyID), "%amount%", amount), 1);

    // Read before the world data is deleted further down.
    const int tier = WorldData::Instance()->TierCount();
    StatisticsData& statistics = *StatisticsData::Instance();
    statistics.TimeTravel();
    if (statistics.HighestTierReached() < tier)
        statistics.SetHighestTierReached(tier);
    statistics.AddOverallTesseractsEarned(tesseracts);

    PlayerData& player = *PlayerData::Instance();
    player.TimeTravel();
    WorldData::Instance()->DeleteData(true);
    player.SaveData();
    // Tested after statistics.TimeTravel() has counted this travel, so 1 means the first one.
    if (statistics.TimeTravelsPerformed() == 1)
        NewConnectionDay(true);
    // Raised last, so that listeners find the player and the world already reset.
    onTimeTravel.Raise();
}

// Then the offer to jump some tiers ahead, once the milestones have been shown.
void GameManager::InstanceOnOnTimeTravelWhiteOverlayCompleted() {
    if (timeTravelClaimedMetagoalRewards.empty())
        return Popup_TierSkip::Offer();
    PopupManager::Instance()->OpenPopup<MetagoalRewardFlowPopup>();
    // Removing first keeps a single subscription, even if the flow is opened again before it was
    // closed.
    Popup::onPopupClosed.Remove(this, &GameManager::OnMetagoalRewardFlowClosed);
    Popup::onPopupClosed.Add(this, &GameManager::OnMetagoalRewardFlowClosed);
}

void GameManager::OnMetagoalRewardFlowClosed(Popup& popup) {
    // The event reports every popup that closes; the others leave the subscription in place.
    if (popup.GetPopupTypeEnum() != PopupTypeEnum::Popup_MetagoalRewardFlow)
        return;
    Popup::onPopupClosed.Remove(this, &GameManager::OnMetagoalRewardFlowClosed);
    timeTravelClaimedMetagoalRewards.clear();
    Popup_TierSkip::Offer();
}

}  // namespace Game
