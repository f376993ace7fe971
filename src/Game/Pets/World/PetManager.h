#pragma once

#include "Base/Subscriptions.h"
#include "Game/Core/TimeSkip/TimeSkipManager.h"
#include "QZR/Core/Singleton.h"

namespace Game {

class PetController;
class PetData;

// Keeps a controller in the world for each pet of the deck.
class PetManager : public QZR::Singleton<PetManager> {
public:
    // Before the game has loaded: the pets come when it has.
    void Initialize();

    // Each is empty when there is no such pet.
    Base::Ref<PetController> AddPet(int deckIndex);
    Base::Ref<PetController> GetPetByDeckIndex(int deckIndex) const;
    Base::Ref<PetController> GetPetControllerWithPetData(const PetData& pet) const;

    void UpdatePetRotationAndDataByDeckIndex(PetController& controller) const;

private:
    void OnGameLoaded();
    void OnPetAddedToDeck(PetData& pet, int slot);
    void OnPetRemovedFromDeck(PetData& pet, int slot);
    void OnFTUEComplete() { SetGameplayLocks(0); }
    void OnTimeSkipStateChanged(TimeSkipManager::TimeSkipState old, TimeSkipManager::TimeSkipState state);
    void ClearPets();
    void RestorePets();
    void SetGameplayLocks(int locks);
    // While fire at will is in use.
    void ShowFireBubbles(bool shown) const;

    Base::Ref<Engine::Template> controllerTemplate;
    std::vector<Base::Ref<PetController>> _pets;
    bool _gameLoaded = false;
    int _gameplayLocks = 0;
    Base::Subscriptions subscriptions;

    DESCRIBE(PetManager, QZR::Singleton<PetManager>, _pets)
};

}  // namespace Game
