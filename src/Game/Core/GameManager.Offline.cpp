/*
 * Pays the player for time away from the game and works out what a stretch of unattended play is
 * worth. An absence that is long enough is capped and handed to CalculateTimeSkipRewards, which
 * walks it through the simulation and returns a tally. GetOfflineEarnings then applies that tally
 * to the tier, the world and the player's balances. The tally stays in offlineRewards, because the
 * popup shows it and a multiplied claim pays its further shares from it. The absence is measured
 * from a focus-lost stamp that a routine keeps renewing.
 */
#include "Game/Core/GameManager.h"

#include "Game/Core/TimeSkip/GameTimeSkipWorlds.h"
#include "Game/Core/TimeSkip/TimeSkipInfo.h"
#include "Game/Core/TimeSkip/TimeSkipSimulation.h"
#include "Game/Data/Design/GameParametersData.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/Design/WorldParametersData.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/Saving/SaveManager.h"
#include "Game/Data/Statistics/StatisticsData.h"
#include "Game/Data/TimeData.h"
#include "Game/Data/WorldData.h"
#include "Game/Effects/OverlayText.h"
#include "Game/Events/TLEManager.h"
#include "Game/Popups/Offline/Popup_OfflineProgression.h"
#include "Game/Popups/PopupManager.h"
#include "Game/Popups/PopupPriority.h"
#include "Game/UI/UIParameters.h"
#include "Game/World/Biomes/Biome.h"
#include "Game/World/Biomes/BiomesList.h"
#include "Game/World/WorldManager.h"
#include "QZR/Localization/Localization.h"

#include <algorithm>
#include <cmath>

