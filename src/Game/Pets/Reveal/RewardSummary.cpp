/*
 * Merges the eggs and unlocks of a reward into one list of entries, then lays that list over a
 * fixed set of frames. SummaryEntries builds the list and Show displays it, from the first frame
 * on.
 */
#include "Game/Pets/Reveal/RewardSummary.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Label.h"
#include "Game/Pets/Eggs/EggReward.h"
#include "Game/Pets/PetData.h"
#include "Game/UI/Pets/UIPetFrame_V2.h"

namespace Game {

REGISTER(RewardSummary)

void RewardSummary::Show(std::span<const Entry> entries) {
    Owner().SetActive(true);
    for (size_t index = 0; index < summaryPetFrames.size(); ++index) {
        UIPetFrame_V2& frame = *summaryPetFrames[index];
        // The frame's parent is switched, not the frame, and in both directions, because an
        // earlier, longer summary may have left it on or a shorter one off.
        frame.Owner().Parent()->SetActive(index < entries.size());
        if (index >= entries.size())
            continue;
        const Entry& entry = entries[index];
        frame.SetPetData(entry.pet, UIPetFrame_V2::EggGaugeDisplay::Full);
        frame.SetArrowFrameVisibility(entry.isNew);
        // Labels pair with frames by index, so there must be at least as many.
        summaryEggCounts.at(index)->SetText(entry.eggCount > 0 ? fmt::format("x{}", entry.eggCount) : "");
    }
}

std::vector<RewardSummary::Entry> SummaryEntries(std::span<const EggReward> rewards,
                                                 std::span<const Base::Ref<PetData>> unlocks) {
    std::vector<RewardSummary::Entry> entries;
    entries.reserve(rewards.size() + unlocks.size());
    for (const EggReward& reward : rewards)
        entries.push_back({.pet = reward.petData,
                           .eggCount = reward.eggCount,
                           .isNew = std::ranges::count(unlocks, reward.petData) > 0});
    // Rewards of A x3 and B x2 with unlocks B and C give A x3, B x2 as new, then C as new without
    // a count.
    for (const auto& pet : unlocks)
        if (std::ranges::none_of(rewards, [&](const EggReward& reward) { return reward.petData == pet; }))
            entries.push_back({.pet = pet, .isNew = true});
    return entries;
}

void RewardSummary::Hide() {
    Owner().SetActive(false);
}

}  // namespace Game
