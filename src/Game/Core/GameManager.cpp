#include "Game/Core/GameManager.h"

#include "Game/Pets/Roster/PetsList.h"

namespace Game {

REGISTER(GameManager)

void GameManager::Init() {
    AddStatEffectListeners();
    CreateStatEffectCachedValues();
    RefreshCachedValues();
    PetsList::Instance()->GetInventoryDeckPets();

    gameInitialized = true;
    onGameLoaded.Raise();
    StartRoutine(KeepCachedValuesFresh());
}

void GameManager::OnDisable() {
    RemoveStatEffectListeners();
}

}  // namespace Game