namespace Game {

using Base::BigInteger;

namespace {

constexpr float kFocusStampSeconds = 5;

// A biome ID that the list does not know counts as an ordinary biome.
bool StartsOnEggsBiome() {
    const auto biome = BiomesList::Instance()->GetBiomeByID(WorldData::Instance()->BiomeID());
    return biome && biome->IsEggsBiome();
}

}  // namespace

// A negative number means that no offer is open; zero or more holds the payment back. Init resets
// the number and calls CheckOfflineProgression directly, so this gate matters when focus returns.
void GameManager::CheckOfflineProgressionUnlessTierSkipPending() {
    // An open tier-skip offer keeps the old tier until it is answered: what the pets earned meanwhile is not paid.
    if (GameParametersData::TierSkipAdsNumber() < 0)
        CheckOfflineProgression();
}

void GameManager::CheckOfflineProgression() {
    // Init clears this flag only after its own check, so the start that follows a freshly loaded
    // save pays nothing.
    if (SaveManager::Instance()->LocalSaveJustLoaded())
        return;
    const int64_t elapsed = TimeData::Instance()->GetSecondsSinceFocusLost();
    const PlayerData& player = *PlayerData::Instance();
    if (!player.IsFTUECompleted() || player.IsTimeTravel() || !player.HasAnyPetEquipped())
        return;
    // A clock set back gives a negative absence, which pays nothing.
    if (elapsed >= DesignData().GetGameParametersData()->OPMinTime)
        GetOfflineEarnings(elapsed);
}

// Only the upper end is limited: with a maximum of 7200, an absence of 10000 becomes 7200 and one
// of 300 stays 300.
int64_t GameManager::CapOfflineTime(int64_t offlineTime) {
    return std::min<int64_t>(offlineTime, DesignData().GetGameParametersData()->maxOfflineTime);
}

// Before any payment this returns an empty tally instead of failing. The reference points into
// offlineRewards, which the next payment replaces, so do not keep it across one.
const TimeSkipInfo& GameManager::OfflineRewards() const {
    static const TimeSkipInfo none;
    return offlineRewards ? *offlineRewards : none;
}

void GameManager::GetOfflineEarnings(int64_t elapsedSeconds) {
    const GameParametersData& parameters = *DesignData().GetGameParametersData();
    WorldData& position = *WorldData::Instance();
    // Kept for the popup, because the tier is overwritten below.
    const int startTier = position.TierCount();
    // Longer absences pay as much as the longest that the loading tips and the notification promise.
    offlineRewards = std::make_shared<TimeSkipInfo>(
        CalculateTimeSkipRewards(CapOfflineTime(elapsedSeconds), 0, parameters.offlingeGoldsMultiplier,
                                 static_cast<float>(parameters.offlineEggsMultiplier),
                                 static_cast<float>(parameters.offlineTLECurrencyMultiplier)));
    const TimeSkipInfo& info = *offlineRewards;

    // The calculation reads tier and world from this same object, so it has to be finished before
    // either moves.
    position.SetTierCount(info.reachedTier);
    if (info.worldsPassed > 0)
        position.SetWorldCount(info.newWorldIndex);
    PlayerData& player = *PlayerData::Instance();
    if (info.shardsEarned > 0)
        player.AddShards(info.shardsEarned);
    if (info.goldEarned > 0)
        AddGold(info.goldEarned);
    if (TLEManager::LootActive() && info.TLECurrencyEarned > 0)
        player.AddTLECurrency(info.TLECurrencyEarned, "offline_earnings");
    for (const EggReward& reward : info.eggRewards)
        reward.ApplyReward("offline_earnings");
    // Saved before the event and the popup, so the payment does not depend on the popup ever being
    // opened.
    player.SaveData();
    StatisticsData::Instance()->SaveData();
    onOfflineEarningsGet.Raise();

    PopupManager& popups = *PopupManager::Instance();
    // One slot is enough: it reads OfflineRewards() when it opens, and so shows the latest tally.
    if (popups.HasAlreadyScheduledSlot(PopupPriority::Popup_OfflineProgression))
        return;
    popups.ScheduleOpeningSlot(
        PopupPriority::Popup_OfflineProgression, [hub = Engine::Ref<GameManager>(this), startTier] {
            // The slot may open much later, when the manager could be gone.
            if (!hub)
                return;
            PopupManager::Instance()->OpenPopup<Popup_OfflineProgression>().Init(startTier, hub->OfflineRewards());
        });
}

TimeSkipInfo GameManager::CalculateTimeSkipRewards(int64_t elapsedSeconds, int swipeHitsPerSecond, int goldsMultiplier,
                                                   float eggsMultiplier, float tleCurrencyMultiplier) const {
    const GameParametersData& parameters = *DesignData().GetGameParametersData();
    const WorldParametersData& worldParameters = *DesignData().GetWorldParametersData();
    const WorldData& position = *WorldData::Instance();

    // With zero swipes per second, as for an absence, the pets' damage alone drives the walk. The
    // gold and egg multipliers go in here, so the results are not multiplied again below.
    TimeSkipSimulation::Rules rules{
        .elapsedSeconds = elapsedSeconds,
        .dps = GetEquippedPetsTotalAverageDPS(false) +
               (swipeHitsPerSecond > 0 ? GetAverageSwipeDPS(swipeHitsPerSecond) : BigInteger(0)),
        .tier = position.TierCount(),
        .world = position.WorldCount(),
        .worldsPerTier = worldParameters.worldsPerTier,
        .minWorldSize = worldParameters.minWorldSize,
        .maxWorldSize = worldParameters.maxWorldSize,
        .bossSize = WorldManager::WorldBossSize(),
        .bossStunSeconds = static_cast<int>(BossStunTime()),
        .bossHPPercentageToStun = parameters.bossHPPercentageToStun,
        .bossGoldExtraPercent = BossGoldExtraPercent(),
        .startsOnEggsBiome = StartsOnEggsBiome(),
        .eggProbabilityPercent = GetEggSpawnProbabilityPercent(),
        .goldsMultiplier = goldsMultiplier,
        .eggsMultiplier = eggsMultiplier,
    };
    GameTimeSkipWorlds worlds(*this);
    const TimeSkipSimulation::Result walked = TimeSkipSimulation::Walk(rules, worlds);

    TimeSkipInfo info{
        .startTier = rules.tier,
        .reachedTier = walked.reachedTier,
        .newWorldIndex = walked.newWorldIndex,
        .worldsPassed = walked.worldsPassed,
        .blocksDestroyed = walked.blocksDestroyed,
        .goldEarned = walked.goldEarned,
        .shardsEarned = walked.shardsEarned,
    };
    if (TLEManager::LootActive()) {
        // One kind of event item for the whole walk, at the chance of the tier halfway through it.
        const int index = GetTLEItemRandomIndex();
        const auto amount = static_cast<float>(GetTLEItemDestroyedReward(index));
        // The halving is in whole numbers: a walk from tier 10 to tier 13 uses the chance of tier
        // 11.
        const auto chance = static_cast<float>(GetTLEItemProbabilityAtTier((info.startTier + info.reachedTier) / 2));
        // The expected yield is computed instead of rolling per world. A chance of 20, an amount
        // of 3 and 40 worlds give 24 items; a multiplier of 50 percent then leaves 12.
        const float items = std::nearbyint(chance / 100 * (amount * static_cast<float>(info.worldsPassed)));
        info.TLECurrencyEarned = static_cast<int>(std::nearbyint(items * tleCurrencyMultiplier / 100));
    }
    // Every draw uses the tier reached at the end, whichever tier the walk earned it in.
    for (int draw = 0; draw < walked.eggDraws; ++draw) {
        // A draw at a tier where no owned pet hatches is lost.
        if (const auto reward = GetEggRewardAtTier(walked.reachedTier, false)) {
            AddEggReward(info.eggRewards, *reward);
            // Counts eggs, not draws; the multiplied claim tests it to see whether there are eggs
            // to pay.
            info.eggsAmount += reward->eggCount;
        }
    }
    return info;
}

// Pays the remaining shares of the stored tally. With a multiplier of 3 and 500 gold already paid,
// 1000 more is added, 1500 in all. A multiplier below 2, or no stored tally, pays nothing.
void GameManager::OnOfflineProgressionEarningsMultiplied(int rewardMultiplier) {
    if (rewardMultiplier < 2 || !offlineRewards)
        return;
    const TimeSkipInfo& info = *offlineRewards;
    const int more = rewardMultiplier - 1;  // the first share was paid on return
    PlayerData& player = *PlayerData::Instance();
    AddGold(info.goldEarned * more);
    player.AddShards(info.shardsEarned * more);
    if (TLEManager::LootActive() && info.TLECurrencyEarned > 0)
        player.AddTLECurrency(more * info.TLECurrencyEarned, "offline_earnings");
    // The same egg rewards are applied again, once per extra share; nothing is drawn anew.
    if (info.eggsAmount > 0)
        for (int round = 0; round < more; ++round)
            for (const EggReward& reward : info.eggRewards)
                reward.ApplyReward("offline_earnings_multiplied");
    player.SaveData();
    const std::string& key = rewardMultiplier == 3 ? offlineEarningsTripledKeyID : offlineEarningsKeyID;
    OverlayText::DisplayText(UIParameters::Instance()->goldIcon, QZR::Localization::Localize(key), 1);
}

Engine::Routine GameManager::CatchFocusLostDateTime() {
    // Should the game be killed, the absence counts from at most a few seconds before.
    for (;;) {
        // The wait comes before the stamp, so starting the routine does not at once overwrite the
        // time of leaving.
        co_await Seconds(kFocusStampSeconds);
        TimeData::Instance()->RefreshFocusLostDateTime();
    }
}

}  // namespace Game
