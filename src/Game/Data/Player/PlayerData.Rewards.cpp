/*
 * Tracks the daily connection calendar, the metagoal milestones and the one-off social rewards.
 * The calendar position is derived from dailyConnections, a running count of days starting at 1.
 * Milestones need no flag of their own: one number, the highest tier claimed, is compared with
 * each milestone's tier, and the highest tier reached comes from the statistics. Social claims
 * share one helper that pays, sets the flag and then notifies.
 */
#include "Game/Data/Player/PlayerData.h"

#include "Base/Maths.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/Statistics/StatisticsData.h"
#include "Game/Meta/Calendar/DailyConnectionRewardContainer.h"
#include "Game/Meta/Metagoals/MetagoalProgression.h"
#include "Game/Meta/Metagoals/MetagoalRewardDataContainer.h"
#include "Game/Pets/PetData.h"

namespace Game {
namespace {

// A reward that unlocks a pet but yields no pet data does not count as missing.
bool IsMissingPet(const MetaReward& reward) {
    if (!reward.Is(MetaRewardType::UnlockPet))
        return false;
    const auto pet = reward.GetPetData();
    return pet && !pet->IsUnlocked();
}

std::vector<MetagoalRewardData>& AllMilestones() {
    return DesignData().GetMetagoalRewardDataContainer()->metagoalRewardDatas;
}

int HighestTierReached() {
    return StatisticsData::Instance()->HighestTierReached();
}

}  // namespace

// Negative counts become 0. Each call makes the day's reward collectable again, even if the count
// stays the same, and a count of exactly 1 announces a fresh calendar.
void PlayerData::SetDailyConnections(int days) {
    dailyConnections = std::max(days, 0);
    dailyRewardCollected = false;
    if (dailyConnections == 1)
        onCalendarReset.Raise();
}

void PlayerData::IncreaseDailyConnections() {
    SetDailyConnections(Base::SaturatingAdd(dailyConnections, 1));
}

// Turns the day count into a 0-based position that wraps: with 7 initial rewards, day 7 gives 6
// and day 8 gives 0. The length check also prevents a modulo by zero.
int PlayerData::GetCurrentDailyRewardIndex() const {
    const int length = DesignData().GetDailyConnectionRewardData()->GetNbInitialDailyConnectionRewards();
    return dailyConnections > 0 && length > 0 ? (dailyConnections - 1) % length : 0;
}

// beforeIndex is exclusive and may lie past the end of the list, in which case the whole list is
// checked.
bool PlayerData::IsMissingRewardsBeforeIndex(const std::vector<DailyConnectionRewardData>& days, int beforeIndex) {
    for (int index = 0; index < beforeIndex && index < std::ssize(days); ++index) {
        if (std::ranges::any_of(days[index].rewards, IsMissingPet))
            return true;
    }
    return false;
}

// Today's reward is left out, as only earlier days can have been missed. With 7 initial rewards,
// day 10 checks the whole initial calendar, then positions 0 and 1 of the cycle, because its index
// is 9 % 7 = 2. Only the current pass through the cycle is examined.
bool PlayerData::IsMissingSomeDailyRewards() const {
    const auto calendar = DesignData().GetDailyConnectionRewardData();
    if (IsMissingRewardsBeforeIndex(calendar->initialDailyConnectionRewardDatas, std::max(dailyConnections, 1) - 1))
        return true;
    const bool isCycling = dailyConnections > calendar->GetNbInitialDailyConnectionRewards();
    return isCycling &&
           IsMissingRewardsBeforeIndex(calendar->cycleDailyConnectionRewardDatas, GetCurrentDailyRewardIndex());
}

void PlayerData::IncreaseDailyDiamondsGiftBoxesOpened() {
    dailyDiamondsGiftBoxesOpened = Base::SaturatingAdd(dailyDiamondsGiftBoxesOpened, 1);
}

void PlayerData::SafeSetHighestMetagoalRewardTierClaimed(int tier) {
    highestMetagoalRewardTierClaimed = std::max(highestMetagoalRewardTierClaimed, tier);
}

// The claimed tier is a high-water mark: once tier 5 is claimed, tiers 1 to 4 count as claimed
// too. SafeSetHighestMetagoalRewardTierClaimed therefore never lowers it.
bool PlayerData::IsMetagoalRewardClaimed(const MetagoalRewardData& milestone) const {
    return milestone.tier <= highestMetagoalRewardTierClaimed;
}

int PlayerData::GetNbMetagoalRewardsClaimed() const {
    const auto isClaimed = [this](const MetagoalRewardData& milestone) { return IsMetagoalRewardClaimed(milestone); };
    return static_cast<int>(std::ranges::count_if(AllMilestones(), isClaimed));
}

// The pointers refer to the design data's own vector, so they hold only while that vector is not
// resized or replaced.
PlayerData::Milestones PlayerData::GetMetagoalRewardClaimable() const {
    const int reached = HighestTierReached();
    Milestones claimable;
    for (MetagoalRewardData& milestone : AllMilestones()) {
        if (!IsMetagoalRewardClaimed(milestone) && milestone.tier <= reached)
            claimable.push_back(&milestone);
    }
    return claimable;
}

bool PlayerData::AnyMetagoalRewardClaimable() const {
    return HighestTierReached() < MetagoalProgression::Instance()->MaxTier() && !GetMetagoalRewardClaimable().empty();
}

// Finds the next milestone still out of reach, not one that can be collected now. "First" means
// container order, and null means that no unclaimed milestone lies above the reached tier.
MetagoalRewardData* PlayerData::GetFirstNextClaimableMetagoalReward() const {
    const int reached = HighestTierReached();
    for (MetagoalRewardData& milestone : AllMilestones()) {
        if (!IsMetagoalRewardClaimed(milestone) && milestone.tier > reached)
            return &milestone;
    }
    return nullptr;
}

void PlayerData::CollectMetagoalReward(MetagoalRewardData& milestone, bool fireEvent) {
    milestone.CollectReward(fireEvent);
    SafeSetHighestMetagoalRewardTierClaimed(milestone.tier);
    // Collecting has saved the rewards without the claim, and a crash now would pay them twice.
    SaveData();
}

void PlayerData::CollectClaimableMetagoalRewards() {
    // The list is fixed before anything is collected, because each collection may raise the
    // claimed tier and so change what counts as claimable. Single collections are told not to
    // fire, and one event then reports them all.
    const Milestones claimable = GetMetagoalRewardClaimable();
    for (MetagoalRewardData* milestone : claimable)
        CollectMetagoalReward(*milestone, false);
    if (!claimable.empty())
        onMetagoalRewardsCollected.Raise(claimable);
}

// Pays on every call without consulting claimed, so callers must check the flag beforehand. The
// flag is set before the event, and handlers therefore see the reward as claimed.
void PlayerData::ClaimSocialReward(bool& claimed, int amount, Text context, const Base::Event<>& event) {
    AddDiamonds(amount, context);
    claimed = true;
    event.Raise();
}

void PlayerData::ClaimFacebookReward(int amount) {
    ClaimSocialReward(facebookRewardClaimed, amount, "join_facebook_reward", onFacebookRewardClaimed);
}

void PlayerData::ClaimTwitterReward(int amount) {
    ClaimSocialReward(twitterRewardClaimed, amount, "join_twitter_reward", onTwitterRewardClaimed);
}

void PlayerData::ClaimInstagramReward(int amount) {
    ClaimSocialReward(instagramRewardClaimed, amount, "join_instagram_reward", onInstagramRewardClaimed);
}

void PlayerData::ClaimDiscordReward(int amount) {
    ClaimSocialReward(discordRewardClaimed, amount, "join_discord_reward", onDiscordRewardClaimed);
}

void PlayerData::ClaimYoutubeReward(int amount) {
    ClaimSocialReward(youtubeRewardClaimed, amount, "join_youtube_reward", onYoutubeRewardClaimed);
}

void PlayerData::ClaimFacebookLoginReward(int amount) {
    ClaimSocialReward(facebookLoginRewardClaimed, amount, "login_facebook_reward", onFacebookLoginRewardClaimed);
}

}  // namespace Game
