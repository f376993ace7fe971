#pragma once

#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/Saving/SavesTest.h"
#include "Game/Data/Statistics/StatisticsData.h"
#include "Game/Meta/Rewards/MetaReward.h"
#include "Game/Pets/Roster/PetsList.h"
#include "QZR/Localization/Localization.h"

namespace Game {

// A new player of the shipped game, with the saves loaded.
class RewardsTest : public SavesTest {
protected:
    static constexpr int kCommonPet = 0, kRarePet = 2;

    static PlayerData& Player() { return *PlayerData::Instance(); }
    static StatisticsData& Statistics() { return *StatisticsData::Instance(); }
    static PetData& Pet(int ID) { return *PetsList::Instance()->GetPetData(ID); }

    static MetaReward ForPet(MetaRewardType type, int petID, int amount = 1) {
        return {type, nullptr, amount, std::nullopt, petID};
    }

    // Writes `name` into `heard` whenever the event is raised, with its value if that is one number.
    template <class... Values>
    void Hear(Base::Event<Values...>& event, std::string name) {
        event.Add(&listener, [this, name] { heard.push_back(name); });
    }

    void Hear(Base::Event<int>& event, std::string name) {
        event.Add(&listener, [this, name](int value) { heard.push_back(fmt::format("{} {}", name, value)); });
    }

    Base::Object listener;
    std::vector<std::string> heard;
};

}  // namespace Game
