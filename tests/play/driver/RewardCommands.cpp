/*
 * Two script commands that hand out pets directly: `unlock` frees one by its ID, and `give-eggs`
 * builds a list of rewards, announces it and then applies it.
 */
#include "Game/Pets/Eggs/EggRewardProbabilities.h"
#include "Game/Pets/Roster/PetsList.h"
#include "play/driver/Driver.h"

#include <sstream>

// Grants, at will, what chests and offers leave to chance.
namespace Play {
namespace {

void Unlock(Driver& driver, Arguments& arguments) {
    Game::PetsList::Instance()->GetPetDataByID(static_cast<int>(arguments.Number()))->Unlock();
    driver.RunFrame();
}

// give-eggs CHEST PETxEGGS,PETxEGGS...
void GiveEggs(Driver&, Arguments& arguments) {
    const int chest = static_cast<int>(arguments.Number());
    std::istringstream list{std::string(arguments.Word())};
    std::vector<Game::EggReward> rewards;
    std::vector<Game::PetData::Snapshot> snapshots;
    char separator = 0;
    // `3x5,7x2` reads pet 3, the x and 5 eggs, and the step eats the comma. After the 2 that step
    // fails, which ends the loop.
    for (int pet = 0, eggs = 0; list >> pet >> separator >> eggs; list >> separator) {
        rewards.emplace_back(Game::PetsList::Instance()->GetPetDataByID(pet), eggs);
        // Taken before ApplyReward, so listeners get each pet's state from before these eggs.
        snapshots.push_back(rewards.back().petData->GetSnapshot());
    }
    Game::EggRewardProbabilities::onRandomEggsRewardGenerated.Raise(rewards, snapshots, chest);
    for (const Game::EggReward& reward : rewards)
        reward.ApplyReward("script");
}

AT_STARTUP(AddCommand("unlock", Unlock));
AT_STARTUP(AddCommand("give-eggs", GiveEggs));

}  // namespace
}  // namespace Play
