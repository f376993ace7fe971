#include "Game/Data/Player/PlayerData.h"
#include "Game/Pets/PetData.h"
#include "Game/Pets/Roster/PetsList.h"
#include "Game/World/WorldManager.h"
#include "play/driver/Driver.h"

// Sets off, at will, what the game leaves to chance or to a power-up.
namespace Play {
namespace {

void Strike(Driver& driver, Arguments& arguments) {
    const Game::AttackHit hit{.m_AttackDamage = {Base::BigInteger::Parse(arguments.Word())},
                              .m_Origin = Game::AttackHit::Origin::PowerUp};
    Game::WorldManager::Instance()->HitAll(hit, true);
    driver.RunFrame();
}

void LayEgg(Driver& driver, Arguments& arguments) {
    Game::WorldManager& world = *Game::WorldManager::Instance();
    const auto pet = Game::PetsList::Instance()->GetPetDataByID(static_cast<int>(arguments.Number()));
    world.InitEggAtPosition(world.GetEgg(), pet, {world.CurrentWorldSize() - 1, 0});
    driver.RunFrame();
}

void Equip(Driver& driver, Arguments& arguments) {
    Game::PlayerData& player = *Game::PlayerData::Instance();
    Game::PetData& pet = *Game::PetsList::Instance()->GetPetDataByID(static_cast<int>(arguments.Number()));
    if (player.PetDeckIsFull())
        player.UnlockPetSlot(player.GetNbPetSlotsUnlocked());
    pet.SetUnlocked(true);
    pet.SetLevel(std::max(pet.Level(), 1));
    pet.AddToDeck();
    driver.RunFrame();
}

AT_STARTUP(AddCommand("equip", Equip));
AT_STARTUP(AddCommand("strike", Strike));
AT_STARTUP(AddCommand("lay-egg", LayEgg));

}  // namespace
}  // namespace Play
