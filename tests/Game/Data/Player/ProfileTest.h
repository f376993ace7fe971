#pragma once

#include "Base/Format.h"
#include "Base/Reflection/Json.h"
#include "Base/Text.h"
#include "Game/Data/Design/GameParametersData.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/Saving/SavesTest.h"
#include "Game/Data/Statistics/StatisticsData.h"
#include "Game/Pets/Roster/PetsList.h"

namespace Game {

// A new game on the shipped data, and a record of the events that a test asks to hear.
class ProfileTest : public SavesTest {
protected:
    using Lines = std::vector<std::string>;

    static PlayerData& Player() { return *PlayerData::Instance(); }
    static PetData& Pet(int ID) { return *PetsList::Instance()->GetPetData(ID); }
    static GameParametersData& Parameters() { return *DesignData().GetGameParametersData(); }
    static Base::Variant Saved(std::string_view key) { return Player().GetDictionaryToSerialize().At(key); }
    static void ReachTier(int tier) { StatisticsData::Instance()->SetHighestTierReached(tier); }
    static void PassHours(double hours) { Engine::Time::SetNow(Engine::Time::Now().AddHours(hours)); }

    // Each raise becomes a line: the label, then the values.
    template <class... Values>
    void Hear(Base::Event<Values...>& event, const std::string& label) {
        event.Add(&listener, [this, label](const Values&... values) {
            heard.push_back((label + ... + (" " + Base::ToString(values))));
        });
    }

    // Since the last call.
    Lines Heard() { return std::exchange(heard, {}); }

    Base::Object listener;

private:
    Lines heard;
};

}  // namespace Game
