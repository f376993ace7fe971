/*
 * Handles a list of rewards as one pack: it filters, checks, grants and describes them, and leaves
 * the work on a single reward to MetaReward and CollectEach. GetEggsRewardsWithSnapshots reads the
 * pets as they are when it is called, so it must run before CollectRewards if it is to show them
 * without the new eggs.
 */
#include "Game/Meta/Rewards/MetaRewardsContainer.h"

#include "Base/Text.h"
#include "Game/UI/UIParameters.h"

namespace Game {
namespace {

std::string Heading(const MetaReward& reward) {
    constexpr std::string_view kHeading = "<size=130%><allcaps>{}</allcaps></size>\n";
    if (reward.Is(MetaRewardType::UnlockRandomPet))
        return fmt::format(kHeading, UIParameters::Instance()->UnlockPetTitleTextInfoText());
    if (reward.Is(MetaRewardType::RandomEggs))
        return fmt::format(kHeading, UIParameters::Instance()->EggsTitleTextInfoText());
    return {};
}

}  // namespace

REGISTER(MetaRewardsContainerScriptable)

MetaRewards MetaRewardsContainer::GetAllRewardsOfType(MetaRewardType type) const {
    MetaRewards rewards;
    std::ranges::copy_if(m_MetaRewards, std::back_inserter(rewards),
                         [type](const MetaReward& reward) { return reward.Is(type); });
    return rewards;
}

const MetaReward* MetaRewardsContainer::GetFirstRewardOfType(MetaRewardType type) const {
    const auto found = std::ranges::find(m_MetaRewards, type, &MetaReward::RewardType);
    // Points into `m_MetaRewards`, so it is good only until that list changes or the container
    // goes away.
    return found == m_MetaRewards.end() ? nullptr : &*found;
}

bool MetaRewardsContainer::CanCollectRewards() const {
    // all_of is true for an empty list, so the first test is what refuses an empty pack.
    return HasMetaRewards() && std::ranges::all_of(m_MetaRewards, &MetaReward::CanCollectReward);
}

void MetaRewardsContainer::CollectRewards(bool fireEvent, const std::string& analyticsRewardType,
                                          int fromChestIndex) const {
    CollectEach(m_MetaRewards, fireEvent, analyticsRewardType, fromChestIndex);
}

void MetaRewardsContainer::EnsureNecessaryPetsAreUnlockedForEggsRewards() const {
    for (const MetaReward& reward : GetAllRewardsOfType(MetaRewardType::Eggs)) {
        // Pets already unlocked are passed over, so two egg rewards for one pet do not unlock it
        // twice.
        if (const auto pet = reward.GetPetData(); pet && !pet->IsUnlocked())
            pet->Unlock();
    }
}

EggsRewardsWithSnapshots MetaRewardsContainer::GetEggsRewardsWithSnapshots() const {
    EggsRewardsWithSnapshots eggs;
    for (const MetaReward& reward : GetAllRewardsOfType(MetaRewardType::Eggs)) {
        if (const auto pet = reward.GetPetData()) {
            // Both lists grow together, so entry 2 of one belongs to entry 2 of the other. A
            // reward without a pet is left out of both.
            eggs.m_EggRewards.emplace_back(pet, reward.RewardAmount());
            eggs.m_PetSnapshots.push_back(pet->GetSnapshot());
        }
    }
    return eggs;
}

std::string MetaRewardsContainer::GetInfoText(bool shortInfo) const {
    return Base::Join(m_MetaRewards, "\n-------\n", [shortInfo](const MetaReward& reward) {
        // The heading ends with a line break and so stands above the text. The short form has
        // none.
        return (shortInfo ? "" : Heading(reward)) + reward.GetInfoText(shortInfo);
    });
}

MetaRewardsContainer MetaRewardsContainerScriptable::ToMetaRewardsContainer() const {
    MetaRewards copies;
    // The pets are looked up in the copies, and the asset keeps its rewards as they were.
    std::ranges::transform(m_MetaRewards, std::back_inserter(copies), &MetaReward::Resolved);
    return MetaRewardsContainer(std::move(copies));
}

}  // namespace Game
