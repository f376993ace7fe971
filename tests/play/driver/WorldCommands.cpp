/*
 * Registers script commands that act directly on the world, the pets and the blocks. Handlers take
 * their arguments in the order written, change the game through its singletons or the block
 * nearest the camera, and then run a frame so that the change is played before the next command.
 */
#include "Engine/Rendering/Camera.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Events/TLEManager.h"
#include "Game/Events/TLEParametersData.h"
#include "Game/Pets/PetData.h"
#include "Game/Pets/Roster/PetsList.h"
#include "Game/World/Collectibles/TLEItem.h"
#include "Game/World/Voxels/TerrainVoxel.h"
#include "Game/World/WorldManager.h"
#include "play/driver/Driver.h"

// Sets off, at will, what the game leaves to chance or to a power-up.
namespace Play {
namespace {

// The damage is parsed as a BigInteger, so it may exceed the built-in integer types.
void Strike(Driver& driver, Arguments& arguments) {
    const Game::AttackHit hit{.m_AttackDamage = {Base::BigInteger::Parse(arguments.Word())},
                              .m_Origin = Game::AttackHit::Origin::PowerUp};
    Game::WorldManager::Instance()->HitAll(hit, true);
    driver.RunFrame();
}

void LayEgg(Driver& driver, Arguments& arguments) {
    Game::WorldManager& world = *Game::WorldManager::Instance();
    const auto pet = Game::PetsList::Instance()->GetPetDataByID(static_cast<int>(arguments.Number()));
    // Cells count from zero: in a world of size 10 the egg goes to (9, 0).
    world.InitEggAtPosition(world.GetEgg(), pet, {world.CurrentWorldSize() - 1, 0});
    driver.RunFrame();
}

// lay-event-item INDEX X Y: the event's item of that look and worth on the top cell (X, Y).
void LayEventItem(Driver& driver, Arguments& arguments) {
    const int index = static_cast<int>(arguments.Number());
    // Braces evaluate from left to right, so X is read before Y. Ordinary call arguments would not
    // promise that order.
    const Base::Vec2Int spot{static_cast<int>(arguments.Number()), static_cast<int>(arguments.Number())};
    Game::WorldManager& world = *Game::WorldManager::Instance();
    world.SpawnInitTLEItemAtPosition(spot);
    // The item is fetched back from its cell, and the cast gives null when something else, or
    // nothing, lies there.
    const auto item = world.GetCollectibleItemAtPosition(spot).As<Game::TLEItem>();
    if (!item)
        throw Base::InvalidOperationError("No event item could be laid at ({}, {}).", spot.x, spot.y);
    item->Init(Game::TLEManager::Instance()->GetTLEParametersData().GetTLEItemRewardAmount(index), spot, index);
    driver.RunFrame();
}

void Equip(Driver& driver, Arguments& arguments) {
    Game::PlayerData& player = *Game::PlayerData::Instance();
    Game::PetData& pet = *Game::PetsList::Instance()->GetPetDataByID(static_cast<int>(arguments.Number()));
    // Added again, it would stand in two slots.
    if (pet.IsInDeck())
        return;
    // Room must be made before the pet is added. The number of open slots serves as the index of
    // the next: with 3 open, 3 is passed.
    if (player.PetDeckIsFull())
        player.UnlockPetSlot(player.GetNbPetSlotsUnlocked());
    pet.SetUnlocked(true);
    // A level of 0 becomes 1, while a level of 7 stays.
    pet.SetLevel(std::max(pet.Level(), 1));
    pet.AddToDeck();
    driver.RunFrame();
}

// Distance runs from the main camera to each visible block's centre, and the first of equals wins.
// The empty check must come first, as std::ranges::min needs at least one element.
Game::TerrainVoxel& NearestBlock() {
    auto blocks = Engine::Scene::FindAll<Game::TerrainVoxel>();
    std::erase_if(blocks, [](const auto& block) { return !block->IsVisible(); });
    if (blocks.empty())
        throw std::runtime_error("No block stands.");
    const Base::Vec3 eye = Engine::Camera::Main()->Owner().Position();
    return *std::ranges::min(blocks, {}, [&](const auto& block) { return glm::distance(block->Center(), eye); });
}

void BreakBlock(Driver& driver, Arguments&) {
    const Game::TerrainVoxel& block = NearestBlock();
    // The damage equals the block's current HP, so a block with 40 HP takes a hit of 40.
    Game::WorldManager::Instance()->HitVoxel({{block.HP()}, block.Center(), Game::AttackHit::Origin::Touch});
    driver.RunFrame();
}

void LayGem(Driver& driver, Arguments& arguments) {
    NearestBlock().SetGemstonesParameters(static_cast<int>(arguments.Number()));
    driver.RunFrame();
}

// The handlers are local to this file, so scripts reach them only by the names given here.
AT_STARTUP(AddCommand("equip", Equip));
AT_STARTUP(AddCommand("break-block", BreakBlock));
AT_STARTUP(AddCommand("lay-gem", LayGem));
AT_STARTUP(AddCommand("strike", Strike));
AT_STARTUP(AddCommand("lay-egg", LayEgg));
AT_STARTUP(AddCommand("lay-event-item", LayEventItem));

}  // namespace
}  // namespace Play
