#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Game/Pets/PetTypes.h"

#include <span>

namespace Game {

class EggReward;
class UIPetFrame_V2;

// The grid of all the pets that a reward went to. Those beyond its frames are not shown.
class RewardSummary : public Engine::Behaviour {
public:
    struct Entry {
        Base::Ref<PetData> pet;
        int eggCount = 0;  // none is written for 0
        bool isNew = false;
    };

    void Show(std::span<const Entry> entries);
    void Hide();

private:
    std::vector<Engine::Ref<UIPetFrame_V2>> summaryPetFrames;
    std::vector<Engine::Ref<Engine::Label>> summaryEggCounts;

    DESCRIBE(RewardSummary, Engine::Behaviour, summaryPetFrames, summaryEggCounts)
};

// A frame a pet: a pet that the eggs unlocked keeps its count and is marked new; the other unlocks follow.
std::vector<RewardSummary::Entry> SummaryEntries(std::span<const EggReward> rewards,
                                                 std::span<const Base::Ref<PetData>> unlocks);

}  // namespace Game
