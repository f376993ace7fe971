/*
 * Ties a number of eggs to a pet that must exist, and adds them to it if it is unlocked.
 */
#include "Game/Pets/Eggs/EggReward.h"

#include "Base/Errors.h"
#include "Base/Log.h"
#include "Game/Data/Saving/SaveRecords.h"
#include "Game/Pets/Roster/PetsList.h"

namespace Game {

EggReward::EggReward(Base::Ref<PetData> petData, int eggCount) : petData(std::move(petData)), eggCount(eggCount) {
    // `this->` matters: the parameter of the same name has been moved from.
    if (!this->petData)
        throw Base::ArgumentError("Invalid PetData for EggReward.");
}

EggReward::EggReward(const BaseData::DailyDealInfo& deal)
    : EggReward(PetsList::Instance()->FindPetData(deal.petID), deal.quantity) {}

void EggReward::ApplyReward(const std::string& context) const {
    // Comes before the lock check, so an empty reward for a locked pet logs no error.
    if (eggCount < 1)
        return;
    if (petData->IsUnlocked())
        petData->AddEggs(eggCount, context);
    else
        Base::Log::Error("Cannot apply EggReward on locked Pet {}.", petData->ID());
}

}  // namespace Game
